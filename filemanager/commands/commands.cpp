/*
 * Turns a key into an action by looking it up in tables. ManagerCommand first refuses a key that
 * needs marks when there are none, then hands it to Tell, whose commands speak or change marks and
 * speech settings, and to Act, whose Outcome goes back to the caller. RunMenu turns the chosen
 * line into a key and sends it through ManagerCommand again, so the menu and the keyboard pass the
 * same checks. The command groups work on one state, one pair of panels and one mark list, which
 * the constructor receives by reference.
 */
#include "filemanager/commands/commands.h"

#include <algorithm>

#include "filemanager/batch/action_batches.h"
#include "filemanager/commands/voice_commands.h"

namespace filemanager {
namespace {

using enum platform::Key;
using platform::Alt;
using platform::Ctrl;
using speech::Fact;

// A lambda without captures converts to this plain function pointer, which lets the tables be
// constexpr. The object therefore arrives as a parameter, and the lambdas reach its private
// members because they stand inside member functions.
template <typename Result>
struct Command {
  Key key;
  Result (*run)(Commands&);
};

// Alt('V') must stay out of this list: it brings used marks back, which is wanted just when no
// marks are left.
constexpr Key kCommandsOnMarks[] = {kF6,        Shift(kF6), Ctrl(kF6), Shift(kF8), kF9,
                                    Shift(kF9), Ctrl(kF9),  Alt('C'),  Ctrl('L')};

struct FactKey {
  Key key;
  Fact fact;
};

constexpr FactKey kFactKeys[] = {
    {Ctrl('C'), Fact::kClusterSize}, {Ctrl('D'), Fact::kDate},     {Ctrl('F'), Fact::kFreeSpace},
    {Ctrl('O'), Fact::kFreeMemory},  {Ctrl('S'), Fact::kDiskSize}, {Ctrl('T'), Fact::kTime},
    {Ctrl('W'), Fact::kDirectory},
};

struct MenuItem {
  std::string_view text;
  Key key;
};

// The mask has no key of its own.
constexpr Key kMaskItem = kNone;

// RunMenu finds the key by the number of the chosen line, so a text and its key must stay in one
// row. Each key here needs a row in Act or Tell, or choosing it would do nothing.
constexpr MenuItem kMenuItems[] = {
    {"Диск "_cp, kF2},
    {"Маска "_cp, kMaskItem},
    {"Имя_файла "_cp, Shift(kF4)},
    {"Команда_DOS "_cp, kF3},
    {"Просмотр_вывода "_cp, Ctrl(kF3)},
    {"Копировать "_cp, kF6},
    {"Переместить "_cp, Shift(kF6)},
    {"Занести_В_архив "_cp, kF9},
    {"Переместить_В_архив "_cp, Shift(kF9)},
    {"Разархивировать "_cp, Ctrl(kF9)},
    {"Создать_подкаталог "_cp, kF7},
    {"Переименовать "_cp, Shift(kF7)},
    {"удалить "_cp, kF8},
    {"удалить_помеченые "_cp, Shift(kF8)},
    {"Просмотреть_список "_cp, Alt('L')},
    {"Снять_все_метки "_cp, Alt('C')},
};

// The place of a key in a run of keys, from 0.
std::optional<int> PlaceIn(Key key, Key first, Key last) {
  // The bounds compare whole keys but the place comes from scan codes, so a run must have
  // consecutive scan codes. The digit row does: Alt('1') gives 0, Alt('0') gives 9 and Alt('=')
  // gives 11, which Act turns into drives A, J and L.
  if (key < first || key > last) return std::nullopt;
  return ScanOf(key) - ScanOf(first);
}

}  // namespace

// Members are built in the order of their declaration, not of this list. menus_ must stay declared
// before navigation_ and transfers_, which are given it. Free memory is measured once, here, less
// the share set aside as kPanelsBytes.
Commands::Commands(const platform::Services& machine, const Console& console, HelpWindow& help,
                   ManagerState& state, Panels& panels, MarkList& marks)
    : console_(console),
      state_(state),
      marks_(marks),
      menus_(console, help, machine.process.FreeMemory() - kPanelsBytes),
      navigation_(console, menus_, machine.files, state, panels),
      launcher_(console, machine.files, state, panels),
      items_(console, machine.files, state, panels, marks),
      transfers_(console, menus_, machine.files, state, marks),
      marking_(console, machine.files, panels, marks),
      reports_(console, machine.files, state, panels),
      facts_(console.voice, machine.clock, machine.files, machine.process) {}

Outcome Commands::ManagerCommand(Key key) {
  if (marks_.Count() == 0 && std::ranges::count(kCommandsOnMarks, key) > 0) {
    console_.voice.SayMessage("Ме+ток нет!"_cp);
    return Stay{};
  }
  // A key with a row in Tell's table has none in Act's, so Act then answers Stay and the command
  // runs once.
  Tell(key);
  return Act(key);
}

// The commands that may change the directory or end the run.
Outcome Commands::Act(Key key) {
  static constexpr Command<Outcome> kCommands[] = {
      {kEnter, [](Commands& c) { return c.navigation_.FollowCursorLine(); }},
      {kEsc, [](Commands& c) { return c.navigation_.GoUp(); }},
      {kF2, [](Commands& c) { return c.navigation_.AskDirectory(); }},
      {kF3, [](Commands& c) { return c.launcher_.RunCapturedCommand(); }},
      {Shift(kF3), [](Commands& c) { return c.launcher_.RunCommand(); }},
      {Ctrl(kF3), [](Commands& c) { return c.launcher_.ViewOutput(); }},
      {kF4, [](Commands& c) { return c.launcher_.EditFile(); }},
      {Shift(kF4), [](Commands& c) { return c.launcher_.EditNamedFile(); }},
      {kF6, [](Commands& c) { return c.transfers_.TransferMarked(Transfer::kCopy); }},
      {Shift(kF6), [](Commands& c) { return c.transfers_.TransferMarked(Transfer::kMove); }},
      {kF7, [](Commands& c) { return c.items_.MakeDirectory(); }},
      {Shift(kF7), [](Commands& c) { return c.items_.Rename(); }},
      {kF8, [](Commands& c) { return c.items_.Delete(); }},
      {Shift(kF8), [](Commands& c) { return c.items_.DeleteMarked(); }},
      {kF9, [](Commands& c) { return c.transfers_.Pack(Transfer::kCopy); }},
      {Shift(kF9), [](Commands& c) { return c.transfers_.Pack(Transfer::kMove); }},
      {Ctrl(kF9), [](Commands& c) { return c.transfers_.Unpack(); }},
      {kF10, [](Commands& c) { return c.RunMenu(); }},
      {Shift(kTab), [](Commands& c) { return c.RunMenu(); }},
      {Alt('L'), [](Commands&) { return Outcome(EditMarksBatch()); }},
  };
  if (const auto* command = FindBinding(kCommands, key)) return command->run(*this);
  if (const auto drive = PlaceIn(key, Alt('1'), Alt('='))) {
    return navigation_.ChangeDrive(static_cast<char>('A' + *drive));
  }
  if (const auto batch = PlaceIn(key, Alt(kF1), Alt(kF10))) {
    // Places count from 0 and user batches from 1: Alt(kF1) runs batch 1, Alt(kF10) batch 10.
    return launcher_.RunUserBatch(*batch + 1);
  }
  return Stay{};
}

// The commands that leave the user where they are.
void Commands::Tell(Key key) {
  static constexpr Command<void> kCommands[] = {
      {kIns, [](Commands& c) { c.marking_.SyncCursorLine(); }},
      {speech::kShiftIns, [](Commands& c) { c.marking_.SyncPanel(); }},
      {Alt('C'), [](Commands& c) { c.marking_.ClearAll(); }},
      {Alt('V'), [](Commands& c) { c.marking_.RestoreUsed(); }},
      {Ctrl('L'), [](Commands& c) { c.marking_.SayMarkCount(); }},
      {Ctrl(kF6), [](Commands& c) { c.marking_.SayMarkedSize(); }},
      {Ctrl(kF2), [](Commands& c) { c.reports_.SayItemCounts(); }},
      {Ctrl(kF4), [](Commands& c) { c.reports_.SayPosition(); }},
      {Shift(kF5), [](Commands& c) { c.reports_.SayItemSize(); }},
      {Ctrl(kF5), [](Commands& c) { c.reports_.SayItemDate(); }},
      {Ctrl('X'), [](Commands& c) { c.reports_.SayTotalSize(); }},
      {Alt('Z'), [](Commands& c) { ToggleSpeech(c.console_.voice); }},
  };
  if (const auto* command = FindBinding(kCommands, key)) command->run(*this);
  if (const auto* row = FindBinding(kFactKeys, key)) facts_.SayInfo(row->fact);
  if (key == kFasterKey || key == kSlowerKey) {
    AdjustSpeechRate(console_.voice, console_.keys, key, state_.SpeechRate);
  }
}

Outcome Commands::RunMenu() {
  Menu menu{
      .title = "МЕНЮ "_cp,
      .height = 5,
      .capacity = {.lines = 17, .characters = 650},
      .help = {"    Сейчас вы находитесь "_cp, " в меню пользователя. "_cp,
               "Выберите нужную команду, "_cp, "передвигаясь курсором по вертикали."_cp,
               "Enter - выполнить команду, "_cp, "Esc - завершить работу с меню команд, "_cp}};
  for (const MenuItem& item : kMenuItems) menu.items.push_back(item.text);
  if (!menus_.Choose(menu, state_.MenuLine)) return ReadAgain{};

  const Key key = kMenuItems[state_.MenuLine - 1].key;
  const Outcome outcome = key == kMaskItem ? navigation_.AskPanelMask() : ManagerCommand(key);
  // The menu does not end in Stay: a cancelled choice and a command that answers Stay both become
  // ReadAgain. Other outcomes pass through unchanged.
  return std::holds_alternative<Stay>(outcome) ? ReadAgain{} : outcome;
}

}  // namespace filemanager
