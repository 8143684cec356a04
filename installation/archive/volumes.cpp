#include "installation/archive/volumes.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"

namespace installation {
namespace {

constexpr std::size_t kNumberWidth = 3;

DosError WriteVolume(platform::Files& files, platform::File& archive, const std::string& path,
                     std::int64_t volume_size) {
  std::string bytes(volume_size, '\0');
  const Result<std::size_t> count = archive.Read(bytes);
  return count ? files.Save(path, std::string_view(bytes).substr(0, *count)) : count.Error();
}

}  // namespace

std::string VolumePath(std::string_view archive, int number) {
  archive.remove_suffix(base::ExtensionOf(archive).size());
  return std::string(archive) + '.' + base::PadLeft(std::to_string(number), kNumberWidth, '0');
}

std::optional<int> VolumeNumber(std::string_view path) {
  const std::string_view digits = base::TrimLeft(base::ExtensionOf(path), ".");
  if (digits.size() != kNumberWidth || !std::ranges::all_of(digits, base::IsDigit)) return {};
  return base::ParseInt(digits);
}

Parts VolumesOf(platform::Files& files, std::string_view archive) {
  Parts volumes;
  while (volumes.empty() || volumes.back().size == volumes.front().size) {
    const std::string path = VolumePath(archive, volumes.size() + 1);
    const Result<platform::DirEntry> entry = files.Find(path);
    if (!entry || entry->IsDirectory()) break;
    volumes.push_back({path, entry->size});
  }
  return volumes;
}

DosError CutIntoVolumes(platform::Files& files, const std::string& archive,
                        std::int64_t volume_size, const Parts& old_volumes,
                        const platform::BetweenBlocks& between_blocks) {
  const platform::OpenFile whole = files.Open(archive, platform::OpenMode::kRead);
  const Result<std::int64_t> size = whole ? (*whole)->Size() : whole.Error();
  if (!size) return size.Error();
  const std::size_t count = *size <= volume_size ? 0 : (*size + volume_size - 1) / volume_size;
  for (std::size_t i = old_volumes.size(); i < count; ++i) {
    if (files.Find(VolumePath(archive, i + 1))) return DosError::kAccessDenied;
  }
  for (std::size_t i = 0; i < std::max(count, old_volumes.size()); ++i) {
    const std::string path = VolumePath(archive, i + 1);
    const DosError error =
        i < count ? WriteVolume(files, **whole, path, volume_size) : files.Delete(path);
    if (Failed(error)) return error;
    between_blocks();
  }
  return count == 0 ? DosError::kNone : files.Delete(archive);
}

Result<std::size_t> JoinedParts::Read(std::span<char> buffer) {
  std::int64_t offset = position_;
  auto part = parts_.begin();
  for (; part != parts_.end() && offset >= part->size; ++part) offset -= part->size;
  if (part == parts_.end()) return 0;
  if (open_part_ != &*part) {
    platform::OpenFile file = files_.Open(part->path, platform::OpenMode::kRead);
    if (!file) return file.Error();
    file_ = std::move(*file);
    open_part_ = &*part;
  }
  if (const DosError error = file_->Seek(offset); Failed(error)) return error;
  const Result<std::size_t> count = file_->Read(buffer);
  if (count) position_ += *count;
  return count;
}

std::int64_t JoinedParts::Size() const {
  std::int64_t size = 0;
  for (const Part& part : parts_) size += part.size;
  return size;
}

}  // namespace installation
