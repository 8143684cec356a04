// Whatever reaches the driver, espeak-ng gets short phrases with no markup but our own.
#include <cstdint>
#include <cstdlib>

#include "platform/host/audio/phrases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& phrase : platform::PhrasesOf({reinterpret_cast<const char*>(data), size})) {
    if (phrase.input.size() > 255 || phrase.input.find_first_of("<&\1") != std::string::npos) {
      std::abort();
    }
  }
  return 0;
}
