// Any bytes as a text to be spoken, with the reading flags that the first byte chooses.
#include <cstdint>
#include <string>

#include "editor/speech/transcription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  editor::Language language;
  language.rules.LoadRules("sh = s\nx = *\n1.2 = ;\n");
  editor::ReadingFlags flags{.NameBlanks = bool(data[0] & 1), .SecondLanguage = bool(data[0] & 2)};
  if (data[0] & 4) flags.ActivePauseChars = editor::EditorPauseChars;
  if (data[0] & 8) flags.SymbolPauseChars = editor::kNoPauseChars;
  editor::Transcribe(std::string(data + 1, data + size), language, flags);
  return 0;
}
