// Any bytes give the same number of events whether they arrive together or one by one.
#include <cstdint>
#include <cstdlib>

#include "platform/host/terminal/input_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::InputDecoder together, apart;
  std::size_t events = together.Feed(bytes).size();
  for (const char& byte : bytes) events -= apart.Feed({&byte, 1}).size();
  if (events != 0 || together.GiveUp().size() != apart.GiveUp().size()) std::abort();
  return 0;
}
