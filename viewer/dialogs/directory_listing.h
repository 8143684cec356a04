// The entries of one directory as the file dialog lists them: directories first, then the files
// that match a mask.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"

namespace viewer {

inline constexpr std::string_view kParentName = "..";

struct ListingOptions {
  bool ShowHidden = false;
  bool SortByName = false;  // Otherwise by extension first.
  bool with_parent = true;
};

using Listing = std::vector<platform::DirEntry>;

// The error when the directory cannot be entered or read.
base::Result<Listing> ListDirectory(platform::Files& files, std::string_view directory,
                                    std::string_view mask, const ListingOptions& options);

// "C:\...\DOC": short enough for the dialog's frame.
std::string ShortenDirectory(std::string directory);
// What stands beside an entry's name.
std::string SizeColumn(const platform::DirEntry& entry);

}  // namespace viewer
