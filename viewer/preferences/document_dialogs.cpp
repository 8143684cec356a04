// How documents are loaded and decoded.
#include "viewer/preferences/settings_dialogs.h"
#include "viewer/settings/ini_keys.h"
#include "viewer/sound/phrases.h"
#include "viewer/stored/file_access.h"

namespace viewer {
namespace {

// ViewDialog casts between a label's index and CodePage, so the labels must stand in the order of
// that enum. The fourth one, for the user's table, is there only when a table is named.
std::vector<std::string> CodePageLabels(const ViewerSettings& settings) {
  std::vector<std::string> labels = {"  Обычный    "_cp, "  WINDOWS 866"_cp, "  KOI 8 r    "_cp};
  if (IsBlank(settings.User_Decode)) return labels;
  // Widens the three fixed labels from 13 to 22 characters to go with the longer fourth one.
  for (std::string& label : labels) label.append(9, ' ');
  labels.push_back("  Польз.  "_cp + UserTableName(settings) + ' ');
  return labels;
}

}  // namespace

void SettingsDialogs::StartupDialog() {
  if (!HasRoom(kit_, memory_, 2057)) return;
  const Form form(kit_, {41, 10, 78, 23}, HelpTopic::kSettingsMenu);
  CheckGroup switches(kit_, form.Place(3, 1),
                      {{"  Контроль отступа         "_cp, settings_.Indent_Control},
                       {"  Контроль баз данных      "_cp, settings_.DBF_Control},
                       {"  Контроль архивов         "_cp, settings_.Arc_Control},
                       {"  Контроль html-файлов     "_cp, settings_.Html_Control},
                       {"  Сохранять ссылки в html  "_cp, settings_.ShowLink},
                       {"  Контроль файлов  Word 97 "_cp, settings_.Doc_Control},
                       {"  Восстанавливать позицию  "_cp, settings_.Old_Posit},
                       {"  Автоопределение кодировки"_cp, settings_.AutoDetect_Code}});
  std::string text = std::to_string(settings_.Word97_StLen);
  // Parses the text afresh at each call, so one rule serves both the check on Enter and the
  // storing at the end.
  const auto length = [&] { return ParseByteWithin(text, kShortestWordLine, kLongestWordLine); };
  form.Label({42, 21}, " Длина строки  Word 97  - "_cp + text);

  // The field begins right behind its label: column 42 plus 26 characters gives 68.
  const Stop length_stop =
      form.Checked(form.StopAt({{68, 21}, 3, 3}, "длина+ строки+  word 97  - "_cp, text),
                   [&] { return length().has_value(); });
  if (!form.Run({form.StopAt(switches), length_stop}, AtGroupEdge::kStay)) {
    return kit_.SayCancelled();
  }
  switches.Store();
  // Enter is checked only in the length field itself. A user can leave a length out of range there
  // with Tab and accept the dialog from the switches, and then the old length stays.
  settings_.Word97_StLen = length().value_or(settings_.Word97_StLen);
  Accept();
}

void SettingsDialogs::ViewDialog() {
  if (!HasRoom(kit_, memory_, 574)) return;
  // The fourth code page label needs one more row. Without it the caption stands in row 17 and the
  // name in row 18; with it they move to 18 and 19, and the Quoted printable box moves down with
  // them.
  const int bottom = IsBlank(settings_.User_Decode) ? 22 : 23;
  const Form form(kit_, {45, 11, 77, bottom}, HelpTopic::kViewSettings, Cycle::kForwardOnly);
  RadioGroup code_pages(kit_, form.Place(3, 1), CodePageLabels(settings_),
                        static_cast<int>(settings_.Code));
  CheckGroup quoted(kit_, form.Place(3, bottom - 14),
                    {{"  Quonted printable  "_cp, settings_.Q_Printable}});
  const Field name_field = {{46, bottom - 4}, 30, 68};
  std::string name = settings_.User_Decode;
  form.Label({50, bottom - 5}, "  Файл перекодировки  "_cp);
  form.Label(name_field.at, name.substr(0, name_field.width + 1));

  const Stop name_stop = [&] { return EditUserTable(form, name_field, name); };
  if (!form.Run({form.StopAt(code_pages), name_stop, form.StopAt(quoted)}, AtGroupEdge::kMoveOn)) {
    return kit_.SayCancelled();
  }
  // The selected index is the CodePage value, as CodePageLabels keeps the same order.
  settings_.Code = static_cast<CodePage>(code_pages.Selected());
  quoted.Store();
  settings_.User_Decode = name;
  kit_.SayOkay();
  // Looks at the settings as a whole, so it has to follow the assignments above. When it returns
  // true, the code page now set is announced.
  if (DropMissingUserCodePage(settings_)) SayCodePageChange(kit_.voice, settings_.Code);
}

// Checks the name only on Enter; the other keys that end the field go back to the form with the
// name as typed. A name that is neither blank nor a readable file is refused and edited again.
Key SettingsDialogs::EditUserTable(const Form& form, const Field& field, std::string& name) {
  for (;;) {
    const Key key = form.Edit(field, "фа+йл перекодиро+вки."_cp, name);
    if (key != Key::kEnter) return key;
    if (files_.IsFile(name) && !base::Failed(ReadingError(files_, name))) return key;
    // A blank name means that no user table is wanted, so it ends the loop without a complaint.
    if (IsBlank(name)) break;
    kit_.sounds.Play(Signal::kBadInput);
    // Tells a file that exists but cannot be read from one that does not exist.
    kit_.voice.Say(files_.IsFile(name) ? kNoAccessWords : "фа+йл не+ существу+ет."_cp);
  }
  if (settings_.Code != CodePage::kUser) return Key::kEnter;
  // The table in use is gone at once, and the user is led back to choose another code page.
  settings_.Code = CodePage::kNormal;
  // Form::Run obeys this key even in a form that is forward only for the user: from stop 1, the
  // name, it goes back to stop 0, the code pages.
  return kShiftTab;
}

}  // namespace viewer
