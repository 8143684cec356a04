// Any bytes may be handed to the voice: a pupil's name, a line of a dictation file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tutor/engine/speech/normaliser.h"
#include "tutor/engine/text/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (tutor::Normalise(text).size() > 255) std::abort();
  const std::string expanded = tutor::ExpandAddressMarkup(text, {}, tutor::Profile::kUkrainian);
  for (const std::string& line : tutor::SplitTextLines(expanded, tutor::Profile::kUkrainian)) {
    tutor::Normalise(tutor::RespellUkrainian(line));
  }
  return 0;
}
