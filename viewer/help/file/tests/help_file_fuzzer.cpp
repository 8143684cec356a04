// Any bytes may stand in a help file, and any numbers in its index.
#include <cstdint>
#include <cstdlib>

#include "base/record_fields.h"
#include "viewer/help/file/help_file.h"

namespace {

// Topic gives nothing for a number past the last, which ends the loop.
void ReadEveryTopic(const std::string& bytes) {
  const viewer::HelpFile help(bytes);
  for (int number = 1; const auto page = help.Topic(number); ++number) {
    if (page->lines.empty() || page->lines.size() > bytes.size()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  base::RecordWriter index;
  for (const char c : bytes.substr(0, 6)) {
    // A byte of 0 gives -2 and one of 15 gives 13, so the pairs lie before, within and past the
    // few records.
    index.Text(std::to_string(c % 16 - 2), viewer::kHelpLineLength);
  }
  index.Text("end discription", viewer::kHelpLineLength);
  ReadEveryTopic(bytes);
  // Raw bytes seldom hold the end mark, so a ready index goes in front of them.
  ReadEveryTopic(index.Record() + bytes);
  return 0;
}
