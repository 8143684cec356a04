// One member of a ZIP archive.
#pragma once

#include <cstdint>
#include <string>

#include "platform/api/files.h"

namespace installation {

struct ZipEntry {
  enum class Kind { kFile, kDirectory, kLink };

  Kind kind = Kind::kFile;
  std::string path;  // UTF-8 with "/" between the names and none at the end. Not to be trusted.
  platform::FileStamp stamp;
  std::int64_t size = 0;
  std::string link_text;
};

bool IsUtf8(std::string_view bytes);

// libarchive takes the character set of names from the locale.
void UseUtf8Names();

}  // namespace installation
