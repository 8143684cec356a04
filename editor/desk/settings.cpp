/*
 * Carries out the keys that change a setting, and moves whole sets of settings between a window
 * and the voice. A key is looked up in one table, whose row names the method that makes the
 * change. The values live in three places: the window itself, the shared voice, and this object.
 * `Of` gathers them and `ApplyWindowSettings` puts them back through the same setters that the
 * keys use. `Park` overwrites the shared ones, language and punctuation included, so a set that is
 * wanted again must be taken with `Of` before it.
 */
#include "editor/desk/settings.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

// These bound both the tempo and the reading rate; a smaller number is faster.
constexpr int kFastestRate = 2;
constexpr int kSlowestRate = 120;
constexpr int kLastVoice = 3;
constexpr int kSignsAsPauses = 1;

// Indexed by the mode's number, so the order must follow `EchoMode`, as the next table's must
// follow `PagingMode`.
constexpr std::string_view kEchoModeNames[] = {"буквы при наборе"_cp, "только сигналы"_cp,
                                               "буквы и слова"_cp, "слова и сигналы"_cp};
constexpr std::string_view kPagingModeNames[] = {" Экран "_cp, " Номер "_cp, " Кадр "_cp,
                                                 " Абзац "_cp};

// Steps to the next of four modes, and gives its number.
template <typename Mode>
int Advance(Mode& mode) {
  // After 3 comes 0. The result also indexes a table of four names, so a fifth mode needs changes
  // in both places.
  mode = static_cast<Mode>((static_cast<int>(mode) + 1) % 4);
  return static_cast<int>(mode);
}

bool Toggle(bool& flag) { return flag = !flag; }

}  // namespace

// All handlers share one signature, so those that do not concern the window take it and ignore it.
struct Settings::SettingKey {
  Key key;
  void (Settings::*change)(TextWindow&);
};

constexpr Settings::SettingKey Settings::kKeys[] = {
    {Key::kF3, &Settings::ToggleWrap},
    {Ctrl(Key::kF3), &Settings::NextEchoMode},
    {Key::kF4, &Settings::ToggleEditorMode},
    {Shift(Key::kF4), &Settings::ToggleLanguage},
    {Ctrl(Key::kF4), &Settings::ToggleCapitalsIndicator},
    {Alt('A'), &Settings::ToggleSpeech},
    {Alt('R'), &Settings::TogglePunctuation},
    {Alt('B'), &Settings::ToggleSpaces},
    {Alt('E'), &Settings::ToggleOnlyWords},
    {Alt('S'), &Settings::Slower},
    {Alt('W'), &Settings::Faster},
    {Alt('D'), &Settings::NextVoice},
    {Alt('P'), &Settings::NextPagingMode},
};

// Loads no language and sets nothing in the voice; that comes with the first settings applied, or
// with `Park`.
Settings::Settings(Console& console, LanguageFiles& languages, const Options& options,
                   bool has_driver)
    : console_(console),
      speech_(console.speech),
      languages_(languages),
      language_names_{options.first_language, options.second_language},
      has_driver_(has_driver) {}

bool Settings::HandleKey(Key key, TextWindow& window) {
  const SettingKey* row = platform::FindBinding(kKeys, key);
  if (row) (this->*row->change)(window);
  return row != nullptr;
}

// Only the first three values come from `window`. The others are those in force now, so they are
// this window's own only while it is the current one.
WindowSettings Settings::Of(const TextWindow& window) const {
  return {.word_wrap = window.text.format.word_wrap,
          .editor_mode = window.editor_mode,
          .paging = window.PageByMarkers,
          .echo = echo_,
          .second_language = second_language_,
          .capitals_indicator = speech_.EditorCapitalSignal,
          .punctuation = punctuation_,
          .spaces = speech_.flags.NameBlanks,
          .tempo = speech_.tempo,
          .voice = speech_.voice};
}

void Settings::ApplyWindowSettings(TextWindow& window, const WindowSettings& settings) {
  // Held to the end of the method, because the setters for language, punctuation and voice each
  // announce themselves.
  const auto muted = speech_.Muted();
  ApplyOwnSettings(window, settings);
  echo_ = settings.echo;
  SetLanguage(settings.second_language);
  speech_.EditorCapitalSignal = settings.capitals_indicator;
  SetPunctuation(settings.punctuation);
  speech_.flags.NameBlanks = settings.spaces;
  // Saved numbers may be out of range, and the setters mend them: a tempo of 500 becomes 120, a
  // voice of 7 becomes 0.
  SetRate(settings.tempo);
  SetVoiceNumber(settings.voice);
}

// Touches nothing shared, so it also suits a window that is not the current one.
void Settings::ApplyOwnSettings(TextWindow& window, const WindowSettings& settings) {
  window.text.format.word_wrap = settings.word_wrap;
  window.editor_mode = settings.editor_mode;
  window.Markup = !settings.editor_mode;
  window.PageByMarkers = settings.paging;
}

void Settings::Park() {
  const auto muted = speech_.Muted();
  SetLanguage(false);
  speech_.EditorCapitalSignal = false;
  SetPunctuation(kSignsAsPauses);
  // Must follow `SetPunctuation`, which replaces the whole set of pauses and would lose the added
  // sign.
  speech_.flags.ActivePauseChars.Add('_');
  speech_.flags.NameBlanks = false;
}

