// The editing keys of an input field, and what each of them says.
#pragma once

#include <optional>

#include "base/char_set.h"
#include "filemanager/dialogs/field_line.h"
#include "filemanager/lists/console.h"
#include "filemanager/words/find_word.h"
#include "platform/api/key.h"
#include "speech/basics/entry_check.h"

namespace filemanager {

// What may be typed, and what may be entered.
struct EntryRules {
  base::CharSet AllowedChars = base::CharSet::Range(' ', 0xFF);
  speech::EntryCheck EntryCheck = speech::AcceptAnyLine;
};

class LineEditor {
 public:
  LineEditor(FieldLine& line, const Console& console, const EntryRules& rules = {})
      : line_(line), voice_(console.voice), keys_(console.keys), rules_(rules) {}

  void EditLineKey(platform::Key key);
  // False when the line is refused; the cursor is then on what is wrong, and the user is told so.
  bool CheckEntry();

 private:
  // These need the cursor inside the field.
  void Type(char character);
  void Backspace();
  void Delete();
  void DeleteWord();
  void DeleteToEnd();
  void DeleteToStart();
  void RefuseCharacter();

  void Left() { MoveTo(line_.Cursor() - 1); }
  void Right() { MoveTo(line_.Cursor() + 1); }
  void Home();
  void End();
  void PreviousWord();
  void NextWord();
  // A step names the character that it reaches, a jump the word.
  void MoveTo(int column, std::optional<words::Word> word = std::nullopt);
  std::optional<words::Word> FindWord(words::Seek seek) const;
  void SayCharacter();

  FieldLine& line_;
  speech::Engine& voice_;
  KeyReader& keys_;
  EntryRules rules_;
};

}  // namespace filemanager
