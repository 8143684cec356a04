// Copying the content of files.
#pragma once

#include <functional>
#include <string_view>

#include "platform/api/files.h"

namespace platform {

// Called after each block of a long job. It may throw to give the job up.
using BetweenBlocks = std::function<void()>;

DosError CopyBytes(base::ByteSource& from, base::ByteSink& to, const BetweenBlocks& between_blocks);

// After any failure an old `to` is whole. A file is not copied onto itself: kAccessDenied.
DosError CopyFile(Files& files, std::string_view from, std::string_view to, const FileStamp& stamp,
                  const BetweenBlocks& between_blocks);

}  // namespace platform
