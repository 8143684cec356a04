// Reads a ZIP archive, entry after entry.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "installation/archive/volumes.h"
#include "installation/archive/zip_entry.h"

struct archive;

namespace installation {

// As a source it gives the content of the current entry, and fails if its checksum is wrong.
class ZipReader final : public base::ByteSource {
 public:
  ZipReader(platform::Files& files, Parts parts);
  ZipReader(const ZipReader&) = delete;

  // Nothing at the end, or when the archive cannot be read further.
  std::optional<ZipEntry> Next();
  Result<std::size_t> Read(std::span<char> buffer) override;
  // False for what is no ZIP archive at all, and once Next has failed.
  bool Sound() const { return sound_; }

 private:
  JoinedParts source_;
  std::string block_;
  std::unique_ptr<archive, int (*)(archive*)> archive_;
  bool sound_ = false;
};

}  // namespace installation
