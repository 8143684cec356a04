/*
 * Lists and removes files and directory trees, working on items that pair a full path with the
 * directory entry found there. A search yields items whose paths end in the exact Linux name, and
 * a removal searches again at each level, so that children go before their directory. RemoveItem
 * first lets Vacate move current directories out of the tree and then hands it to a Remover, which
 * tells the user of one failure at most.
 */
#include "installation/jobs/trees.h"

#include <algorithm>
#include <tuple>

#include "base/code_page.h"
#include "base/dos_path.h"

namespace installation {
namespace {

using platform::DirEntry;
using platform::Files;

Result<std::vector<Item>> Search(Files& files, std::string_view pattern) {
  Result<std::vector<DirEntry>> entries = files.Search(pattern);
  // A search without matches counts as an empty list, not as a failure.
  if (!entries && entries.Error() != DosError::kNoMoreFiles) return entries.Error();
  std::vector<Item> items;
  for (DirEntry& entry : std::move(entries).ValueOr({})) {
    if (entry.name == "." || entry.name == "..") continue;
    // Braces are evaluated from left to right, so linux_name is read before the entry is moved
    // from.
    items.push_back({PathIn(base::DirectoryOf(pattern), entry.linux_name), std::move(entry)});
  }
  return items;
}

class Remover {
 public:
  Remover(Files& files, Dialogue& dialogue) : files_(files), dialogue_(dialogue) {}

  bool Remove(const Item& item) {
    if (!item.IsTree()) return RemoveOne(item);
    const Result<std::vector<Item>> children = ItemsIn(files_, item.path);
    if (!Check(children.Error(), item)) return false;
    bool emptied = true;
    // The &= does not short-circuit: after one child fails its siblings are still removed, and
    // only the directories above the failure stay.
    for (const Item& child : *children) emptied &= Remove(child);
    return emptied && RemoveOne(item);
  }

  bool RemoveOne(const Item& item) {
    dialogue_.Pulse()();
    return Check(
        item.IsTree() ? files_.RemoveDirectory(item.path) : files_.DeleteEvenReadOnly(item.path),
        item);
  }

 private:
  bool Check(DosError error, const Item& item) {
    // told_ is reached and set only on a failure, so the first one speaks and later ones just
    // return false.
    if (Failed(error) && !std::exchange(told_, true)) {
      dialogue_.TellFailure("удали+ть"_cp, item.entry.name, error);
    }
    return !Failed(error);
  }

  Files& files_;
  Dialogue& dialogue_;
  bool told_ = false;
};

}  // namespace

std::string PathIn(std::string_view directory, std::string_view linux_name) {
  return base::JoinPath(directory, platform::ExactName(linux_name));
}

std::string FullPathAsSpelt(const Files& files, std::string_view path) {
  path = base::TrimRight(path, "\\/");
  // The dot makes a bare name, which has no directory part, resolve against the current directory.
  const std::string directory = files.FullPath(std::string(base::DirectoryOf(path)) + '.');
  return base::JoinPath(directory, base::FileNameOf(path));
}

Result<Item> ItemAt(Files& files, std::string_view path) {
  Result<DirEntry> entry = files.Find(path);
  if (!entry) return entry.Error();
  // Without a Linux name PathIn would have nothing to end the path with.
  if (entry->linux_name.empty()) return DosError::kAccessDenied;
  const std::string full = files.FullPath(path);
  if (!platform::LinuxNameIn(base::FileNameOf(full))) entry->name = base::FileNameOf(full);
  return Item{PathIn(base::DirectoryOf(full), entry->linux_name), *entry};
}

Result<std::vector<Item>> ItemsMatching(Files& files, std::string_view pattern) {
  if (!base::HasWildcards(pattern)) {
    const Result<Item> item = ItemAt(files, pattern);
    if (!item) return item.Error();
    return std::vector{*item};
  }
  Result<std::vector<Item>> items = Search(files, files.FullPath(pattern));
  // Only a mask drops directories; a plain name that is one passes through ItemAt above.
  if (items) std::erase_if(*items, [](const Item& item) { return item.entry.IsDirectory(); });
  return items;
}

Result<std::vector<Item>> ItemsIn(Files& files, std::string_view directory) {
  return Search(files, base::JoinPath(directory, "*.*"));
}

Item FileBehind(Files& files, Item item) {
  // A link that leads nowhere is the same file as nothing, not even itself.
  if (item.entry.is_link && !item.entry.IsDirectory() && files.SameFile(item.path, item.path)) {
    item.entry.is_link = false;
  }
  return item;
}

bool Vacate(Files& files, Dialogue& dialogue, const Item& item) {
  if (!item.IsTree()) return true;
  const std::string drives = files.Drives();
  const auto holds_drive = [&](char drive) {
    return files.Encloses(item.path, std::string{drive, ':', '\\'});
  };
  // This comes before any current directory is changed, so a refusal leaves everything as it was.
  // It also lets the climb below end, since no drive's root lies in the tree.
  if (const auto held = std::ranges::find_if(drives, holds_drive); held != drives.end()) {
    dialogue.Tell("В катало+ге "_cp + item.entry.name + " нахо+дится диск "_cp + *held +
                  ", его+ тро+гать нельзя+."_cp);
    return false;
  }
  const std::string current_drive = {files.CurrentDrive(), ':'};
  for (const char letter : drives) {
    const std::string drive = {letter, ':'};
    // A letter and colon without a path stand for that drive's current directory.
    std::string outside = files.FullPath(drive);
    if (!files.Encloses(item.path, outside)) continue;
    while (files.Encloses(item.path, outside)) outside = files.FullPath(outside + "\\..");
    // Should either fail, so will the removal, and that is told.
    std::ignore = files.ChangeDirectory(outside);
    std::ignore = files.ChangeDirectory(current_drive);
  }
  return true;
}

bool RemoveItem(Files& files, Dialogue& dialogue, const Item& item) {
  return Vacate(files, dialogue, item) && Remover(files, dialogue).Remove(item);
}

bool RemoveListed(Files& files, Dialogue& dialogue, const std::vector<Item>& items) {
  // One Remover serves the whole list, so only the first failure among these items is told.
  Remover remover(files, dialogue);
  bool removed = true;
  for (const Item& item : items) removed &= remover.RemoveOne(item);
  return removed;
}

}  // namespace installation
