/*
 * Takes one key and finds what it does. HandleKey deals itself with the keys that say the date,
 * time or room or switch windows, and sends the rest through WindowKeys, EditKeys and FinishKey,
 * where a key ends as a block command, as typing or with the cursor keys. A stage that has used a
 * key up passes on Key::kNone, which FinishKey drops. MainLoop leaves on the Alt+X or Alt+Z that
 * comes back, so a second key is mostly returned in place of the first.
 */
#include <algorithm>
#include <cmath>

#include "editor/app/command_codes.h"
#include "editor/app/editor.h"
#include "editor/commands/text_typing.h"
#include "editor/ui/clock_info.h"
#include "editor/ui/cursor_keys.h"
#include "editor/ui/reading.h"

namespace editor {
namespace {

constexpr Capacity kHelpCapacity{200, 10000};
constexpr int kHelpWidth = 60;

struct CommandKey {
  Key key;
  CommandCode code;
};

constexpr CommandKey kCommandKeys[] = {
    {Shift(Key::kF9), kInsertFromFile}, {Ctrl(Key::kF9), kWriteBlockToFile},
    {Alt(Key::kF9), kOpenByName},       {Ctrl(Key::kEnter), kGoToBlockStart},
    {Ctrl('L'), kGoToBlockEnd},
};

// run is a plain function pointer, so the lambdas in the tables capture nothing and get the editor
// as their argument.
struct KeyAction {
  Key key;
  void (*run)(Editor&);
};

// After any other extended key a search starts anew, at the cursor.
bool KeepsSearchHit(Key key) {
  return !IsExtended(key) || key == Key::kF5 || key == Shift(Key::kF5) || key == Key::kF7 ||
         key == Shift(Key::kF7);
}

// A text is full as soon as either its lines or its characters run out, so the smaller share
// counts. With 250 of 1000 lines used and OpenLineRoom giving 400 of 1000 characters, the shares
// are 75 and 40, and the result is 40.
int FreePercent(const LineStore& text) {
  const Capacity& limits = text.Limits();
  return static_cast<int>(std::lround(std::min(100 - 100.0 * text.Count() / limits.lines,
                                               100.0 * text.OpenLineRoom() / limits.characters)));
}

}  // namespace

Key Editor::HandleKey(Key key) {
  Window().found = {};
  if (key == Ctrl('D')) {
    SayDate(console_.speech, services_.clock.LocalTime());
  } else if (key == Ctrl('T')) {
    SayTime(console_.speech, services_.clock.LocalTime());
  } else if (key == Ctrl('O')) {
    SayRoom(console_.speech, Window().text, services_.process.FreeMemory());
  } else if (key >= Alt('1') && key <= Alt('0')) {
    // Relies on the scan codes of the digit row running from 1 to 9 and then 0. Alt+1 gives (0 +
    // 1) % 10 = 1, and Alt+0 gives (9 + 1) % 10 = 0.
    desk_.SwitchTo((ScanOf(key) - ScanOf(Alt('1')) + 1) % 10);
  } else {
    return EditKeys(WindowKeys(key));
  }
  return key;
}

Key Editor::WindowKeys(Key key) {
  static constexpr KeyAction kActions[] = {
      {Key::kF1, [](Editor& e) { e.ShowHelp(); }},
      {Key::kF10, [](Editor& e) { e.RunMenu(&Menu::RunLinear); }},
      {Shift(Key::kF10), [](Editor& e) { e.RunMenu(&Menu::RunTree); }},
      {Ctrl(Key::kF5), [](Editor& e) { e.blocks_.ReadAloud(); }},
  };
  if (!KeepsSearchHit(key)) Window().SearchHit = false;
  if (key == Key::kF7 || key == Shift(Key::kF7)) {
    search_.SetDirection(key == Key::kF7 ? Direction::kDown : Direction::kUp);
    // With a context given, the key goes on to EditKeys, whose table starts the search. Otherwise
    // kNone keeps the search from starting.
    return search_.AskContext() ? key : Key::kNone;
  }
  if (key == Key::kF9) {
    const Key second = AwaitSecondKey({800, 60ms, 50}, 200ms);
    if (second != Key::kF9) return second;
    RunMenuCommand(kSaveAtOnce);
  } else if (const KeyAction* action = platform::FindBinding(kActions, key)) {
    action->run(*this);
  } else if (const CommandKey* command = platform::FindBinding(kCommandKeys, key)) {
    RunMenuCommand(command->code);
  } else {
    return key;
  }
  return Key::kNone;
}

Key Editor::EditKeys(Key key) {
  static constexpr KeyAction kActions[] = {
      {Alt(Key::kF5), [](Editor& e) { ReadOn(e.console_, e.Window()); }},
      {Shift(Key::kF5),
       [](Editor& e) { MessageBox(e.console_, PositionText(e.Window().text.cursor)); }},
      {Key::kF6, [](Editor& e) { e.dictionary_.LookUpAtCursor(e.Window().text, true); }},
      {Alt(Key::kF6), [](Editor& e) { e.dictionary_.LookUpAtCursor(e.Window().text, false); }},
      {Shift(Key::kF6), [](Editor& e) { e.dictionary_.LookUpTypedWords(); }},
      {Ctrl(Key::kF6), [](Editor& e) { e.dictionary_.AskDirectory(); }},
      {Key::kF7, [](Editor& e) { e.search_.SearchAgain(); }},
      {Shift(Key::kF7), [](Editor& e) { e.search_.SearchAgain(); }},
  };
  settings_.ReadSignsAsSet();
  const bool edited = Window().IsEdited();
  if (const KeyAction* action = platform::FindBinding(kActions, key)) {
    action->run(*this);
  } else if (edited && key == Key::kF5) {
    ReadRestOfLine(console_, Window().text);
  } else if (edited &&
             (key == Ctrl('C') || key == Ctrl('U') || key == Ctrl('V') || key == Ctrl('F'))) {
    // These change so much that they want a second key, which decides the command.
    const Key second = AwaitSecondKey({1800, 100ms}, 100ms);
    if (key != Ctrl('F')) {
      // The first key does nothing by itself: Ctrl+C twice copies the block, while Ctrl+C and then
      // a letter only types the letter. FinishKey is called directly, since EditKeys would ask for
      // yet another key.
      FinishKey(second);
      return second;
    }
    // Ctrl+F itself is returned after this, so Alt+X as its second key goes to AlignBlock and does
    // not end the editor.
    format_.AlignBlock(second);
  } else if (!settings_.HandleKey(key, Window())) {
    FinishKey(key);
  }
  return key;
}

void Editor::FinishKey(Key key) {
  // blocks_.HandleKey stands last in the condition because asking it also runs the command; true
  // means that the key is used up.
  if (key == Key::kNone || key == Alt('X') || key == Alt('Z') || blocks_.HandleKey(key)) return;
  if (Window().IsEdited()) {
    TextTyping(console_, settings_.TypingEcho(), Window()).TypeInText(key);
  } else if (key == Key::kEnter) {
    search_.SearchFromCursor();
  } else {
    CursorKeys(console_, Window()).ListKeys(key);
  }
}

// The signal goes on until the key comes.
Key Editor::AwaitSecondKey(const Signal& signal, Duration pause) {
  // A key that is already waiting is taken before the first tone, so a quick typist hears no
  // signal.
  std::optional<Key> key = console_.input.GetInput();
  while (!key) {
    console_.tones.PlayTone(signal);
    key = console_.input.WaitFor(pause);
  }
  return *key;
}

void Editor::ShowHelp() {
  TextWindow& window = Window();
  LineStore help(StoreKind::kOutline, kHelpCapacity);
  help.AppendLine("В окне "_cp + std::to_string(windows_.CurrentWindow) + " файл "_cp +
                  window.name.typed + " занимает "_cp + std::to_string(window.text.Count()) +
                  " строк"_cp);
  help.AppendLine("Свободно "_cp + std::to_string(FreePercent(window.text)) +
                  " процентов памяти"_cp);
  LoadTextFile(services_.files, std::string(platform::kProgramDir) + "t.hlp", help);

  const WindowSettings parked = settings_.Of(window);
  settings_.Park();
  help_.frame.Width = kHelpWidth;
  help_.ShowTextWindow("Справка"_cp, std::move(help));
  settings_.ApplyWindowSettings(window, parked);
  console_.tones.PlayTone({200, 100ms, 70});
}

}  // namespace editor
