/*
 * Runs a menu and then the command that it gave. RunMenu passes the code first to RunMenuCommand,
 * under the parked settings, and then to RunKeyOfCommand, once the window has its own settings
 * back. Each acts only on the codes that it knows, so a command belongs in one of them: in both it
 * would run twice. RunMenuCommand is also called without a menu, for the keys in kCommandKeys, for
 * F9 pressed twice and when the state is kept at the end.
 */
#include "editor/app/command_codes.h"
#include "editor/app/editor.h"
#include "editor/ui/cursor_keys.h"

namespace editor {
namespace {

// The code stands in a field named key because FindBinding searches this table as it does the
// tables of real keys.
struct Command {
  CommandCode key;
  void (*run)(Editor&);
};

// The commands that are keys of the text. From a menu they need no second key.
struct KeyCommand {
  CommandCode key;
  Key text_key;
};

constexpr KeyCommand kKeyCommands[] = {
    {kMoveBlock, Ctrl('V')},          {kPutBlockInPocket, Ctrl(Key::kIns)},
    {kInsertPocket, kShiftIns},       {kMarkBlockBegin, Ctrl('B')},
    {kMarkBlockEnd, Ctrl('K')},       {kDeleteBlock, Ctrl('U')},
    {kCopyBlock, Ctrl('C')},          {kGoToTextStart, Ctrl(Key::kPgUp)},
    {kGoToTextEnd, Ctrl(Key::kPgDn)},
};

}  // namespace

void Editor::RunMenu(int (Menu::*show)()) {
  console_.tones.PlayTone({600, 100ms, 70});
  console_.speech.Pause(300ms);
  const WindowSettings parked = settings_.Of(Window());
  settings_.Park();
  const int code = (menu_.*show)();
  if (code == kWriteParamFile) {
    // The states to be stored must carry the window's own settings, so these are applied just for
    // StoreStates and parked again before the command writes the file.
    settings_.ApplyWindowSettings(Window(), parked);
    desk_.StoreStates(true);
    settings_.Park();
  }
  RunMenuCommand(code);
  console_.tones.PlayTone({200, 100ms, 60});
  settings_.ApplyWindowSettings(Window(), parked);
  RunKeyOfCommand(code);
}

// Every command ends by saying the word at the cursor.
void Editor::RunMenuCommand(int code) {
  static constexpr Command kCommands[] = {
      {kEnterContext, [](Editor& e) { e.search_.AskContext(); }},
      {kGoToLineAndColumn, [](Editor& e) { e.search_.GoToLineAndColumn(); }},
      {kGoToLine, [](Editor& e) { e.search_.GoToLine(); }},

      {kDeleteFiles, [](Editor& e) { e.disk_.DeleteFiles(); }},
      {kListFilesInPocket, [](Editor& e) { e.disk_.ListFilesInPocket(); }},
      {kChooseDrive, [](Editor& e) { e.disk_.ChooseDrive(); }},
      {kChooseDirectory, [](Editor& e) { e.disk_.ChooseDirectory(); }},
      {kSayFreeSpace, [](Editor& e) { e.disk_.SayFreeSpace(); }},
      {kChooseMask, [](Editor& e) { e.disk_.ChooseMask(); }},

      {kOpenByMask, [](Editor& e) { e.files_.OpenByMask(); }},
      {kOpenFromBrowser, [](Editor& e) { e.files_.OpenFromBrowser(); }},
      {kOpenByName, [](Editor& e) { e.files_.OpenByName(); }},
      {kOpenCollection, [](Editor& e) { e.files_.OpenCollection(); }},
      {kLoadWorkCopy, [](Editor& e) { e.files_.LoadWorkCopy(); }},
      {kStartNewText, [](Editor& e) { e.files_.StartNewText(); }},
      {kStartNewFile, [](Editor& e) { e.files_.StartNewFile(); }},
      {kRename, [](Editor& e) { e.files_.Rename(); }},
      {kSaveAs, [](Editor& e) { e.files_.SaveAs(); }},
      {kSaveAtOnce, [](Editor& e) { e.files_.SaveAtOnce(); }},
      {kSavePocket, [](Editor& e) { e.files_.SavePocket(); }},
      {kWriteWorkCopy, [](Editor& e) { e.files_.WriteWorkCopy(); }},

      {kAddBlockToCollection, [](Editor& e) { e.blocks_.AddBlockToCollection(); }},
      {kAddTextToCollection, [](Editor& e) { e.blocks_.AddTextToCollection(); }},
      {kInsertCollection, [](Editor& e) { e.blocks_.InsertCollection(); }},
      {kWriteBlockToFile, [](Editor& e) { e.blocks_.WriteToFile(); }},
      {kInsertFromFile, [](Editor& e) { e.blocks_.InsertFromFile(); }},
      {kGoToBlockStart, [](Editor& e) { e.blocks_.GoToStart(); }},
      {kGoToBlockEnd, [](Editor& e) { e.blocks_.GoToEnd(); }},

      {kEditParameters, [](Editor& e) { e.format_.EditParameters(); }},
      {kFormatIntoPages, [](Editor& e) { e.format_.FormatIntoPages(); }},
      {kRemoveMarkers, [](Editor& e) { e.format_.RemoveMarkers(); }},
      {kPrint, [](Editor& e) { e.format_.Print(); }},
      {kConvertEncoding, [](Editor& e) { e.format_.ConvertEncoding(); }},
      {kWriteParamFile, [](Editor& e) { e.desk_.WriteParamFile(); }},
  };
  // Kept until the method ends, so that SayWord too is spoken with the message pauses.
  const auto pauses = console_.speech.PausingAt(settings_.MessagePauses());
  // Set whatever the command is. WriteTimedCopies also asks for unsaved, so a text with nothing to
  // save still gets no copy.
  Window().text.uncopied = true;
  Window().text.SetCurrentLine(Window().text.cursor.line);
  // A code without a row, such as kCopyBlock, runs nothing here, but the window is still redrawn
  // and the word spoken.
  if (const Command* command = platform::FindBinding(kCommands, code)) command->run(*this);
  console_.display.RedrawWindow(Window());
  CursorKeys(console_, Window()).SayWord();
}

// These act on the text as keys do, with the window's own settings.
void Editor::RunKeyOfCommand(int code) {
  settings_.ReadSignsAsSet();
  if (const KeyCommand* command = platform::FindBinding(kKeyCommands, code)) {
    // FinishKey and not EditKeys, which would wait for a second key: kCopyBlock becomes Ctrl+C and
    // reaches BlockCommands::Copy at once.
    FinishKey(command->text_key);
  } else if (code == kSearchFromCursor) {
    if (Window().IsEdited()) Window().text.NoteChange();
    search_.SearchFromCursor();
  } else if (code >= kSearchExactly && code <= kSearchIgnoringAsides) {
    // The codes from kSearchExactly on must keep the order of SearchMode: kSearchExactly gives
    // mode 0, the code after it mode 1.
    search_.SetMode(static_cast<SearchMode>(code - kSearchExactly));
    search_.SearchAgain();
  }
}

}  // namespace editor
