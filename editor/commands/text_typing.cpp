/*
 * Turns keys into changes of one window's text. TypeInText sorts the keys; characters and line
 * keys go through Type, which loads the cursor's line and hands it to the typist, whose callback
 * commits the line and redraws. Breaking, joining and deleting lines bypass the typist and change
 * the line store directly, so they redraw on their own. The insert flag, kept in the text, decides
 * whether lines are really split and joined.
 */
#include "editor/commands/text_typing.h"

#include <algorithm>

#include "editor/ui/cursor_keys.h"

namespace editor {
namespace {

constexpr std::string_view kSentenceEnds = ".!?:;";
constexpr std::string_view kWrapCharacters = " %)*/>]}";
// A line this long is nearly too long to type into, whatever the line length.
constexpr int kNearlyFullLine = kFieldLength - 12;
constexpr Signal kNewLineSignal{350, 70ms, 60};
constexpr Signal kJoinSignal{300, 100ms, 60};

}  // namespace

TextTyping::TextTyping(Console& console, const Echo& echo, TextWindow& window)
    : console_(console),
      window_(window),
      text_(window.text),
      typist_(console, echo, [this](const LineEdit& edit) {
        CommitEditLine(text_, edit);
        Redraw();
      }) {}

void TextTyping::TypeInText(Key key) {
  if (key == Key::kEnter) return Enter();
  if (key == Key::kBackspace) return Backspace();
  if (key == Ctrl('Y')) return DeleteLine();
  if (IsLineKey(key)) {
    // Only the deleting line keys are noted as changes here; TypeCharacter, Enter, Backspace and
    // DeleteLine note their own.
    if (key == Key::kDel || key == Ctrl(Key::kDel) || key == kCtrlBackspace) text_.NoteChange();
    Type(key);
  } else if (key == Key::kIns) {
    text_.insert = !text_.insert;
    console_.display.ShowInsertMode(window_, text_.insert);
  } else if (IsExtended(key)) {
    CursorKeys(console_, window_).LeaveLine(key);
  } else if (key != Key::kEsc && key > Key::kBackspace) {
    TypeCharacter(key);
  }
}

bool TextTyping::Type(Key key) {
  LineEdit edit = LoadEditLine(text_);
  return typist_.TypeChar(edit, key);
}

void TextTyping::TypeCharacter(Key key) {
  const TextFormat& format = text_.format;
  text_.NoteChange();
  const bool may_wrap = Type(key) && format.word_wrap;
  // With a paragraph indent set, a sentence mark breaks the line at once and skips the long-line
  // test.
  if (may_wrap && format.paragraph_indent > 0 && base::Contains(kSentenceEnds, CharacterOf(key))) {
    if (BreakLine()) TypeIndent(format.paragraph_indent);
    return;
  }
  // The warning stands first so that it sounds for an overlong line even when the key is no place
  // to wrap.
  if (WarnOfLongLine() && may_wrap && base::Contains(kWrapCharacters, CharacterOf(key)) &&
      BreakLine()) {
    console_.tones.PlayTone({kNewLineSignal.hertz, kNewLineSignal.duration});
    TypeIndent(format.wrap_indent);
  }
}

bool TextTyping::WarnOfLongLine() {
  // Columns count from 1: with a line length of 60 the tone starts at column 61, once 60
  // characters stand before the cursor.
  const bool too_long = text_.cursor.column > text_.format.line_length ||
                        Length(text_.CursorText()) > kNearlyFullLine;
  if (too_long) console_.tones.PlayTone({700, 20ms});
  return too_long;
}

// In overwrite mode the blanks would wipe out the start of the next line.
void TextTyping::TypeIndent(int blanks) {
  for (int i = 0; text_.insert && i < blanks && Type(Key::kSpace); ++i) continue;
}

// Overwrite mode only goes on to the next line. False when there is no line to go to.
bool TextTyping::BreakLine() {
  if (text_.insert ? !text_.SplitLine() : text_.cursor.line >= text_.Count()) {
    console_.tones.PlayTone({700, 300ms});
    return false;
  }
  if (!text_.insert) text_.cursor = {text_.cursor.line + 1, 1};
  Redraw();
  return true;
}

void TextTyping::Enter() {
  text_.NoteChange();
  if (!text_.insert) text_.cursor.column = 1;
  const bool broken = BreakLine();
  // What was typed ahead was meant for a new line.
  if (!broken) console_.input.DropWaitingKeys();
  console_.tones.PlayTone(kNewLineSignal);
  console_.speech.Pause(170ms);
  console_.tones.PlayTone(kNewLineSignal);
  if (broken && text_.format.word_wrap) TypeIndent(text_.format.paragraph_threshold);
}

// Just after a paragraph's indent it takes the whole indent away.
void TextTyping::Backspace() {
  text_.NoteChange();
  const int before = text_.cursor.column - 1;
  if (before == 0) return JoinLines();
  // With a threshold of 5, the cursor in column 6 and five blanks before it, one press deletes all
  // five.
  if (!text_.format.word_wrap || before != text_.format.paragraph_threshold ||
      !IsBlank(text_.CursorText().substr(0, before))) {
    Type(Key::kBackspace);
    WarnOfLongLine();
    return;
  }
  for (int i = 0; i < before; ++i) Type(Key::kBackspace);
  console_.tones.Repeat(kJoinSignal, 1, 150ms);
  // A held key stops here instead of going on to join the line with the one above.
  console_.input.DropRepeatsOf(Key::kBackspace);
}

void TextTyping::JoinLines() {
  if (text_.insert && !text_.JoinWithPrevious()) console_.tones.PlayTone({500, 200ms});
  Redraw();
  console_.tones.Repeat(kJoinSignal, 2, 150ms);
  console_.input.DropRepeatsOf(Key::kBackspace);
}

void TextTyping::DeleteLine() {
  text_.NoteChange();
  text_.DeleteLines(text_.cursor.line, 1);
  // The line that moves up may be shorter: from column 40 onto a line of 12 characters the cursor
  // goes to 13.
  text_.cursor.column = std::min(text_.cursor.column, Length(text_.CursorText()) + 1);
  Redraw();
  console_.speech.SendSpeech("Строка удалена"_cp);
}

}  // namespace editor
