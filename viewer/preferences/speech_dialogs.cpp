// How the viewer speaks, and what it says while reading.
#include "viewer/preferences/settings_dialogs.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

// Right behind the tempo label, which starts at column 50 and is 8 characters long.
constexpr Position kTempoPlace{58, 16};
constexpr int kTempoWidth = 3;
constexpr int kHertzPerTempoStep = 30;

// Gives the tempo that a key leads to, or nothing when the key does not change it. The scale is a
// ring: Right at kSlowestTempo gives 0, and Left at 0 gives kSlowestTempo.
std::optional<int> TempoAfter(Key key, int tempo) {
  switch (key) {
    case Key::kRight: return tempo == kSlowestTempo ? 0 : tempo + 1;
    case Key::kLeft: return tempo == 0 ? kSlowestTempo : tempo - 1;
    case Key::kHome: return 0;
    case Key::kEnd: return kSlowestTempo;
    default: return std::nullopt;
  }
}

void ShowTempo(Display& display, int tempo, Attribute colour) {
  display.WriteField(kTempoPlace, std::to_string(tempo), kTempoWidth, colour);
}

// Up and Down lead from one of its two numbers to the other.
Key EditSilenceZone(const Form& form, std::array<std::string, 2>& bounds) {
  constexpr std::string_view kPrompts[] = {"пе+рвый си+мвол."_cp, "после+дний си+мвол."_cp};
  // bound picks the prompt and the text and is also the row offset: 0 is edited in row 22 and 1 in
  // row 23.
  for (int bound = 0;;) {
    const Key key =
        form.Edit({{62, 22 + bound}, 3, 3}, kPrompts[bound], bounds[bound], {Key::kUp, Key::kDown});
    if (key == Key::kUp || key == Key::kDown) {
      bound = 1 - bound;
    } else if (key != Key::kF1) {
      // Keys other than the arrows and F1 go to Form::Run, so for the form the two numbers are a
      // single stop. F1 only leads back into the same number.
      return key;
    }
  }
}

}  // namespace

void SettingsDialogs::SpeechDialog() {
  if (!HasRoom(kit_, memory_, 574)) return;
  const Form form(kit_, {45, 7, 76, 21}, HelpTopic::kSpeechSettings);
  CheckGroup talk(kit_, form.Place(5, 1), {{"  Речь"_cp, settings_.Talk}});
  RadioGroup voices(
      kit_, form.Place(5, 3),
      {"  Мужской тенор"_cp, "  Женский альт"_cp, "  Мужской баритон"_cp, "  Женский сопрано"_cp},
      settings_.Dictor);
  // EditTempo writes each step straight into settings_.Temp, so the old value is kept here for a
  // refusal. The other values wait in the groups and in directory until the dialog is accepted.
  const int old_tempo = settings_.Temp;
  std::string directory = settings_.VoiceDirectory;
  form.Label({50, 16}, " Темп - "_cp);
  ShowTempo(kit_.display, old_tempo, kit_.display.Colours().MenuNoactItem);
  form.Label({47, 18}, "  Путь к дикторским файлам  "_cp);
  kit_.display.WriteAt({47, 19}, directory.substr(0, 30), kit_.display.Colours().Text);

  const Stop edit_directory =
      form.StopAt({{47, 19}, 28, 68}, "пу+ть к ди+кторским фа+йлам."_cp, directory);
  const Stop directory_stop = [&] {
    // For as long as the path is edited the Text colour is that of an active item; it is put back
    // when the stop ends.
    const base::ScopedValue colour(settings_.Colours.Text, settings_.Colours.MenuActItem);
    return edit_directory();
  };
  if (!form.Run(
          {form.StopAt(talk), form.StopAt(voices), [&] { return EditTempo(form); }, directory_stop},
          AtGroupEdge::kRefuse)) {
    // The voice has already been given the tempo that was tried out, so restoring the setting is
    // not enough: it has to be applied again, and before the cancellation is spoken.
    settings_.Temp = old_tempo;
    kit_.voice.ApplySettings();
    return kit_.SayCancelled();
  }
  talk.Store();
  // The index of the voice in the list above is the stored value, so the order of the labels
  // matters.
  settings_.Dictor = voices.Selected();
  settings_.VoiceDirectory = directory;
  Accept();
}

