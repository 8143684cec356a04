/*
 * Runs an input field: EditLine reads the keys, returns on an ending key and passes the others to
 * LineEditor, which looks for a command in its table or else inserts the character. The caller's
 * string is changed in place, so the edits remain whichever key ends the run. The caret stays
 * between 0 and the length of the text, and Draw scrolls the field to follow it.
 */
#include "viewer/ui/edit_line.h"

namespace viewer {
namespace {

class LineEditor {
 public:
  LineEditor(const Ui& ui, const Field& field, std::string& text)
      : ui_(ui), field_(field), text_(text), caret_(text.size()) {}

  void Draw() {
    const std::size_t width = field_.width;
    // The first character shown lies at most width before the caret and not behind it. With width
    // 10 and the caret at 15, 0 becomes 5; if the caret then goes to 3, 5 becomes 3.
    first_shown_ = std::clamp(first_shown_, caret_ - std::min(caret_, width), caret_);
    ui_.display.WriteField(field_.at, std::string_view(text_).substr(first_shown_), field_.width,
                           ui_.display.Colours().Text);
    ui_.display.MoveCursor(
        {field_.at.column + static_cast<int>(caret_ - first_shown_), field_.at.row});
  }

  void Handle(const KeyEvent& event) {
    static constexpr struct {
      Key key;
      Held held;
      void (LineEditor::*command)();
    } kKeys[] = {
        {Key::kBackspace, Held::kAnything, &LineEditor::DeleteBefore},
        {Key::kDel, Held::kAnything, &LineEditor::DeleteUnder},
        {Key::kLeft, Held::kAnything, &LineEditor::Left},
        {Key::kRight, Held::kAnything, &LineEditor::Right},
        {Key::kHome, Held::kAnything, &LineEditor::Home},
        {Key::kEnd, Held::kAnything, &LineEditor::End},
        {Ctrl('Y'), Held::kCtrl, &LineEditor::Erase},
        {Ctrl('L'), Held::kAnything, &LineEditor::SayBefore},
        {Ctrl('R'), Held::kAnything, &LineEditor::SayAfter},
        {Ctrl('S'), Held::kAnything, &LineEditor::SayAll},
    };
    // Commands are looked up first, so their keys do not end up in the text.
    if (const auto* row = FindRow(kKeys, event)) return (this->*row->command)();
    const char character = platform::CharacterOf(event.key);
    // Codes below the blank, and characters for which there is no room left, are dropped silently.
    if (character < ' ' || text_.size() >= field_.max_length) return;
    if (event.Is(Key::kSpace, Held::kAlt)) return SayAll();
    text_.insert(caret_++, 1, character);
    Echo(character);
  }

 private:
  bool AtEnd() const { return caret_ == text_.size(); }

  void Echo(char character) {
    // Drawn before speaking, so the screen already shows the change that is heard.
    Draw();
    ui_.voice.SayChar(character);
  }

  // Behind the last character there is nothing to read, so a blank is spoken there.
  void SayUnderCaret() { Echo(AtEnd() ? ' ' : text_[caret_]); }

  void DeleteBefore() {
    if (caret_ == 0) return ui_.SignalEdge();
    // Kept for Echo, because the erase takes it out of the text.
    const char deleted = text_[--caret_];
    text_.erase(caret_, 1);
    Echo(deleted);
  }

  void DeleteUnder() {
    if (AtEnd()) return ui_.SignalEdge();
    text_.erase(caret_, 1);
    // After the erase the next character stands under the caret: deleting the "b" of "abc" says
    // "c".
    text_.empty() ? ui_.SignalEdge() : SayUnderCaret();
  }

  void Left() {
    if (caret_ == 0) {
      ui_.SignalEdge();
    } else {
      --caret_;
    }
    // At the start of the text the character is said even though the caret has not moved; Right at
    // the end gives the signal alone.
    if (!text_.empty()) SayUnderCaret();
  }

  void Right() {
    if (AtEnd()) return ui_.SignalEdge();
    ++caret_;
    SayUnderCaret();
  }

  void Home() {
    caret_ = 0;
    text_.empty() ? ui_.sounds.Tone(3000, 100ms) : SayUnderCaret();
  }

  void End() {
    caret_ = text_.size();
    text_.empty() ? ui_.SignalEdge() : SayUnderCaret();
  }

  void Erase() {
    text_.clear();
    caret_ = 0;
    ui_.voice.Say("удалено+."_cp);
  }

  void SayBefore() {
    if (caret_ > 0) ui_.voice.Say(text_.substr(0, caret_));
  }

  void SayAfter() {
    if (!AtEnd()) ui_.voice.Say(text_.substr(caret_));
  }

  void SayAll() { ui_.voice.Say(text_); }

  const Ui& ui_;
  const Field& field_;
  std::string& text_;
  std::size_t caret_;  // The number of characters before it.
  std::size_t first_shown_ = 0;
};

}  // namespace

Key EditLine(const WidgetKit& kit, const Field& field, std::string& text, const RunKeys& keys) {
  LineEditor editor(kit, field, text);
  kit.display.ShowCursor(true);
  for (;;) {
    editor.Draw();
    const KeyEvent event = kit.ReadKey(keys.help);
    // Tested before Handle, so an ending key does not edit even if the command table lists it.
    if (Ends(keys.ending, event.key)) return event.key;
    editor.Handle(event);
  }
}

}  // namespace viewer
