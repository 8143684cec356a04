/*
 * Runs a window with a prompt and an editable field, and gives the key that closed it with the
 * text entered. Each key is first tested for closing the box, then looked up among the box's own
 * keys, and what is left goes to the LineEditor, which changes the same FieldLine that Paint
 * draws. The caller's history string is changed in place: an accepted text is put in front, and
 * clearing the field can delete an entry.
 */
#include "filemanager/dialogs/input_dialog.h"

#include "base/scoped_value.h"
#include "base/text.h"
#include "filemanager/dialogs/field_line.h"
#include "filemanager/dialogs/line_editor.h"
#include "filemanager/dialogs/questions.h"
#include "filemanager/lists/list_painter.h"
#include "filemanager/lists/signals.h"
#include "speech/basics/field_strings.h"
#include "speech/phrases.h"

namespace filemanager {
namespace {

constexpr int kPromptRow = 1;
constexpr int kFieldRow = 2;
constexpr int kNewestEntry = 1;

// The blanks behind an entry, which are all the room there is to type in replace mode.
constexpr std::string_view kAfterFirstEntry = "   ";
constexpr std::string_view kAfterRecalledEntry = "  ";
constexpr std::string_view kForEmptyEntry = "             ";

FieldLine InitialLine(const InputQuestion& question) {
  FieldLine line(question.field_line, question.first_column, question.last_column);
  if (!question.initial_text.empty()) line.ReplaceField(question.initial_text);
  return line;
}

class InputBox {
 public:
  // Members are built in the order of their declaration. The window's size comes from prompt_ and
  // line_, so both must stand before window_; open_ stays last so that the window closes before
  // the rest is destroyed.
  InputBox(const Console& console, const InputQuestion& question, std::string& history)
      : console_(console),
        prompt_(ReadBackForm(question.prompt)),
        line_(InitialLine(question)),
        editor_(line_, console, question.rules),
        history_(history),
        window_(QuestionWindow(question.title, prompt_, line_.Text())),
        open_(console.windows, window_) {
    OfferNewestEntry();
  }

  InputAnswer Run() {
    Paint();
    std::optional<Key> key = RemindUntilKey(console_.keys, CursorCell(), [this] { SayLines(); });
    if (!key) key = console_.keys.WaitForKey(CursorCell());
    while (!Closes(*key)) {
      // An Enter that gets here was refused by CheckEntry, which has already moved the cursor and
      // spoken; only the repaint is left to do.
      if (key != Key::kEnter) Handle(*key);
      Paint();
      key = console_.keys.WaitForKey(CursorCell());
    }
    return Close(*key);
  }

 private:
  bool Closes(Key key) {
    if (key == Key::kEnter) return editor_.CheckEntry();
    return key == Key::kEsc || key == Key::kTab || key == Shift(Key::kTab) || key == Key::kF2;
  }

  void Handle(Key key) {
    static constexpr platform::Binding<InputBox> kBindings[] = {
        {Key::kF1, &InputBox::SayLines},          {Alt(Key::kF5), &InputBox::SayLines},
        {Shift(Key::kF1), &InputBox::SayNoHelp},  {Key::kF5, &InputBox::SayField},
        {Key::kUp, &InputBox::NewerEntry},        {Key::kDown, &InputBox::OlderEntry},
        {Key::kIns, &InputBox::ToggleInsertMode}, {platform::Ctrl('Y'), &InputBox::ClearField},
    };
    if (const auto* binding = FindBinding(kBindings, key)) return (this->*binding->command)();
    editor_.EditLineKey(key);
  }

  InputAnswer Close(Key key) {
    if (key == Key::kEsc) console_.voice.SayMessage("Нет"_cp);
    if (key != Key::kEnter) return {key};
    console_.voice.SayMessage("Да"_cp);
    const std::string text(base::Trim(line_.Field()));
    // Enter on a blank field is accepted with an empty text, which is not remembered.
    if (!text.empty()) Remember(text);
    return {key, text};
  }

