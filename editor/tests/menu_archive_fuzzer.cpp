// Any bytes as the menu file, and as the parts of a page behind a sound header.
#include <cstdint>
#include <string>

#include "base/record_fields.h"
#include "editor/files/menu_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  base::RecordWriter header;
  for (const std::size_t word : {0, 1, 0, 0, 0, 0, 0, 0, 1, 2}) header.Number<std::uint16_t>(word);
  for (const std::size_t length : {size / 4, size / 64, size / 2})
    header.Number<std::uint16_t>(length);
  header.Zeros(6);

  for (const std::string& file : {bytes, header.Record() + bytes}) {
    const auto archive = editor::MenuArchive::OpenArchive(file);
    for (int page = 0; archive && page <= 31; ++page) archive->ReadPage(page);
  }
  return 0;
}
