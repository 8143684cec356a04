/*
 * CopyFile opens both ends and lets CopyBytes move the content block by block, with a call to the
 * caller after each block.
 */
#include "platform/api/file_copy.h"

#include <string>

namespace platform {

DosError CopyBytes(base::ByteSource& from, base::ByteSink& to,
                   const BetweenBlocks& between_blocks) {
  constexpr std::size_t kBlockSize = 256 * 1024;
  std::string block(kBlockSize, '\0');
  for (;;) {
    const Result<std::size_t> count = from.Read(block);
    // One return serves both ends: a failed read gives its error, and zero bytes mean that the
    // source is finished.
    if (!count || *count == 0) return count.Error();
    if (const DosError error = to.Write({block.data(), *count}); Failed(error)) return error;
    between_blocks();
  }
}

DosError CopyFile(Files& files, std::string_view from, std::string_view to, const FileStamp& stamp,
                  const BetweenBlocks& between_blocks) {
  if (files.SameFile(from, to)) return DosError::kAccessDenied;
  const OpenFile source = files.Open(from, OpenMode::kRead);
  if (!source) return source.Error();
  const OpenFile target = files.ReplaceStamped(to, stamp);
  if (!target) return target.Error();
  const DosError error = CopyBytes(**source, **target, between_blocks);
  // Close is reached only after a full copy, because it puts the new file in place.
  return Failed(error) ? error : (*target)->Close();
}

}  // namespace platform
