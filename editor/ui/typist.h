// The keys that edit within a line, with their echo.
#pragma once

#include <functional>

#include "editor/text/line_edit.h"
#include "editor/ui/console.h"

namespace editor {

// State strings hold these numbers.
enum class EchoMode { kLetters, kSignals, kLettersAndWords, kWordsAndSignals };

struct Echo {
  EchoMode mode = EchoMode::kLetters;
  bool only_words = false;  // With kLetters: nothing is said until a word ends.
};

inline constexpr Key kCtrlBackspace = Ctrl(Key::kBackspace);

// Whether the key moves or deletes within a line, as opposed to a character or a command.
bool IsLineKey(Key key);

class Typist {
 public:
  // `show` is called when the key has been carried out and before anything is said, so that
  // neither the screen nor the text waits for the voice.
  Typist(Console& console, const Echo& echo, std::function<void(const LineEdit&)> show)
      : console_(console), echo_(echo), show_(std::move(show)) {}

  // True when the key was a character and has been put into the line.
  bool TypeChar(LineEdit& edit, Key key);

 private:
  void Backspace(LineEdit& edit);
  void RunLineKey(LineEdit& edit, Key key);
  void EchoCharacter(char character, std::string_view before);
  void SayFinishedWord(std::string_view before);
  void SayWordAtCursor(const LineEdit& edit, const EditorDelimiters& delimiters);

  Console& console_;
  const Echo& echo_;
  std::function<void(const LineEdit&)> show_;
};

}  // namespace editor
