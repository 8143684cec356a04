// The general settings, and the dialogs that are one group of check boxes.
#include <utility>

#include "viewer/preferences/settings_dialogs.h"
#include "viewer/settings/ini_keys.h"
#include "viewer/ui/list_box.h"

namespace viewer {

// Comes last in a dialog, when the new values are already in settings_, because ApplySettings is
// not told what has changed.
void SettingsDialogs::Accept() {
  configuration_.ApplySettings();
  kit_.SayOkay();
}

// The chosen dialog is run from here, so by the time Enter is returned that dialog is already
// over. Key::kNone means that the menu was not shown.
Key SettingsDialogs::GeneralMenu() {
  if (!HasRoom(kit_, memory_, 325)) return Key::kNone;
  kit_.display.WriteAt({57, 3}, "  Общие      "_cp, kit_.display.Colours().MenuNoactItem);
  ListBox list(kit_, {"  Память  "_cp, "  Разное  "_cp});
  list.SetRect({57, 4, 68, 7});
  const Key key = list.Run({HelpTopic::kGeneralMenu, {Key::kBackspace}}).key;
  // Index 0 is the memory label; the other one opens the general dialog.
  if (key == Key::kEnter) list.Current() == 0 ? MemoryDialog() : GeneralDialog();
  return key;
}

void SettingsDialogs::MemoryDialog() {
  if (!HasRoom(kit_, memory_, 238)) return;
  const Form form(kit_, {54, 6, 71, 12}, HelpTopic::kMemorySettings);
  // The labels must stand in the order of MemoryKind, since the selected index is cast to it
  // below.
  RadioGroup kinds(kit_, form.Place(2, 1), {"  Верхняя"_cp, "  Обычная"_cp, "  Диск   "_cp},
                   static_cast<int>(settings_.InvokedMemory));
  // With a single stop, Tab and Shift+Tab come back to the same group.
  if (!form.Run({form.StopAt(kinds)}, AtGroupEdge::kRefuse)) return kit_.SayCancelled();
  settings_.InvokedMemory = static_cast<MemoryKind>(kinds.Selected());
  Accept();
}

void SettingsDialogs::GeneralDialog() {
  if (!HasRoom(kit_, memory_, 1958)) return;
  const Form form(kit_, {22, 7, 77, 21}, HelpTopic::kGeneralSettings);
  CheckGroup switches(kit_, form.Place(2, 1),
                      {{"  Цикличные меню           "_cp, settings_.CycleObj},
                       {"  Авто сохранение          "_cp, settings_.AutoSave},
                       {"  Заменять символ табуляции"_cp, settings_.Tab},
                       {"  Подтверждение выхода     "_cp, settings_.ExitConfirm},
                       {"  Латинские в русские      "_cp, settings_.Latin2Russ},
                       {"  Непрерывное перемещение  "_cp, settings_.NoStop},
                       {"  Сигнал точного времени   "_cp, settings_.Exact_Time}});
  RadioGroup word_modes(kit_, form.Place(35, 1), {"  Слов         "_cp, "  Промежудков  "_cp},
                        static_cast<int>(settings_.Local));
  std::string directory = settings_.Temp_Directory;
  // The jump is edited as text; jump only receives what ParseJump reads from it, both in the check
  // on Enter and when the dialog is stored.
  std::string jump_text = FormatJump(settings_.Jump);
  std::array<std::int32_t, 2> jump{};
  kit_.display.WriteAt({62, 8}, " Локализация "_cp, kit_.display.Colours().Title);
  form.Label({27, 17}, "Временный каталог:"_cp);
  form.Label({26, 18}, directory.substr(0, 24));
  form.Label({26, 20}, "Прыжки - "_cp + jump_text);

  // Written out instead of using StopAt, so that the name of the group is spoken before the group
  // runs.
  const Stop word_mode_stop = [&] {
    kit_.voice.Say("локализа+ция."_cp);
    return word_modes.Run(form.Keys());
  };
  const Stop edit_jump = [&] {
    kit_.voice.Say("прыжки+."_cp);
    {
      // Lives only in this inner block: the signs within the jump text are spoken when it is read
      // out, and the usual way of speaking is back before the editing starts.
      const auto symbols = kit_.voice.SpeakAllSymbols();
      kit_.voice.Say(jump_text);
    }
    // EditLine is called directly because Form::Edit would speak the text a second time. Column 35
    // is the label's column 26 plus its 9 characters.
    return EditLine(kit_, {{35, 20}, 18, 18}, jump_text, form.Keys());
  };
  if (!form.Run({form.StopAt(switches), word_mode_stop,
                 form.StopAt({{26, 18}, 50, 68}, "вре+менный катало+г."_cp, directory),
                 form.Checked(edit_jump, [&] { return ParseJump(jump_text, jump); })},
                AtGroupEdge::kMoveOn)) {
    return kit_.SayCancelled();
  }
  switches.Store();
  settings_.Local = static_cast<WordMode>(word_modes.Selected());
  settings_.Temp_Directory = directory.ends_with('\\') ? directory : directory + '\\';
  // The text can still be invalid here if the user left the field with Tab and pressed Enter
  // elsewhere; the old jump is kept then.
  if (ParseJump(jump_text, jump)) settings_.Jump = jump;
  Accept();
}

// Runs a dialog whose only stop is one group of boxes. The room check is left to the callers, as
// each has its own number. Their frames are four rows higher than the count of boxes: seven boxes
// take the 11 rows from 5 to 15.
void SettingsDialogs::SwitchDialog(const Rect& frame, HelpTopic help, std::vector<CheckBox> boxes) {
  const Form form(kit_, frame, help);
  CheckGroup switches(kit_, form.Place(3, 1), std::move(boxes));
  // When an arrow key ends the group, the dialog is refused and none of the boxes is stored.
  if (!form.Run({form.StopAt(switches)}, AtGroupEdge::kRefuse)) return kit_.SayCancelled();
  switches.Store();
  Accept();
}

void SettingsDialogs::InterfaceDialog() {
  if (!HasRoom(kit_, memory_, 1800)) return;
  SwitchDialog({43, 5, 76, 15}, HelpTopic::kInterfaceSettings,
               {{"  Показывать часы"_cp, settings_.Clock},
                {"  Показывать проценты"_cp, settings_.PerCent},
                {"  Показывать координаты"_cp, settings_.Coords},
                {"  Показывать память"_cp, settings_.FreeMemory},
                {"  Показывать кодировку"_cp, settings_.ShowCode},
                {"  Использовать \"мышь\""_cp, settings_.Mouse},
                {"  Показывать курсор"_cp, settings_.Cursor}});
}

void SettingsDialogs::BookmarkDialog() {
  if (!HasRoom(kit_, memory_, 772)) return;
  // Three boxes, so the frame has seven rows, from 6 to 12.
  SwitchDialog({43, 6, 74, 12}, HelpTopic::kBookmarkSettings,
               {{"  Глобальные закладки"_cp, settings_.Global},
                {"  Показывать строку  "_cp, settings_.ShowLine},
                {"  Автодобавление     "_cp, settings_.Auto_Add}});
}

void SettingsDialogs::SoundDialog() {
  if (!HasRoom(kit_, memory_, 1029)) return;
  // Four boxes, so the frame has eight rows, from 9 to 16.
  SwitchDialog({41, 9, 78, 16}, HelpTopic::kSoundSettings,
               {{"  Звуковое сопровождение  "_cp, settings_.Status},
                {"  Звук заголовка          "_cp, settings_.EmptyBell},
                {"  Звук конца текста       "_cp, settings_.BellOfEnd},
                {"  Звук:  \"следующее окно\""_cp, settings_.Separate_Win}});
}

}  // namespace viewer
