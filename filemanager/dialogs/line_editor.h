// The editing keys of an input field, and what each of them says.
#pragma once

#include <optional>

#include "filemanager/dialogs/field_line.h"
#include "filemanager/words/find_word.h"
#include "platform/api/key.h"
#include "speech/engine.h"

namespace filemanager {

class LineEditor {
 public:
  LineEditor(FieldLine& line, speech::Engine& voice) : line_(line), voice_(voice) {}

  void EditLineKey(platform::Key key);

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
};

}  // namespace filemanager
