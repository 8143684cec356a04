// The browser's two lists for the current directory, as lines of text.
#pragma once

#include <string>
#include <string_view>

#include "editor/text/line_store.h"
#include "platform/api/files.h"

namespace editor {

// The lines that stand before the entries.
inline constexpr int kDriveLine = 1;
inline constexpr int kParentLine = 2;
inline constexpr int kHereLine = 3;
inline constexpr int kMaskLine = 1;

// What does not fit a list is left out. A directory that cannot be read leaves its error in
// `trouble`, so that it is not taken for an empty one.
LineStore DirectoryList(platform::Files& files, platform::DosError& trouble);
LineStore FileList(platform::Files& files, std::string_view mask, platform::DosError& trouble);

// The name on an entry's line; empty for any other line.
std::string DirectoryOnLine(const LineStore& directories, int line);
std::string FileOnLine(const LineStore& file_list, int line);

// The current directory with a closing "\".
std::string CurrentFolder(const platform::Files& files);

}  // namespace editor
