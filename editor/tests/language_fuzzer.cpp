// Any bytes as both files of a language, and then as a text read in it.
#include <cstdint>
#include <string>

#include "editor/speech/transcription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  editor::Language language;
  language.rules.LoadRules(bytes);
  language.names.LoadKeyNames(bytes);
  editor::ReadingFlags flags;
  editor::Transcribe(bytes.substr(0, 500), language, flags);
  return 0;
}
