/*
 * Changes single settings in the ViewerSettings object it shares by reference with the rest of the
 * program, and speaks the outcome. Where another object must act on a change, that object is told
 * in the same method: the voice for tempo, talk and languages, the decoder for replacements.
 * Replacements pass through three methods: one loads them, one releases them, and choosing a blank
 * file name while they are in use leads to the release as well.
 */
#include "viewer/commands/quick_settings.h"

#include "viewer/sound/phrases.h"

namespace viewer {
namespace {

using S = ViewerSettings;

// Above it the tempo moves in steps of two.
constexpr int kLastFineTempo = 50;

struct SwitchWords {
  Switch key;
  std::string_view on;
  std::string_view off;
  // Spoken after either word. Rows that omit it hold an empty view, which Toggle skips.
  std::string_view then;
};

// Toggle dereferences the lookup in this table unchecked, so a switch that is passed to it needs a
// row here.
constexpr SwitchWords kSwitchWords[] = {
    {&S::Line, "", "не"_cp, "Чита+ть всю+ строку+."_cp},
    {&S::WinByWin, "чита+ть все+ о+кна."_cp, "чита+ть одно+ окно+."_cp},
    {&S::Capital, "индика+ция загла+вных бу+кв."_cp, "индика+ция загла+вных бу+кв вы+ключена."_cp},
    {&S::EmptyLine, "", "не, "_cp, "чита+ть пусты+е."_cp},
    {&S::Indent, "", "не, "_cp, "Чита+ть абза+ц."_cp},
    {&S::NoStop, "непреры+вное"_cp, "ограни+ченое"_cp, " горизонта+льное перемеще+ние."_cp},
    {&S::Symbols, "чита+ть все+ си+мволы."_cp, "чита+ть бе+з си+мволов."_cp},
    {&S::Latin2Russ, "", "не. "_cp, "Лати+нские в ру+сские."_cp},
    {&S::Lat_Language, "неме+цкий."_cp, "англи+йский."_cp},
    {&S::FirstWord, "", "не, "_cp, "Чита+ть сло+во."_cp},
    {&S::Cyr_Language, "украи+нский."_cp, "ру+сский."_cp},
    {&S::Q_Printable, "quonted printable вклю+чен."_cp, "quonted printable вы+ключен."_cp},
};

// A file that is not there leaves the lines as they are, unreported.
void SayIfUnreadable(const Ui& ui, base::DosError error) {
  if (IsUnreadable(error)) ui.SayNoAccess();
}

int NextTempo(int tempo, int direction) {
  // Testing the sum makes both directions meet at 50: from 50 a step up gives 52 and a step down
  // 49, while 52 goes down to 50. An odd tempo moves by one, so 51 becomes 52 or 50.
  const bool coarse = tempo % 2 == 0 && tempo + direction > kLastFineTempo;
  return tempo + (coarse ? 2 : 1) * direction;
}

}  // namespace

void QuickSettings::Toggle(Switch setting) {
  const bool on = settings_.*setting = !(settings_.*setting);
  // Comes before the words, so that they are spoken with the languages as they now stand.
  ui_.voice.ApplyLanguages();
  const SwitchWords& words = *platform::FindBinding(kSwitchWords, setting);
  for (const std::string_view text : {on ? words.on : words.off, words.then}) {
    if (!text.empty()) ui_.voice.Say(text);
  }
}

void QuickSettings::ToggleTalk() {
  settings_.Talk = !settings_.Talk;
  if (settings_.Talk) configuration_.ApplySettings();
  // Spoken before SetTalk, so that the voice gets the farewell before it is told to fall silent.
  ui_.voice.Say(settings_.Talk ? "ре+чь вклю+чена."_cp : "ре+чь вы+ключена."_cp);
  ui_.voice.SetTalk(settings_.Talk);
}

void QuickSettings::ToggleReplacements() {
  if (settings_.Change_Frag) return SwitchReplacementsOff();
  if (IsBlank(settings_.ChFrag_File))
    return ui_.voice.Say("неподклю+чен фа+йл описа+ния заме+н."_cp);
  // The switch stays on even if the load fails. The user then hears about the error after the
  // usual word.
  settings_.Change_Frag = true;
  decoder_.LoadReplacements();
  ui_.voice.Say("заме+на."_cp);
  SayIfUnreadable(ui_, decoder_.ReplacementsError());
}

void QuickSettings::SwitchReplacementsOff() {
  settings_.Change_Frag = false;
  decoder_.ReleaseReplacements();
  ui_.voice.Say("бе+з заме+ны."_cp);
}

void QuickSettings::ChangeTempo(int direction) {
  do {
    const int next = NextTempo(settings_.Temp, direction);
    // A lower number is faster. A step that would leave the range 0 to kSlowestTempo is dropped
    // whole, and the old value stays.
    if (next < 0 || next > kSlowestTempo) {
      ui_.SignalEdge();
      break;
    }
    settings_.Temp = next;
  } while (ui_.input.KeyWaiting());
  // The voice gets only the final value, which is spoken even when the edge allowed no step.
  ui_.voice.SetTempo(settings_.Temp);
  ui_.voice.Say(std::to_string(settings_.Temp));
}

void QuickSettings::CycleCodePage(DocWindow&) {
  // The user's code page takes part in the cycle only while a table file is named.
  const CodePage last = IsBlank(settings_.User_Decode) ? CodePage::kKoi8 : CodePage::kUser;
  do {
    ui_.sounds.Play(EventSound::kCodePageStep);
    // With >= a value already past the last page also wraps to kNormal instead of stepping on.
    settings_.Code = settings_.Code >= last
                         ? CodePage::kNormal
                         : static_cast<CodePage>(static_cast<int>(settings_.Code) + 1);
  } while (ui_.input.AwaitKey(MoreThanTicks(4)) &&
           ui_.input.TakeKey().value_or(KeyEvent()).key == Key::kF8);
  SayCodePage(ui_.voice, settings_.Code);
  if (settings_.Code == CodePage::kUser) SayIfUnreadable(ui_, decoder_.UserTableError());
}

void QuickSettings::ChooseUserTable() {
  const auto name =
      questions_.AskSettingFile(Question::kUserTable, HelpTopic::kUserTable, settings_.User_Decode);
  if (!name) return;
  settings_.User_Decode = *name;
  ui_.SayOkay();
  if (DropMissingUserCodePage(settings_)) SayCodePageChange(ui_.voice, settings_.Code);
}

void QuickSettings::ChooseReplacementFile() {
  const auto name = questions_.AskSettingFile(Question::kReplacementFile,
                                              HelpTopic::kReplacementFile, settings_.ChFrag_File);
  if (!name) return;
  settings_.ChFrag_File = *name;
  ui_.SayOkay();
  // A blank name is an answer, unlike a cancelled question, and leaves no file for active
  // replacements to come from.
  if (IsBlank(*name) && settings_.Change_Frag) SwitchReplacementsOff();
}

}  // namespace viewer
