/*
 * Extracts the wanted entries of an archive below the current directory. The entries are read in
 * one pass, and each stored path is split into names that are followed one directory at a time, so
 * that nothing is written through a link or above the start. Directories made on the way are
 * remembered, because their times can only be set for good once everything is in them. Failures
 * are counted, and too many of them abandon the job by an exception.
 */
#include "installation/archive/unpacking.h"

#include <algorithm>
#include <map>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "installation/archive/zip_reader.h"
#include "installation/jobs/trees.h"

namespace installation {
namespace {

using Kind = ZipEntry::Kind;

// As in the panels, "*.HTM" also takes a long name that ends in ".html".
bool Wanted(std::string_view linux_name, std::string_view mask) {
  constexpr std::size_t kDotAndExtension = 4;
  const std::string name = base::FromUtf8(linux_name);
  const std::size_t stem_length = name.size() - base::ExtensionOf(name).size();
  // For "index.html" the stem is 5 long, so the first 9 characters, "index.htm", are tried as
  // well. A shorter name is simply taken whole.
  return base::MatchesMask(name, mask) ||
         base::MatchesMask(name.substr(0, stem_length + kDotAndExtension), mask);
}

std::vector<std::string> NamesIn(std::string_view stored_path) {
  std::vector<std::string> names = base::Split(stored_path, '/');
  // "/a//./b/" gives "a" and "b", so a path from the root becomes one below the current directory.
  // A ".." is kept for the extraction to refuse.
  std::erase_if(names, [](const std::string& name) { return name.empty() || name == "."; });
  return names;
}

class Unpacker {
 public:
  Unpacker(const UnpackOrder& order, Parts parts, platform::Files& files, Dialogue& dialogue)
      : order_(order), files_(files), dialogue_(dialogue), reader_(files, std::move(parts)) {}

  bool Run() {
    bool found = false;
    while (const std::optional<ZipEntry> entry = reader_.Next()) {
      dialogue_.Pulse()();
      std::vector<std::string> names = NamesIn(entry->path);
      // A path such as "/" leaves no names, and the last name is needed from here on.
      if (names.empty() || !Takes(*entry, names.back())) continue;
      found = true;
      if (!order_.keeps_paths) names = {names.back()};
      Check(Extract(*entry, names), base::FromUtf8(names.back()));
    }
    // Last, and the inner ones first: filling a directory changes its time.
    for (auto stamp = stamps_.rbegin(); stamp != stamps_.rend(); ++stamp) {
      Check(files_.SetStamp(stamp->first, stamp->second), ArchiveName());
    }
    // Asked only after the loop, since the entries end in the same way at damage as at the end of
    // the archive.
    if (!reader_.Sound()) {
      dialogue_.Tell("Файл "_cp + ArchiveName() + " не архи+в, и+ли он повреждё+н."_cp);
    } else if (!found) {
      dialogue_.Tell("В архи+ве "_cp + ArchiveName() + " нет подходя+щих фа+йлов."_cp);
    }
    return reader_.Sound() && found && failures_ == 0;
  }

 private:
  std::string_view ArchiveName() const { return base::FileNameOf(order_.archive); }

  bool Takes(const ZipEntry& entry, std::string_view name) const {
    // Directories get their own entries only when everything is extracted with paths. Otherwise
    // they are made as the files in them need them.
    if (entry.kind == Kind::kDirectory) return order_.keeps_paths && order_.mask == "*.*";
    return Wanted(name, order_.mask);
  }

  // A full disk or a password fails every file in turn, and nobody wants to hear them all.
  void Check(DosError error, std::string_view name) {
    constexpr int kMostFailures = 5;
    if (!Failed(error)) return;
    dialogue_.TellFailure("распакова+ть"_cp, name, error);
    // Four failures are only spoken; the fifth also ends the job.
    if (++failures_ < kMostFailures) return;
    dialogue_.Tell("Сли+шком мно+го оши+бок, остально+е не распако+вано."_cp);
    throw Abandoned();
  }

