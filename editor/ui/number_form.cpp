/*
 * Shows a list of numbers as lines of a label, a field and a unit, and lets the user edit them
 * until Enter finds them all allowed. The text being edited lives in one LineEdit per line; the
 * pane's lines are only a picture of it, rebuilt by Show after each change. The cursor's line says
 * which LineEdit is current, so GoTo sets the line before it touches the edit. The numbers are
 * parsed again from the edits once Check has passed.
 */
#include "editor/ui/number_form.h"

#include <algorithm>
#include <string>

#include "base/code_page.h"
#include "editor/ui/cursor_keys.h"
#include "editor/ui/dialogs.h"
#include "editor/ui/reading.h"
#include "editor/ui/typist.h"

namespace editor {
namespace {

constexpr int kLabelWidth = 32;
constexpr int kFieldWidth = 4;
// Far more than the field's width, so a number that is too large can be typed and is refused only
// on Enter.
constexpr int kLongestEntry = 20;

// The position of what is wrong in a field; nothing when it holds a number that is allowed.
std::optional<int> NumberCheck(std::string_view text, int largest) {
  // For "12 5" the blank has index 2 in the trimmed text, and adding the column where the text
  // starts gives the blank's own position.
  const std::string_view digits = base::Trim(text);
  if (const std::size_t blank = digits.find(' '); blank != digits.npos) {
    return TextStartColumn(text) + static_cast<int>(blank);
  }
  const std::optional<int> number = base::ParseInt(digits);
  // Text that is no number, and a number above `largest`, are both reported at position 1;
  // `largest` itself is allowed.
  return number && *number <= largest ? std::nullopt : std::optional(1);
}

// Keeps a reference to the caller's fields, which must outlive the form. The typist's callback
// holds `this`, so the form has to stay where it was built.
class NumberForm {
 public:
  NumberForm(Console& console, std::string_view title, const std::vector<NumberField>& fields)
      : console_(console),
        fields_(fields),
        pane_{.text = LineStore(StoreKind::kForm), .frame = DialogFrame(title)},
        typist_(console, echo_, [this](const LineEdit&) { Show(); }) {
    pane_.frame.Left = 12;
    pane_.frame.Top = 5;
    pane_.frame.Width = 60;
    pane_.frame.Height = static_cast<int>(fields.size());
    for (const NumberField& field : fields) {
      edits_.push_back({.text = std::to_string(field.value),
                        .field_length = kLongestEntry,
                        .room = kLongestEntry,
                        .allowed = base::CharSet::Range('0', '9')});
      pane_.text.AppendLine({});
      // Show draws the cursor's line from the edit of the same index, so both must exist and the
      // cursor must be there first.
      pane_.text.cursor.line = pane_.text.Count();
      Show();
    }
    // This reads the first edit, so the form needs at least one field.
    GoTo(1, 1);
  }

  std::optional<std::vector<int>> Run() {
    const OpenPane open(console_.display, pane_);
    // Starting from kNone makes the loop read a key before the first Check; a failed Check keeps
    // it going.
    for (Key key = Key::kNone; key != Key::kEnter || !Check();) {
      key = console_.input.WaitForKey();
      if (key == Key::kEsc) return std::nullopt;
      if (key != Key::kEnter) Handle(key);
    }
    std::vector<int> values;
    // Each result can be dereferenced because Check has just parsed the same texts.
    for (const LineEdit& edit : edits_) values.push_back(*base::ParseInt(base::Trim(edit.text)));
    return values;
  }

 private:
  LineEdit& Edit() { return edits_[pane_.text.cursor.line - 1]; }

  void Handle(Key key) {
    LineStore& text = pane_.text;
    if (key == Key::kF1) {
      SayNoHint(console_);
    } else if (key == Key::kF5) {
      console_.speech.SayMessage(text.CursorText());
    } else if (key == Key::kIns) {
      text.insert = !text.insert;
      console_.display.ShowInsertMode(pane_, text.insert);
    } else if (key == Ctrl('Y')) {
      Edit().text.clear();
      GoTo(text.cursor.line, 1);
      console_.speech.SendSpeech("Поле очищено"_cp);
    } else if (IsLineKey(key) || CharacterOf(key) >= CharacterOf(Key::kBackspace)) {
      Type(key);
    } else {
      LeaveField(key);
    }
  }

  void Type(Key key) {
    // The pane holds the one insert mode for all fields, and each edit takes it over when a key is
    // typed into it.
    Edit().insert = pane_.text.insert;
    // The typist has called Show by now, so the column is already that of the cursor after the
    // character.
    if (typist_.TypeChar(Edit(), key) && pane_.text.cursor.column > pane_.text.format.line_length) {
      console_.tones.PlayTone({800, 200ms});
    }
  }

  void LeaveField(Key key) {
    // Alt-F5 reads the line from its label on; other keys start from the first digit, in column
    // 33.
    pane_.text.cursor.column = key == Alt(Key::kF5) ? 1 : kLabelWidth + 1;
    if (key == Alt(Key::kF5)) {
      ReadOn(console_, pane_);
    } else if (!CursorKeys(console_, pane_).LeaveLine(key)) {
      // The line was not left, so Show takes the column back from the edit, whose position has not
      // changed.
      return Show();
    }
    // Reading may have ended on another line, so the edit of that line gets the cursor.
    GoTo(pane_.text.cursor.line, 1);
  }

  bool Check() {
    for (int line = 1; line <= pane_.text.Count(); ++line) {
      const auto wrong = NumberCheck(edits_[line - 1].text, fields_[line - 1].largest);
      if (!wrong) continue;
      // Only the first wrong field is reported, and the cursor is on it before the voice starts.
      GoTo(line, *wrong);
      console_.tones.PlayTone({700, 100ms});
      console_.speech.SendSpeech("Недопусти+мое сло+во"_cp);
      console_.speech.Pause(100ms);
      console_.speech.SendSpeech("Курсо+р устано+влен на оши+бочный си+мвол"_cp);
      return false;
    }
    return true;
  }

  void GoTo(int line, int position) {
    pane_.text.cursor.line = line;
    Edit().position = position;
    Show();
  }

  void Show() {
    const int line = pane_.text.cursor.line;
    const NumberField& field = fields_[line - 1];
    // With "15" and position 2 the field is "15" and two blanks, the mark covers columns 33 to 36
    // and the cursor stands in column 34.
    const std::string digits = base::PadRight(Edit().text, kFieldWidth);
    pane_.text.SetText(
        line, (base::PadRight(field.label, kLabelWidth) + digits + ' ').append(field.unit));
    pane_.text.SetMark(line, {kLabelWidth + 1, kLabelWidth + Length(digits)});
    pane_.text.cursor.column = kLabelWidth + Edit().position;
    console_.display.RedrawWindow(pane_);
  }

  Console& console_;
  const std::vector<NumberField>& fields_;
  Pane pane_;
  // Declared before typist_, which keeps a reference to it.
  const Echo echo_;
  Typist typist_;
  std::vector<LineEdit> edits_;
};

}  // namespace

std::optional<std::vector<int>> EditForm(Console& console, std::string_view title,
                                         const std::vector<NumberField>& fields) {
  return NumberForm(console, title, fields).Run();
}

}  // namespace editor
