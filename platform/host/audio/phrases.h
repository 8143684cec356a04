// From the text that reaches the speech driver to what espeak-ng is given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The values are the pauses' relative lengths.
enum class Pause { kNone = 0, kComma = 2, kSentence = 5 };

// As much as is spoken in one breath.
struct Phrase {
  // UTF-8: small Russian letters, phonemes in [[ ]] and a closing mark for the intonation. Nothing
  // else of the driver's text gets here, so no text can pass for markup.
  std::string input;
  Pause pause_after = Pause::kNone;
  bool operator==(const Phrase&) const = default;
};

// Gives espeak-ng's own phonemes of a word in UTF-8.
using Dictionary = std::string (*)(const std::string& word);

// None when there is nothing to pronounce. With a dictionary to tell their stress, the words that
// espeak-ng would misread become phonemes like the marked ones.
std::vector<Phrase> PhrasesOf(std::string_view driver_text, Dictionary dictionary = nullptr);

}  // namespace platform
