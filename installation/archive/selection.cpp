/*
 * Collects the members of an archive from patterns and gives each one its stored path. A pattern
 * leads to starting items, whose trees are walked from the top down, and a single place then drops
 * the archive's own files, repeats and clashes of names. Whatever cannot be taken is spoken and
 * marks the selection as incomplete, but the rest is still collected.
 */
#include "installation/archive/selection.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "installation/archive/zip_entry.h"

namespace installation {
namespace {

constexpr std::string_view kEverything = "*.*";

}  // namespace

Selection::Selection(platform::Files& files, Dialogue& dialogue, std::string_view archive,
                     const std::vector<std::string>& own_files)
    : files_(files), dialogue_(dialogue), archive_directory_(base::DirectoryOf(archive)) {
  for (const std::string& path : own_files) {
    // Files that do not exist yet, such as a new archive, are passed over.
    if (const Result<Item> item = ItemAt(files_, path)) own_files_.push_back(*item);
  }
}

void Selection::Add(std::string_view pattern, bool recursive) {
  const std::string full = files_.FullPath(pattern);
  const std::string_view name = base::FileNameOf(full);
  const std::string_view directory = base::DirectoryOf(full);
  // Without recursion the error is only a filler that sends the code on to the matching below.
  const Result<Item> top = recursive ? ItemAt(files_, directory) : DosError::kNoMoreFiles;
  if (top) {
    // With the archive in C:\A, the pattern C:\A\SUB\*.TXT starts at SUB, stored as "SUB", and a
    // file in it becomes "SUB/" and its name.
    return AddTree(*top, StoredDirectory(base::DirectoryOf(top->path)) + top->entry.linux_name,
                   name);
  }
  if (recursive) return LeaveOut(directory, top.Error());

  const Result<std::vector<Item>> items = ItemsMatching(files_, full);
  if (!items || items->empty())
    return LeaveOut(name, items ? DosError::kFileNotFound : items.Error());
  const std::string stored_directory = StoredDirectory(directory);
  for (const Item& item : *items) {
    // The mask has done its work in finding these items, so a directory among them brings in its
    // whole tree.
    AddTree(FileBehind(files_, item), stored_directory + item.entry.linux_name, kEverything);
  }
}

void Selection::AddTree(const Item& item, const std::string& stored_path, std::string_view mask) {
  dialogue_.Pulse()();
  // A narrower mask picks files only. Directories are then still searched, but get no entries of
  // their own.
  if (mask == kEverything ||
      (!item.entry.IsDirectory() && base::MatchesMask(item.entry.name, mask))) {
    AddMember(item, stored_path);
  }
  if (!item.IsTree()) return;
  const Result<std::vector<Item>> children = ItemsIn(files_, item.path);
  if (!children) return LeaveOut(item.entry.name, children.Error());
  for (const Item& child : *children) {
    AddTree(child, stored_path + '/' + child.entry.linux_name, mask);
  }
}

void Selection::AddMember(const Item& item, const std::string& stored_path) {
  const auto is_item = [&](const Item& own) {
    // The size is compared first, which spares most files the look at the disk.
    return own.entry.size == item.entry.size && files_.SameFile(own.path, item.path);
  };
  if (std::ranges::any_of(own_files_, is_item)) return;
  const auto [known, is_new] = source_of_.emplace(stored_path, item.path);
  if (is_new && IsUtf8(stored_path)) {
    // The first item to claim a stored path keeps it. The same file named twice is ignored
    // silently, while a different file, or a path that is not UTF-8, is reported.
    members_.push_back({item, stored_path});
  } else if (is_new || (known->second != item.path && !files_.SameFile(known->second, item.path))) {
    dialogue_.Tell("Под таки+м и+менем нельзя+ занести+ в архи+в: "_cp + item.entry.name);
    complete_ = false;
  }
}

// Climbs until it meets the archive's directory or finds no item, as at the root of a drive. With
// the archive in C:\A, the directory C:\A\B\C gives "B/C/".
std::string Selection::StoredDirectory(std::string_view directory) {
  if (files_.SameFile(directory, archive_directory_)) return "";
  const Result<Item> item = ItemAt(files_, directory);
  if (!item) return "";
  return StoredDirectory(base::DirectoryOf(item->path)) + item->entry.linux_name + '/';
}

void Selection::LeaveOut(std::string_view name, DosError error) {
  dialogue_.TellFailure("занести+ в архи+в"_cp, name, error);
  complete_ = false;
}

}  // namespace installation