// Unlike `SetPunctuation`, it takes `EditorPauseChars` for the pauses, leaves the setting as it is
// and says nothing.
void Settings::ReadSignsAsSet() {
  speech_.flags.ActivePauseChars =
      punctuation_ == kSignsAsPauses ? EditorPauseChars : kNoPauseChars;
}

base::CharSet Settings::MessagePauses() const {
  return base::CharSet(console_.delimiters.With('-').Members());
}

void Settings::ToggleWrap(TextWindow& window) {
  const bool on = Toggle(window.text.format.word_wrap);
  speech_.SendSpeech(on ? " Перено+с вклю+чен"_cp : " Выключе+ние перено+са"_cp);
}

void Settings::NextEchoMode(TextWindow&) {
  speech_.SendSpeech(kEchoModeNames[Advance(echo_.mode)]);
}

void Settings::ToggleEditorMode(TextWindow& window) {
  window.SearchHit = false;
  window.Markup = !Toggle(window.editor_mode);
  console_.display.RedrawWindow(window);
  // A list stays a view even with the editor mode on, so the announcement asks `IsEdited` and not
  // the flag.
  speech_.SendSpeech(window.IsEdited() ? "Реда+ктор"_cp : "Просмо+тр"_cp);
}

void Settings::ToggleLanguage(TextWindow&) { SetLanguage(!second_language_); }

void Settings::ToggleCapitalsIndicator(TextWindow&) {
  const bool on = Toggle(speech_.EditorCapitalSignal);
  speech_.SendSpeech(on ? "Индикатор заглавных букв "_cp : "индикатор выключен "_cp);
}

void Settings::ToggleSpeech(TextWindow&) {
  // Without a driver the result is false whatever it was before.
  speech_.EditorSpeechOn = has_driver_ && !speech_.EditorSpeechOn;
}

void Settings::TogglePunctuation(TextWindow&) {
  SetPunctuation(punctuation_ == 0 ? kSignsAsPauses : 0);
}

void Settings::ToggleSpaces(TextWindow&) {
  speech_.SendSpeech(Toggle(speech_.flags.NameBlanks) ? "С пробелами"_cp : "Без пробелов"_cp);
}

void Settings::ToggleOnlyWords(TextWindow&) {
  // Replaces the whole echo, so the mode chosen earlier goes back to its default. That is why
  // turning this off announces the first mode's name.
  echo_ = {.only_words = !echo_.only_words};
  speech_.SendSpeech(echo_.only_words ? "только слова"_cp : kEchoModeNames[0]);
}

// Doubling and halving do not retrace each other at the limits: from 64 the tempo goes to 120, not
// 128, and then back to 60.
void Settings::Slower(TextWindow&) { ChangeRates(speech_.tempo * 2, speech_.reading_rate * 2); }

void Settings::Faster(TextWindow&) { ChangeRates(speech_.tempo / 2, speech_.reading_rate / 2); }

void Settings::NextVoice(TextWindow&) { SetVoiceNumber(speech_.voice + 1); }

void Settings::NextPagingMode(TextWindow& window) {
  speech_.SendSpeech(kPagingModeNames[Advance(window.PageByMarkers)]);
}

void Settings::SetLanguage(bool second) {
  second_language_ = second;
  // Comes before the announcement, so that the name is spoken with the new language's files. The
  // flags below are set even when the files were already loaded, which ends any switch made while
  // reading.
  languages_.Choose(language_names_[second]);
  speech_.flags.SecondLanguage = speech_.flags.SignsInSecondLanguage = second;
  speech_.SendSpeech(language_names_[second]);
}

void Settings::SetPunctuation(int value) {
  punctuation_ = value;
  speech_.flags.ActivePauseChars = value == kSignsAsPauses ? MessagePauses() : kNoPauseChars;
  speech_.SendSpeech(value == kSignsAsPauses ? "Без знаков"_cp : "Со знаками"_cp);
}

void Settings::SetRate(int tempo) {
  speech_.tempo = std::clamp(tempo, kFastestRate, kSlowestRate);
  // The voice counts from 0 for the fastest, so it gets 0 to 118.
  speech_.SetTempo(speech_.tempo - kFastestRate);
}

// The slower the speech, the lower and longer the tone.
void Settings::ChangeRates(int tempo, int reading_rate) {
  speech_.reading_rate = std::clamp(reading_rate, kFastestRate, kSlowestRate);
  SetRate(tempo);
  // Uses the tempo as `SetRate` has clamped it. A tempo of 2 gives 929 hertz for 74 milliseconds,
  // and 64 gives 600 hertz for 198.
  const auto hertz = static_cast<int>(std::lround(1000 - 50 * std::sqrt(speech_.tempo)));
  console_.tones.PlayTone({hertz, speech_.tempo * 2ms + 70ms});
  // Presses that piled up from a held key would otherwise each change the rate again.
  console_.input.DropWaitingKeys();
}

void Settings::SetVoiceNumber(int voice) {
  // `NextVoice` relies on this to go round: after 3 it asks for 4 and gets 0.
  speech_.voice = voice >= 0 && voice <= kLastVoice ? voice : 0;
  speech_.SelectVoice(speech_.voice);
  speech_.SendSpeech("Новый диктор"_cp);
}

}  // namespace editor
