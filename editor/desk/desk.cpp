/*
 * Moves the user between window 1, the pocket and the slots that share window 2. SwitchTo checks
 * the target first, stores the state of the window being left, changes the slot if need be and
 * then enters the target. A string in StateSlots holds a slot's file name, position and settings,
 * while slot_files holds the resolved name; Window2Slot tells which slot window 2 shows now.
 * LoadWindows must fill slot_files before it loads the slots, since LoadSlot reads the name from
 * there.
 */
#include "editor/desk/desk.h"

#include "base/dos_path.h"
#include "editor/files/switch_finder.h"

namespace editor {
namespace {

constexpr int kPocket = TextWindows::kPocket;
constexpr int kFirst = TextWindows::kFirst;

}  // namespace

void Desk::LoadWindows(const Options& options) {
  auto& slots = params_.StateSlots;
  // The new entry replaces the whole slot, so the position and settings of its earlier file are
  // dropped.
  if (!options.window2_file.empty()) slots[windows_.Window2Slot] = '|' + options.window2_file + '|';
  for (int slot = kFirst; slot <= kLastSlot; ++slot) {
    windows_.slot_files[slot] = Resolve(files_, FileNameIn(slots[slot]));
  }
  // Window 1 comes first: a pocket or window 2 that names its file is refused it.
  windows_.Window1FromCommandLine = !options.window1_file.empty();
  // A file from the command line bypasses LoadSlot, because the position in slot 1 belongs to the
  // file named there; the slot's settings still apply.
  if (windows_.Window1FromCommandLine) {
    documents_.LoadWindowFile(windows_.first, Resolve(files_, options.window1_file), false);
  } else {
    LoadSlot(windows_.first, kFirst, false);
  }
  settings_.ApplyWindowSettings(windows_.first, SettingsIn(slots[kFirst]));

  windows_.pocket_file = Resolve(files_, options.pocket_file);
  if (documents_.RefusesHeld(windows_.pocket, windows_.pocket_file, kOpenAction)) {
    // Emptied before loading, so a refused pocket starts as a new text.
    windows_.pocket_file = {};
  }
  documents_.LoadWindowFile(windows_.pocket, windows_.pocket_file);

  if (documents_.RefusesHeld(windows_.second, windows_.slot_files[windows_.Window2Slot],
                             kOpenAction)) {
    windows_.slot_files[windows_.Window2Slot] = {};
  }
  LoadSlot(windows_.second, windows_.Window2Slot, false);
  documents_.AnnounceCopiesAtStart();
  Settings::ApplyOwnSettings(windows_.second, SettingsIn(slots[windows_.Window2Slot]));
  windows_.first.text.kind = windows_.second.text.kind = StoreKind::kText;
}

void Desk::LoadSlot(TextWindow& window, int slot, bool announce_copies) {
  // The position is restored only after a full load; in a new or partly read text it could lie
  // past the end.
  if (documents_.LoadWindowFile(window, windows_.slot_files[slot], announce_copies)) {
    RestoreWindowState(window, params_.StateSlots[slot]);
  }
}

void Desk::SwitchTo(int number) {
  // While window 2 shows slot 4, going to 7 changes the slot, and going to 4 or 1 does not.
  const bool changes_slot = number > kFirst && number != windows_.Window2Slot;
  if (changes_slot &&
      documents_.RefusesHeld(windows_.second, windows_.slot_files[number], kOpenAction)) {
    return;
  }
  const int left = windows_.CurrentWindow;
  if (left != kPocket) {
    windows_.Current().text.uncopied = true;
    // Leaving window 1 updates its settings but keeps the position already in its slot.
    StoreState(left, windows_.Current(), left != kFirst);
  } else if (number != kPocket) {
    FollowCursorOrder(number == kFirst ? windows_.first : windows_.second);
  }
  if (changes_slot) ChangeSlot(number);
  Enter(number);
}

// A line "УСТ.КУРСОР 120 7" under the pocket's cursor sends the other window's cursor there.
void Desk::FollowCursorOrder(TextWindow& target) {
  SwitchFinder finder(windows_.pocket.text.CursorText());
  // A missing number becomes 0 and fails the range test, so an ordinary pocket line moves nothing.
  const int line = finder.FindSwitchInt("УСТ.КУРСОР"_cp).value_or(0);
  const int column = finder.FindSwitchInt("").value_or(0);
  if (line < 1 || line > kWindowCapacity.lines || column < 1 || column > kMaxLineLength + 1) return;
  target.text.SetCurrentLine(line);
  target.text.cursor = {line, column};
}

void Desk::ChangeSlot(int slot) {
  TextWindow& window = windows_.second;
  const WindowSettings settings = SettingsIn(params_.StateSlots[windows_.Window2Slot]);
  documents_.SaveIfChanged(window, true);
  // The text may have been saved under another name.
  params_.StateSlots[windows_.Window2Slot] = SaveWindowSettings(SaveWindowState(window), settings);
  windows_.slot_files[windows_.Window2Slot] = window.name;
  // Changed between saving and loading, because Documents uses it as window 2's number: messages
  // name the old slot before this line and the new one after.
  windows_.Window2Slot = slot;
  LoadSlot(window, slot);
}

void Desk::Enter(int number) {
  windows_.CurrentWindow = number;
  TextWindow& window = windows_.Current();
  const std::string digit = std::to_string(number);
  const std::string short_name(base::FileNameOf(window.name.typed));
  // Window 1 is announced in the voice of the window that is left, the others in their own.
  if (number == kFirst) console_.speech.SendSpeech("О Один"_cp);
  if (number == kPocket) {
    if (!windows_.PocketHoldsOpenedFile()) window.name = Resolve(files_, kPocketFile);
  } else {
    settings_.ApplyWindowSettings(window, SettingsIn(params_.StateSlots[number]));
  }
  console_.display.SetFrameTitle(window,
                                 number == kPocket ? "Карман"_cp : digit + ") " + short_name);
  console_.display.RedrawWindow(window);

  if (number != kFirst)
    console_.speech.SendSpeech(number == kPocket ? "О Ноль"_cp : "О "_cp + digit);
  if (!window.frame.IsOpen) {
    console_.display.OpenWindow(window, windows::TypeAhead::kKept);
  } else if (number != kPocket) {
    console_.speech.SayMessage(short_name);
  }
}

void Desk::StoreStates(bool with_first_position) {
  StoreState(kFirst, windows_.first, with_first_position);
  StoreState(windows_.Window2Slot, windows_.second, true);
}

void Desk::StoreState(int slot, const TextWindow& window, bool with_position) {
  std::string& state = params_.StateSlots[slot];
  // Without a position the old string is the base, and just its settings are replaced.
  state = SaveWindowSettings(with_position ? SaveWindowState(window) : state, settings_.Of(window));
}

// The file that the settings go to may have been opened as a text.
void Desk::WriteParamFile() {
  const std::string failed = " Невозможно записать файл "_cp + param_file_.typed;
  // A holder stops the write; otherwise the settings and that open text would overwrite each
  // other.
  if (const std::optional<int> holder = documents_.HolderOf(param_file_.path)) {
    MessageBox(console_, failed + ", он открыт "_cp + Documents::WhereHeld(*holder));
  } else if (const DosError error = files_.Save(param_file_.path, FormatParamFile(params_));
             base::Failed(error)) {
    MessageBox(console_, failed + WhyNotWritten(error));
  }
}

}  // namespace editor
