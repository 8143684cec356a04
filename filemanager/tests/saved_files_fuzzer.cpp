// Any bytes as a state record and as a mark file: what is taken from them can be saved and read
// again unchanged, and no mark can escape its batch line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "filemanager/state/manager_state.h"
#include "filemanager/state/mark_list.h"

namespace filemanager {
namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void TryState(std::string_view record) {
  if (const auto state = DecodeState(record)) Require(DecodeState(EncodeState(*state)) == state);
}

void TryMarks(std::string_view text) {
  MarkList marks;
  marks.AddText(text);
  for (const std::string& path : marks.Paths()) {
    Require(path.size() > 3 && path.substr(1, 2) == ":\\");
    Require(path.find_first_of(" \t\r\n<>|%") == path.npos && marks.Has(path));
  }
  MarkList again;
  again.AddText(marks.Text());
  Require(again.Paths() == marks.Paths());
}

}  // namespace
}  // namespace filemanager

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace filemanager;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TryState(bytes);
  TryMarks(bytes);
  // Beginnings that are sound take the bytes further in.
  TryState(EncodeState({}).replace(size % 64, size, bytes));
  TryMarks("\nC:\\" + bytes);
  return 0;
}
