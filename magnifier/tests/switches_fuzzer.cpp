// Any bytes as switches and as a keys file; whatever layout comes of them must be drawable.
#include "magnifier/drawing/painter.h"
#include "magnifier/start/keys_file.h"
#include "magnifier/start/parameters.h"
#include "platform/testing/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace magnifier;
  static platform::testing::TestMachine machine;
  const std::string bytes(data, data + size);
  Settings settings;
  Layout layout;
  LoadKeysFile(bytes, settings.hot_keys);
  ParameterReport(ParseParameters(bytes, machine.View().files, settings, layout));
  if (layout != Layout{})
    PaintScene({.layout = layout, .look = settings.look, .overlay = ScrollBars{}});
  return 0;
}
