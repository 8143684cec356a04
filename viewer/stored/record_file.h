// Files of records of one size. They are small, so they are read whole and replaced whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"

namespace viewer {

using Records = std::vector<std::string>;

// A missing file is empty. Any other failure is an error, so that nobody writes a file back
// without what it held.
base::Result<std::string> ReadStoredBytes(platform::Files& files, std::string_view path);
// The same in records; a last record that is not whole is dropped.
base::Result<Records> ReadRecords(platform::Files& files, std::string_view path, std::size_t size);
std::string JoinRecords(const Records& records);

inline constexpr std::size_t kStoredPathLength = 80;

// A document's path as records hold it. One that is too long keeps its start and its file name, and
// a digest stands for the rest, so that different documents stay apart.
std::string StoredPath(std::string_view path);
bool IsShortened(std::string_view stored_path);

}  // namespace viewer
