/*
 * Turns a key into a change of the FieldLine and a spoken answer. EditLineKey tries the moves
 * first, which work on the whole line, then deletions and characters, which need the cursor inside
 * the field. FieldLine reports what it could not do, and the methods here choose the tone or the
 * words from that. CheckEntry tests the whole line, when the user wants to enter it.
 */
#include "filemanager/dialogs/line_editor.h"

#include <cstdlib>

#include "base/scoped_value.h"
#include "filemanager/lists/line_buffer.h"
#include "filemanager/lists/signals.h"
#include "speech/input.h"
#include "speech/phrases.h"

namespace filemanager {

using platform::Key;
using words::Seek;

void LineEditor::EditLineKey(Key key) {
  static constexpr platform::Binding<LineEditor> kMoves[] = {
      {Key::kLeft, &LineEditor::Left},
      {Key::kRight, &LineEditor::Right},
      {Key::kHome, &LineEditor::Home},
      {Key::kEnd, &LineEditor::End},
      {Ctrl(Key::kLeft), &LineEditor::PreviousWord},
      {Ctrl(Key::kRight), &LineEditor::NextWord},
  };
  static constexpr platform::Binding<LineEditor> kDeletions[] = {
      {Key::kBackspace, &LineEditor::Backspace},
      {Key::kDel, &LineEditor::Delete},
      {platform::Ctrl('W'), &LineEditor::DeleteWord},
      {speech::kShiftDel, &LineEditor::DeleteToEnd},
      {speech::kShiftBackspace, &LineEditor::DeleteToStart},
  };

  if (const auto* move = FindBinding(kMoves, key)) return (this->*move->command)();
  const auto* deletion = FindBinding(kDeletions, key);
  const bool is_character = CharacterOf(key) != 0;
  if (!deletion && !is_character) return SayCharacter();

  // Outside the field the line stays unchanged. Inside it, deletions are tested before typing, so
  // a deletion key that also has a character code is not typed.
  if (!line_.InField()) {
    voice_.PlayTone(kOutsideFieldTone);
    if (!is_character) SayCharacter();
  } else if (deletion) {
    (this->*deletion->command)();
  } else {
    Type(CharacterOf(key));
  }
}

bool LineEditor::CheckEntry() {
  constexpr auto kPauseInRefusal = 100ms;
  const std::optional<int> wrong_column = rules_.EntryCheck(line_.Text());
  if (!wrong_column) return true;
  line_.MoveTo(*wrong_column);
  voice_.PlayTone(kRefusedCharacterTone);
  voice_.SayMessage("Недопусти+мое сло+во"_cp);
  keys_.Pause(kPauseInRefusal);
  voice_.SayMessage("Курсо+р устано+влен на оши+бочный си+мвол"_cp);
  return false;
}

void LineEditor::Type(char character) {
  // The character is spoken before it is tested, so a refused one is heard first and the refusal
  // after it. Enter is not inserted but runs the check. A character outside AllowedChars never
  // reaches the line, as the second test is then skipped.
  voice_.Settings().EchoTyping ? EchoChar(voice_, character) : voice_.SayCharName(character);
  if (character == CharacterOf(Key::kEnter)) {
    CheckEntry();
  } else if (!rules_.AllowedChars.Has(character) || !line_.Type(character)) {
    RefuseCharacter();
  }
}

void LineEditor::Backspace() {
  const std::optional<char> erased = line_.Backspace();
  if (!erased) return RefuseCharacter();
  EchoChar(voice_, *erased);
}

void LineEditor::Delete() {
  if (!line_.Delete()) voice_.PlayTone(kOutsideFieldTone);
  // After a deletion in insert mode this is the character that moved up into the gap, otherwise
  // the blank left behind.
  SayCharacter();
}

void LineEditor::DeleteWord() {
  const std::optional<std::string> word = line_.DeleteWord();
  if (!word) return voice_.SayMessage("Курсо+р не ука+зывает на сло+во!"_cp);
  voice_.SayMessage("Стёр сло+во"_cp);
  ReadByWordsAllSymbols(voice_, *word);
}

void LineEditor::DeleteToEnd() {
  line_.DeleteToEnd();
  voice_.SayMessage("Стё+рто до конца+"_cp);
  SayCharacter();
}

void LineEditor::DeleteToStart() {
  if (line_.Cursor() > line_.First()) {
    line_.DeleteToStart();
    voice_.SayMessage("стё+рто нача+ло"_cp);
  }
  SayCharacter();
}

void LineEditor::RefuseCharacter() {
  voice_.PlayTone(kRefusedCharacterTone);
  voice_.SayMessage("си+мвол игнори+руется"_cp);
}

// This is column 1 of the line, not of the field: if the field starts at column 10, the cursor is
// now outside it and typing gives only the tone.
void LineEditor::Home() { MoveTo(1, FindWord(Seek::kFirst)); }

void LineEditor::End() { MoveTo(ColumnAfterText(line_.Text()), FindWord(Seek::kLast)); }

void LineEditor::PreviousWord() {
  const auto word = FindWord(Seek::kPreviousOrFirst);
  // The search falls back to the first word, so a word that starts at the cursor means there is no
  // earlier one.
  if (word && word->first != line_.Cursor()) return MoveTo(word->first, word);
  voice_.PlayTone(kLineEndTone);
  SayCharacter();
}

void LineEditor::NextWord() {
  const auto word = FindWord(Seek::kNextOrLast);
  if (word && word->first != line_.Cursor()) return MoveTo(word->first, word);
  voice_.PlayTone(kLineEndTone);
  MoveTo(ColumnAfterText(line_.Text()), word);
}

void LineEditor::MoveTo(int column, std::optional<words::Word> word) {
  const int from = line_.Cursor();
  if (!line_.MoveTo(column)) voice_.PlayTone(kLineEndTone);
  // The distance counts from the column really reached. From 5 to 6 the character is named, even
  // after a word key; from 5 to 9 the word is spoken.
  if (!word || std::abs(line_.Cursor() - from) <= 1) return SayCharacter();
  const base::ScopedValue signs_named(voice_.Settings().PauseChars, base::CharSet(" "));
  voice_.SayMessage(word->In(line_.Text()));
}

std::optional<words::Word> LineEditor::FindWord(Seek seek) const {
  // The cursor may stand on the blank after the line.
  return words::FindWord(line_.Text() + ' ', line_.Cursor(), seek, words::kWordBreakChars);
}

void LineEditor::SayCharacter() { EchoChar(voice_, line_.UnderCursor()); }

}  // namespace filemanager
