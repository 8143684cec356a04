#include "installation/archive/zip_writer.h"

#include <archive.h>
#include <archive_entry.h>

namespace installation {
namespace {

using Header = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

Header HeaderOf(const ZipEntry& entry) {
  Header header(archive_entry_new(), archive_entry_free);
  archive_entry_set_pathname(header.get(), entry.path.c_str());
  archive_entry_set_perm(header.get(), entry.stamp.permissions);
  archive_entry_set_mtime(header.get(), entry.stamp.modified_seconds, 0);
  switch (entry.kind) {
    case ZipEntry::Kind::kFile:
      archive_entry_set_filetype(header.get(), AE_IFREG);
      archive_entry_set_size(header.get(), entry.size);
      break;
    case ZipEntry::Kind::kDirectory: archive_entry_set_filetype(header.get(), AE_IFDIR); break;
    case ZipEntry::Kind::kLink:
      archive_entry_set_filetype(header.get(), AE_IFLNK);
      archive_entry_set_symlink(header.get(), entry.link_text.c_str());
      break;
  }
  return header;
}

DosError Outcome(int status) {
  return status == ARCHIVE_OK ? DosError::kNone : DosError::kWriteFault;
}

la_ssize_t WriteBlock(archive*, void* output, const void* bytes, std::size_t count) {
  const DosError error =
      static_cast<base::ByteSink*>(output)->Write({static_cast<const char*>(bytes), count});
  return Failed(error) ? ARCHIVE_FATAL : static_cast<la_ssize_t>(count);
}

}  // namespace

ZipWriter::ZipWriter(base::ByteSink& output) : archive_(archive_write_new(), archive_write_free) {
  constexpr int kBlockSize = 256 * 1024;
  UseUtf8Names();
  archive_write_set_format_zip(archive_.get());
  archive_write_set_bytes_per_block(archive_.get(), kBlockSize);
  archive_write_set_bytes_in_last_block(archive_.get(), 1);  // No padding.
  archive_write_open(archive_.get(), &output, nullptr, WriteBlock, nullptr);
}

DosError ZipWriter::Add(const ZipEntry& entry) {
  return Outcome(archive_write_header(archive_.get(), HeaderOf(entry).get()));
}

DosError ZipWriter::Add(const ZipEntry& entry, base::ByteSource& content,
                        const platform::BetweenBlocks& between_blocks) {
  DosError error = Add(entry);
  if (Failed(error) || entry.kind != ZipEntry::Kind::kFile) return error;
  bytes_due_ = entry.size;
  error = platform::CopyBytes(content, *this, between_blocks);
  return !Failed(error) && bytes_due_ != 0 ? DosError::kReadFault : error;
}

DosError ZipWriter::Finish() { return Outcome(archive_write_close(archive_.get())); }

DosError ZipWriter::Write(std::string_view bytes) {
  // libarchive would silently drop the end of a file that has grown since it was measured.
  bytes_due_ -= bytes.size();
  if (bytes_due_ < 0) return DosError::kReadFault;
  const la_ssize_t count = archive_write_data(archive_.get(), bytes.data(), bytes.size());
  return count == std::ssize(bytes) ? DosError::kNone : DosError::kWriteFault;
}

}  // namespace installation