  void Remember(std::string_view text) {
    // The twin goes first, so that a text is not listed twice: entering the third of three entries
    // again makes it the first, and the other two move back by one. The cut by length falls on the
    // oldest entries and may leave the last one incomplete.
    if (const int twin = speech::MatchField(history_, text)) speech::DeleteField(history_, twin);
    speech::InsertField(history_, text);
    if (history_.size() > kMaxHistoryLength) history_.resize(kMaxHistoryLength);
  }

  void OfferNewestEntry() {
    if (base::Trim(line_.Field()).empty()) {
      const auto newest = speech::FindField(history_, kNewestEntry);
      // entry_ stays 0 here, so the first press of Down asks for entry 1.
      if (!newest || newest->empty()) return;
      line_.ReplaceField(std::string(*newest).append(kAfterFirstEntry));
    }
    entry_ = kNewestEntry;
  }

  void NewerEntry() {
    if (entry_ <= kNewestEntry) SayAndFlush(kEdgeWord);
    // From entry 3 this recalls 2. From entry 1 it recalls 1 again after the edge word, which
    // replaces what was typed.
    RecallEntry(std::max(entry_ - 1, kNewestEntry));
  }

  void OlderEntry() { RecallEntry(entry_ + 1); }

  void RecallEntry(int number) {
    const auto entry = speech::FindField(history_, number);
    // A number past the end falls back by one: Down on the last entry, say 3, asks for 4, finds
    // nothing, and leaves entry_ at 3 and the field as it was.
    entry_ = entry ? number : number - 1;
    if (!entry) return SayAndFlush(kEdgeWord);
    line_.ReplaceField(
        std::string(*entry).append(entry->empty() ? kForEmptyEntry : kAfterRecalledEntry));
    Paint();
    console_.voice.SayMessage(line_.Field());
  }

  void ClearField() {
    line_.ClearField();
    if (entry_ >= kNewestEntry) speech::DeleteField(history_, entry_);
    Paint();
    SayAndFlush("Поле очищено"_cp);
  }

  void ToggleInsertMode() {
    constexpr auto kIndicator = "Вст"_cp;
    line_.InsertMode = !line_.InsertMode;
    // The indicator lies on the frame's bottom edge, just below the last text row, so switching it
    // off means painting edge characters over it.
    const std::string edge(kIndicator.size(), window_.Frame.bottom);
    console_.screen.PutText({window_.Left + window_.Width - 5, window_.Top + window_.Height},
                            line_.InsertMode ? std::string(kIndicator) : edge, window_.WindowAttr);
    if (!line_.InsertMode) console_.voice.SayMessage("заме+на"_cp);
  }

  void SayLines() {
    SayQuestionLines(console_, prompt_, ReadBackForm(line_.Text()));
    console_.keys.FlushKeys();
  }

  void SayField() { SayAllSymbols(console_.voice, base::TrimRight(line_.Field())); }
  void SayNoHelp() { console_.voice.SayMessage("Извините, но здесь подсказки нет"_cp); }

  void SayAndFlush(std::string_view text) {
    console_.voice.SayMessage(text);
    console_.keys.FlushKeys();
  }

  // Only the field's line scrolls.
  void Paint() {
    window_.ScrollColumn = ScrolledTo(line_.Cursor(), window_.ScrollColumn, window_.Width);
    PaintRow(console_.screen, window_, kPromptRow, prompt_, 0, {.plain = window_.WindowAttr});
    PaintRow(console_.screen, window_, kFieldRow, line_.Text(), window_.ScrollColumn,
             {window_.WindowAttr, window_.CursorAttr, line_.First(), line_.Last()});
  }

  platform::Position CursorCell() const { return window_.CellOf(line_.Cursor(), kFieldRow); }

  Console console_;
  std::string prompt_;
  FieldLine line_;
  LineEditor editor_;
  std::string& history_;
  int entry_ = 0;  // The history entry that the field came from, or 0.
  ListWindow window_;
  windows::ScopedWindow open_;
};

}  // namespace

InputAnswer InputDialog(const Console& console, const InputQuestion& question,
                        std::string& history) {
  // With the echo off, LineEditor::Type speaks typed characters through SayCharName. The old
  // setting comes back on return.
  const base::ScopedValue by_name(console.voice.Settings().EchoTyping, false);
  return InputBox(console, question, history).Run();
}

}  // namespace filemanager
