// Any bytes as an archive, and as the names and links in a sound one: no crash, and nothing
// outside the current directory is touched.
#include <cstdint>
#include <cstdlib>

#include "installation/archive/jx.h"
#include "installation/archive/zip_writer.h"
#include "platform/testing/linux_tree.h"
#include "platform/testing/test_machine.h"

namespace {

using installation::ZipEntry;

// Few and dangerous names, so that entries meet each other.
std::string ArchiveSteeredBy(std::string_view bytes) {
  constexpr std::string_view kSteps[] = {"a", "a/", "b/", "../", "/", "..\\", "victim", "./"};
  base::StringSink zip;
  installation::ZipWriter writer(zip);
  for (; bytes.size() >= 3; bytes.remove_prefix(3)) {
    const auto path = [&](char byte) {
      return std::string(kSteps[byte % 8]) += kSteps[byte / 8 % 8];
    };
    base::StringSource content("x");
    std::ignore = writer.Add({.kind = static_cast<ZipEntry::Kind>(bytes[0] % 3),
                              .path = path(bytes[1]),
                              .stamp = {.permissions = 0644},
                              .size = 1,
                              .link_text = path(bytes[2])},
                             content, [] {});
  }
  std::ignore = writer.Finish();
  return zip.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::testing;
  static TestMachine machine;
  machine.Install("JX", installation::JxMain);
  machine.Install("Dulmar0", [](const platform::Services&) { return 0; });  // Always "replace".

  const std::string bytes(data, data + size);
  const LinuxTree outside = {{"victim", "safe"},
                             {"raw", "PK" + bytes},
                             {"steered", ArchiveSteeredBy(bytes.substr(0, 30))}};
  const std::filesystem::path root = machine.Disk().Root();
  WriteTree(root, outside);
  for (const char* line : {"MD \\OUT", "CD \\OUT", "JX - X \\RAW", "JX - X \\STEERED", "CD \\"}) {
    machine.Run(line);
  }
  std::filesystem::remove_all(root / "OUT");
  if (ReadTree(root) != outside) std::abort();
  return 0;
}
