// Writes a ZIP archive, entry after entry.
#pragma once

#include <memory>

#include "installation/archive/zip_entry.h"
#include "installation/jobs/dialogue.h"

struct archive;

namespace installation {

// After any failure the output is of no use.
class ZipWriter final : private base::ByteSink {
 public:
  explicit ZipWriter(base::ByteSink& output);

  // A directory or a link.
  DosError Add(const ZipEntry& entry);
  // The content is read only for a file, and must be exactly as long as the entry says.
  DosError Add(const ZipEntry& entry, base::ByteSource& content,
               const platform::BetweenBlocks& between_blocks);
  DosError Finish();

 private:
  DosError Write(std::string_view bytes) override;

  std::unique_ptr<archive, int (*)(archive*)> archive_;
  std::int64_t bytes_due_ = 0;
};

}  // namespace installation
