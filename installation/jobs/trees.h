// Files and directory trees as the user marks them. No walk follows a symbolic link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installation/jobs/dialogue.h"
#include "platform/api/files.h"

namespace installation {

struct Item {
  // A directory that is not a link to one.
  bool IsTree() const { return entry.IsDirectory() && !entry.is_link; }

  std::string path;  // Full, and ending in the exact name: it stays true as neighbours come and go.
  platform::DirEntry entry;
};

// The path of a Linux name in a directory.
std::string PathIn(std::string_view directory, std::string_view linux_name);
// A full path whose last name keeps the user's own spelling, for something that is to be made.
std::string FullPathAsSpelt(const platform::Files& files, std::string_view path);

// The one file or directory of that name; a root is none. It keeps the name by which it was asked
// for, so the second of two twins is still known by its alias when the first has been moved away.
Result<Item> ItemAt(platform::Files& files, std::string_view path);
// For a mask the files that the file manager lists under it; otherwise as ItemAt.
Result<std::vector<Item>> ItemsMatching(platform::Files& files, std::string_view pattern);
Result<std::vector<Item>> ItemsIn(platform::Files& files, std::string_view directory);

// One who marks a link to a file wants a copy of the file, not of the link.
Item FileBehind(platform::Files& files, Item item);

// Readies an item for being renamed or removed, by taking every drive's current directory out of
// it. False, and the user is told, when a drive's own folder lies in it.
bool Vacate(platform::Files& files, Dialogue& dialogue, const Item& item);
// Removes all it can, read-only files too, and tells the user of the first thing that it cannot.
bool RemoveItem(platform::Files& files, Dialogue& dialogue, const Item& item);
// The same for these very items, where a directory follows what was in it. Whatever has come into
// one since they were listed stays, and so does the directory.
bool RemoveListed(platform::Files& files, Dialogue& dialogue, const std::vector<Item>& items);

}  // namespace installation
