// Any bytes as a batch file: no crash, and nothing outside the drive is touched.
#include <cstdint>
#include <cstdlib>

#include "platform/api/machine_closing.h"
#include "platform/machine/drives/dos_files.h"
#include "platform/machine/interpreter/interpreter.h"
#include "platform/testing/linux_tree.h"
#include "platform/testing/scratch_folder.h"

namespace {

class ImpatientHost final : public platform::InterpreterHost {
 public:
  std::optional<int> Launch(std::string_view, std::string_view tail) override {
    return tail.size() % 256;
  }
  void ClearScreen() override {}
  void Alert(std::string_view) override {}
  void Breathe() override {
    if (++breaths_ > 300) throw platform::MachineClosing();
  }

 private:
  int breaths_ = 0;
};

// Random bytes seldom spell a command, so some of them stand for one.
std::string BatchFrom(std::string_view bytes) {
  constexpr std::string_view kWords[] = {
      "\nIF ",  "\nCALL ", "\nGOTO ", "\nSET ", "\nECHO ", "\nCD ", "\nMD ",       "\nRD ",
      "\nDEL ", "\nREN ",  "\nCOPY ", "\nDIR ", "\nTYPE ", "NOT ",  "ERRORLEVEL ", "EXIST ",
      "*.* ",   "..\\",    "F.BAT ",  "P ",     "SUB\\",   "C:",    "\n:",         "==",
  };
  std::string text = "\n";  // WriteTree would take a text that begins with "-> " for a link.
  for (const char byte : bytes) {
    if (byte >= 0x80 && byte < 0x80 + 2 * std::size(kWords)) {
      text += kWords[byte % std::size(kWords)];
    } else {
      text += byte;
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  const testing::ScratchFolder folder;
  const testing::LinuxTree outside = {{"outside", "untouched"}};
  testing::WriteTree(folder.Path(), outside);
  const std::filesystem::path drive = folder.Subfolder("c");
  testing::WriteTree(drive, {{"F.BAT", BatchFrom({reinterpret_cast<const char*>(data), size})},
                             {"P.EXE", ProgramMarker("P")},
                             {"sub/a b", "text"}});

  CurrentDirectories current;
  DosFiles files({{'C', drive}}, current);
  base::StringSource input("");
  base::StringSink output;
  StandardStreams streams = {&input, &output};
  ImpatientHost host;
  try {
    Interpreter(files, streams, host).RunLine("F one two");
  } catch (const MachineClosing&) {
    // A batch may well loop for ever.
  }

  std::filesystem::remove_all(drive);
  if (streams.output != &output || testing::ReadTree(folder.Path()) != outside) std::abort();
  return 0;
}
