// Reads lines aloud in small steps, so that a key can stop it: Latin text word by word, Cyrillic
// text from one punctuation mark to the next.
#pragma once

#include <string>
#include <string_view>

#include "editor/speech/speech.h"
#include "platform/api/keyboard.h"

namespace editor {

class PhraseReader {
 public:
  PhraseReader(Speech& speech, const platform::Keyboard& keyboard)
      : speech_(speech), keyboard_(keyboard) {}

  // Reads from `column` until the line is used up or a key waits, and moves `column` past what it
  // took. An unfinished phrase is kept for the next line, unless `ends_phrase`.
  void ReadWords(std::string_view line, int& column, bool ends_phrase);

 private:
  // Moves the next phrase into `pending_`. False when the line ends before the phrase does.
  bool TakePhrase(std::string_view line, std::size_t& at, bool& latin);
  bool CapitalStartsAt(std::string_view line, std::size_t at) const;

  Speech& speech_;
  const platform::Keyboard& keyboard_;
  std::string pending_;
};

}  // namespace editor