  DosError Extract(const ZipEntry& entry, const std::vector<std::string>& names) {
    if (std::ranges::count(names, "..") > 0) return DosError::kAccessDenied;
    std::string path = files_.CurrentDirectory();
    for (const std::string& name : names) {
      path = PathIn(path, name);
      // Compares addresses and not texts, because in "a/a" both names are equal but only the
      // second is the file.
      if (&name == &names.back() && entry.kind != Kind::kDirectory) return Put(entry, path);
      if (const DosError error = EnsureDirectory(path); Failed(error)) return error;
    }
    // The loop has entered this path, so the lookup cannot fail. A directory that was there before
    // keeps its own stamp.
    if (!made_by_us_.at(path)) return DosError::kNone;
    stamps_[path] = entry.stamp.OpenToOwner();
    return files_.SetStamp(path, stamps_[path]);
  }

  // Makes sure that a path is a real directory and remembers whether it had to be made: true if
  // so, false if it was there already. Remembered answers stay valid, because files and links are
  // never put in place of a directory.
  DosError EnsureDirectory(const std::string& path) {
    if (made_by_us_.contains(path)) return DosError::kNone;
    const Result<Item> old = ItemAt(files_, path);
    // Something else under that name, a file for instance, is neither entered nor replaced.
    if (old && !old->IsTree()) return DosError::kAccessDenied;
    const DosError error = old ? DosError::kNone : files_.MakeDirectory(path);
    if (!Failed(error)) made_by_us_[path] = !old;
    return error;
  }

  DosError Put(const ZipEntry& entry, const std::string& path) {
    if (const Result<Item> old = ItemAt(files_, path)) {
      // The archive itself is still being read, so an entry with its name must not overwrite it.
      if (old->IsTree() || files_.SameFile(path, order_.archive)) return DosError::kAccessDenied;
      // The user's refusal is no failure, so the entry is skipped without adding to the count.
      if (!dialogue_.MayReplace(base::DirectoryOf(path), old->entry.name)) return DosError::kNone;
      // A file would be written through the link, and so perhaps outside.
      const bool link_in_the_way = old->entry.is_link && entry.kind == Kind::kFile;
      const DosError error = link_in_the_way ? files_.Delete(path) : DosError::kNone;
      if (Failed(error)) return error;
    }
    if (entry.kind == Kind::kLink) return files_.MakeLink(path, entry.link_text);
    const platform::OpenFile file = files_.ReplaceStamped(path, entry.stamp);
    if (!file) return file.Error();
    // The reader delivers the bytes of the entry it stands on, so they must be copied before the
    // next entry is asked for.
    const DosError error = CopyBytes(reader_, **file, dialogue_.Pulse());
    return Failed(error) ? error : (*file)->Close();
  }

  const UnpackOrder& order_;
  platform::Files& files_;
  Dialogue& dialogue_;
  ZipReader reader_;
  std::map<std::string, bool> made_by_us_;  // The directories known not to be links.
  // By path, for the directories made here that have an entry of their own.
  std::map<std::string, platform::FileStamp> stamps_;
  int failures_ = 0;
};

}  // namespace

bool Unpack(const UnpackOrder& order, platform::Files& files, Dialogue& dialogue) {
  const Result<Item> archive = ItemAt(files, order.archive);
  if (!archive) {
    dialogue.TellFailure("распакова+ть"_cp, base::FileNameOf(order.archive), archive.Error());
    return false;
  }
  // One file read by itself, unless the number in its name leads to a set of volumes.
  Parts parts = {{archive->path, archive->entry.size}};
  // Aliases have nothing in common, so the other volumes are found by the Linux name.
  const std::string name = base::FromUtf8(archive->entry.linux_name);
  if (const std::optional<int> number = VolumeNumber(name)) {
    const Parts volumes = VolumesOf(files, std::string(base::DirectoryOf(archive->path)) + name);
    // Volume 2 of 3 is refused with a hint to start from the first. Volume 3 is read by itself if
    // fewer than three were found.
    if (number > 1 && number <= std::ssize(volumes)) {
      dialogue.Tell(archive->entry.name + " распако+вывается вме+сте с пе+рвым то+мом."_cp);
      return false;
    }
    if (number == 1 && !volumes.empty()) parts = volumes;
  }
  return Unpacker(order, std::move(parts), files, dialogue).Run();
}

}  // namespace installation
