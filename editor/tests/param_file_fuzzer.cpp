// Any bytes as t.par. Its states must put the cursor inside the text, and survive being written.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/desk/state_string.h"
#include "editor/files/param_file.h"
#include "editor/text/blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  const ParamFile file = ParseParamFile(std::string(data, data + size));
  ParseParamFile(FormatParamFile(file));
  for (const std::string& state : file.StateSlots) {
    TextWindow window;
    window.text = LineStore(StoreKind::kText, {"one two", "", "    three"});
    RestoreWindowState(window, state);
    const Place cursor = window.text.cursor;
    if (cursor.column < 1 || cursor.column > Length(window.text.CursorText())) std::abort();
    (void)MoveBlock(window.text);
    SaveWindowSettings(SaveWindowState(window), SettingsIn(state));
  }
  return 0;
}
