#include "installation/archive/zip_reader.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>

#include "base/code_page.h"
#include "base/text.h"

namespace installation {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// Archives from DOS and Windows hold their names in the code page.
std::string PathOf(archive_entry* header) {
  const char* name = archive_entry_pathname(header);
  const std::string_view bytes = base::TrimRight(name ? name : "", "/");
  if (IsUtf8(bytes)) return std::string(bytes);
  return base::ReplaceAll(base::ToUtf8(base::TrimRight(bytes, "\\")), "\\", "/");
}

ZipEntry EntryOf(archive_entry* header) {
  ZipEntry entry = {
      .path = PathOf(header),
      .stamp = {.modified_seconds = archive_entry_mtime(header),
                .permissions = static_cast<std::uint16_t>(archive_entry_perm(header) & 0777)},
      .size = archive_entry_size(header)};
  if (archive_entry_filetype(header) == AE_IFDIR) entry.kind = ZipEntry::Kind::kDirectory;
  if (const char* link_text = archive_entry_symlink(header)) {
    entry.kind = ZipEntry::Kind::kLink;
    entry.link_text = link_text;
  }
  return entry;
}

}  // namespace

ZipReader::ZipReader(platform::Files& files, Parts parts)
    : source_(files, std::move(parts)),
      block_(kBlockSize, '\0'),
      archive_(archive_read_new(), archive_read_free) {
  UseUtf8Names();
  // This reader goes by the archive's own directory, so it notices when the end is missing.
  archive_read_support_format_zip_seekable(archive_.get());
  archive_read_set_callback_data(archive_.get(), this);
  archive_read_set_read_callback(archive_.get(),
                                 [](archive*, void* reader, const void** bytes) -> la_ssize_t {
                                   ZipReader& self = *static_cast<ZipReader*>(reader);
                                   const Result<std::size_t> count = self.source_.Read(self.block_);
                                   *bytes = self.block_.data();
                                   return count ? static_cast<la_ssize_t>(*count) : ARCHIVE_FATAL;
                                 });
  archive_read_set_seek_callback(
      archive_.get(), [](archive*, void* reader, la_int64_t offset, int whence) -> la_int64_t {
        JoinedParts& source = static_cast<ZipReader*>(reader)->source_;
        if (whence != SEEK_SET) offset += whence == SEEK_END ? source.Size() : source.Position();
        if (offset < 0) return ARCHIVE_FATAL;
        source.Seek(offset);
        return offset;
      });
  sound_ = archive_read_open1(archive_.get()) == ARCHIVE_OK;
}

std::optional<ZipEntry> ZipReader::Next() {
  if (!sound_) return std::nullopt;
  archive_entry* header = nullptr;
  const int status = archive_read_next_header(archive_.get(), &header);
  if (status == ARCHIVE_EOF) return std::nullopt;
  sound_ = (status == ARCHIVE_OK || status == ARCHIVE_WARN) && !PathOf(header).empty();
  return sound_ ? std::optional(EntryOf(header)) : std::nullopt;
}

Result<std::size_t> ZipReader::Read(std::span<char> buffer) {
  const la_ssize_t count = archive_read_data(archive_.get(), buffer.data(), buffer.size());
  if (count < 0) return DosError::kReadFault;
  return static_cast<std::size_t>(count);
}

}  // namespace installation