// Each step is heard at once in its own tempo.
Key SettingsDialogs::EditTempo(const Form& form) {
  kit_.voice.Say("те+мп."_cp);
  kit_.display.ShowCursor(false);
  Key key = Key::kNone;
  while (!Ends({Key::kTab, kShiftTab}, key)) {
    ShowTempo(kit_.display, settings_.Temp, kit_.display.Colours().MenuActItem);
    // Must come before the number is spoken, or the number would be heard in the previous tempo.
    kit_.voice.ApplySettings();
    // When the next key is already waiting the number is skipped, so that fast steps are not held
    // up by speech.
    if (!kit_.input.KeyWaiting()) kit_.voice.Say(std::to_string(settings_.Temp));
    key = kit_.ReadKey(form.Keys().help).key;
    const std::optional<int> tempo = TempoAfter(key, settings_.Temp);
    settings_.Temp = tempo.value_or(settings_.Temp);
    // The pitch follows the tempo: tempo 0 gives 30 Hz and tempo 5 gives 180 Hz. Adding 1 keeps
    // the pitch above zero at tempo 0.
    if (tempo || key == Key::kF1)
      kit_.sounds.Tone((settings_.Temp + 1) * kHertzPerTempoStep, 100ms);
  }
  ShowTempo(kit_.display, settings_.Temp, kit_.display.Colours().MenuNoactItem);
  return key;
}

void SettingsDialogs::ReadingDialog() {
  if (!HasRoom(kit_, memory_, 2057)) return;
  const Form form(kit_, {41, 8, 76, 25}, HelpTopic::kReadingSettings);
  CheckGroup switches(kit_, form.Place(3, 1),
                      {{"  Объявлять пустые строки  "_cp, settings_.EmptyLine},
                       {"  Объявлять абзацы         "_cp, settings_.Indent},
                       {"  Читать первое слово      "_cp, settings_.FirstWord},
                       {"  Читать все окна          "_cp, settings_.WinByWin},
                       {"  Читать все символы       "_cp, settings_.Symbols},
                       {"  Читать всю строку        "_cp, settings_.Line},
                       {"  Читать пробел            "_cp, settings_.ReadSpaceBar},
                       {"  Индикация заглавных букв "_cp, settings_.Capital}});
  std::string pause = std::to_string(settings_.Empty_Delay);
  // The bounds are edited as text in this array, to which zone_stop refers, and reach
  // settings_.AOS only on acceptance.
  std::array zone = {std::to_string(settings_.AOS[0]), std::to_string(settings_.AOS[1])};
  const Attribute zone_colour = kit_.display.Colours().MenuNoactItem;
  form.Label({43, 19}, "пауза пустых: "_cp + pause);
  form.Label({43, 21}, "Зона молчания:"_cp);
  // Width 20 is the label's 17 characters and three digits, so the number starts at column 62,
  // where EditSilenceZone edits it.
  kit_.display.WriteField({45, 22}, "Левая граница  - "_cp + zone[0], 20, zone_colour);
  kit_.display.WriteField({45, 23}, "Правая граница - "_cp + zone[1], 20, zone_colour);

  const Stop pause_stop = form.Checked(form.StopAt({{57, 19}, 3, 3}, "Па+уза пусты+х."_cp, pause),
                                       [&] { return ParseNumber(pause).has_value(); });
  // Speaks the name of the zone once on arrival; the prompts for the single bounds come from
  // EditSilenceZone.
  const Stop zone_stop = [&] {
    kit_.voice.Say("зо+на молча+ния."_cp);
    return EditSilenceZone(form, zone);
  };
  if (!form.Run({form.StopAt(switches), pause_stop, zone_stop}, AtGroupEdge::kMoveOn)) {
    return kit_.SayCancelled();
  }
  switches.Store();
  // Text that does not give a byte leaves the old delay in force.
  settings_.Empty_Delay = ParseByte(pause).value_or(settings_.Empty_Delay);
  for (const int bound : {0, 1}) {
    // The bounds are not checked while they are typed, so this is where an unusable one is passed
    // over, each on its own: the other bound is still stored.
    settings_.AOS[bound] = ParseByte(zone[bound]).value_or(settings_.AOS[bound]);
  }
  Accept();
}

}  // namespace viewer
