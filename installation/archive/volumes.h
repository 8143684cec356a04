// An archive in volumes is the ordinary file cut into numbered parts: ARC.ZIP becomes ARC.001,
// ARC.002 and so on, which `cat` joins again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installation/jobs/dialogue.h"
#include "platform/api/files.h"

namespace installation {

struct Part {
  std::string path;
  std::int64_t size = 0;
};
using Parts = std::vector<Part>;

// The first is 1.
std::string VolumePath(std::string_view archive, int number);
// Nothing unless the extension is one that a volume has.
std::optional<int> VolumeNumber(std::string_view path);
// Those that exist, from the first up to a missing or a short one.
Parts VolumesOf(platform::Files& files, std::string_view archive);

// The archive is deleted only when all its volumes are written, so one of the two is always whole.
// Of the files that have the names of volumes, only the `old_volumes` may be replaced.
DosError CutIntoVolumes(platform::Files& files, const std::string& archive,
                        std::int64_t volume_size, const Parts& old_volumes,
                        const platform::BetweenBlocks& between_blocks);

// Reads the parts as one file.
class JoinedParts final : public base::ByteSource {
 public:
  JoinedParts(platform::Files& files, Parts parts) : files_(files), parts_(std::move(parts)) {}

  // Stops short at the end of a part.
  Result<std::size_t> Read(std::span<char> buffer) override;
  void Seek(std::int64_t position) { position_ = position; }
  std::int64_t Position() const { return position_; }
  std::int64_t Size() const;

 private:
  platform::Files& files_;
  Parts parts_;
  std::int64_t position_ = 0;
  const Part* open_part_ = nullptr;
  std::unique_ptr<platform::File> file_;
};

}  // namespace installation
