/*
 * Carries out one key in a LineEdit and then lets the user hear it. TypeChar sorts keys into line
 * keys, Backspace and characters; each path changes the edit first, calls show_ next and speaks or
 * plays tones last. EchoCharacter chooses between names, whole words and tones by the Echo mode,
 * which is held by reference, so a change by its owner counts from the next key.
 */
#include "editor/ui/typist.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/letters.h"

namespace editor {
namespace {

// The pitch tells the kind of character.
int EchoHertz(char c) {
  if (base::IsLatinLetter(c)) return base::IsCapitalLetter(c) ? 500 : 2000;
  // Latin letters are gone by now, so this is digits, signs and blanks. The comparisons with 0x80
  // and 0xFA need a char that is unsigned.
  if (c < 0x80) return 3000;
  if (c >= 0xFA) return 40;
  return base::IsCapitalLetter(c) ? 1000 : 4000;
}

// Gives the wished position without checking its range: Left at position 1 gives 0, and RunLineKey
// plays a tone when MoveTo refuses.
int TargetOf(const LineEdit& edit, Key key, const EditorDelimiters& delimiters) {
  if (key == Key::kHome) return 1;
  if (key == Key::kEnd) return edit.EndPosition();
  if (key == Key::kLeft) return edit.position - 1;
  if (key == Key::kRight) return edit.position + 1;
  // RunLineKey handles the deleting keys itself, so whatever is not Ctrl-Left here is Ctrl-Right.
  // With no word to go to, the position stays.
  const Seek seek = key == Ctrl(Key::kLeft) ? Seek::kPreviousOrFirst : Seek::kNextOrLast;
  const std::optional<Word> word = delimiters.WordAt(edit.text, edit.position, seek);
  return word ? word->first : edit.position;
}

}  // namespace

bool IsLineKey(Key key) {
  using enum Key;
  // Plain Backspace is missing on purpose of TypeChar's order: it has a branch of its own there.
  constexpr Key kLineKeys[] = {kHome,       kEnd,         kLeft,      kRight,        kDel,
                               Ctrl(kLeft), Ctrl(kRight), Ctrl(kDel), kCtrlBackspace};
  return std::ranges::count(kLineKeys, key) > 0;
}

bool Typist::TypeChar(LineEdit& edit, Key key) {
  if (IsLineKey(key)) {
    RunLineKey(edit, key);
  } else if (key == Key::kBackspace) {
    Backspace(edit);
  } else if (!IsExtended(key) && key != Key::kNone) {
    // Taken before Put changes the text and the position. The cursor may stand beyond the end:
    // "ab" with position 5 gives "ab" and two blanks.
    const std::string before =
        base::PadRight(edit.text, edit.position).substr(0, edit.position - 1);
    const bool put = edit.Put(CharacterOf(key));
    show_(edit);
    // A character is echoed even when the line has refused it; the tone and the message follow.
    EchoCharacter(CharacterOf(key), before);
    if (put) return true;
    console_.tones.PlayTone({700, 100ms});
    console_.speech.SendSpeech("си+мвол игнори+руется"_cp);
  }
  return false;
}

void Typist::Backspace(LineEdit& edit) {
  const std::optional<char> removed = edit.Backspace();
  show_(edit);
  // With kLetters the name of the removed character is enough; the other modes echo the key itself
  // first.
  if (echo_.mode != EchoMode::kLetters) EchoCharacter(CharacterOf(Key::kBackspace), {});
  if (removed) console_.speech.SayCharName(*removed);
}

void Typist::RunLineKey(LineEdit& edit, Key key) {
  // The hyphen counts as a delimiter here, so word moves and deletions take "north-west" in two
  // steps.
  const EditorDelimiters delimiters = console_.delimiters.With('-');
  if (key == Key::kDel) {
    const bool deleted = edit.Delete();
    show_(edit);
    if (!deleted) console_.tones.PlayTone({900, 100ms});
  } else if (key == Ctrl(Key::kDel) || key == kCtrlBackspace) {
    const std::string removed = key == kCtrlBackspace ? edit.DeleteToWordStart(delimiters)
                                                      : edit.DeleteToWordEnd(delimiters);
    show_(edit);
    console_.speech.SayMessage("уд."_cp + removed);
  } else {
    // The cursor may be beyond the text, so the line is filled up to it before the move.
    edit.PadToCursor();
    const bool reached = edit.MoveTo(TargetOf(edit, key, delimiters));
    show_(edit);
    if (!reached) console_.tones.PlayTone({900, 50ms});
  }
  // Past the last character there is nothing to name.
  if (edit.position > Length(edit.text)) return;
  if (key == Ctrl(Key::kLeft) || key == Ctrl(Key::kRight)) return SayWordAtCursor(edit, delimiters);
  console_.speech.SayCharName(CharAt(edit.text, edit.position));
}

void Typist::EchoCharacter(char character, std::string_view before) {
  Speech& speech = console_.speech;
  if (echo_.mode == EchoMode::kLetters) {
    const bool ends_word = console_.delimiters.Has(character) || character == '-';
    // With only_words, "at" is typed in silence; the blank after it brings the word and then the
    // name of the blank.
    if (echo_.only_words && ends_word) SayFinishedWord(before);
    if (!echo_.only_words || ends_word) speech.SayCharName(character);
  } else if (echo_.mode != EchoMode::kSignals &&
             (character == ' ' || EditorPauseChars.Has(character))) {
    SayFinishedWord(before);
    if (character == ' ' && !speech.flags.NameBlanks) return console_.tones.PlayTone({3000, 20ms});
    speech.SayCharName(character);
  } else if (echo_.mode == EchoMode::kLettersAndWords) {
    speech.SayCharName(character);
  } else {
    // Reached by each character with kSignals, and with kWordsAndSignals by those that end no
    // word.
    console_.tones.PlayTone({EchoHertz(character), 20ms, 70});
  }
}

void Typist::SayFinishedWord(std::string_view before) {
  // The word is looked for at the last character before the one just typed.
  const std::optional<Word> word = console_.delimiters.WordAt(before, Length(before));
  // The old pause characters come back when this function returns, so the change covers only this
  // word.
  const base::ScopedValue signs_named(console_.speech.flags.SymbolPauseChars, kNoPauseChars);
  if (word) console_.speech.SayText(word->In(before));
}

// Of the words of one letter only the vowels can be pronounced.
void Typist::SayWordAtCursor(const LineEdit& edit, const EditorDelimiters& delimiters) {
  const char first = CharAt(edit.text, edit.position);
  const std::optional<Word> word = delimiters.WordAt(edit.text, edit.position);
  if (word && (word->In(edit.text).size() > 1 || IsCyrillicVowel(first))) {
    console_.speech.SayMessage(word->In(edit.text));
  } else {
    console_.speech.SayCharName(first);
  }
}

}  // namespace editor
