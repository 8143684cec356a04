/*
 * Builds a new archive from the selected files and from what the old archive held, and deletes the
 * sources if they are to be moved. The steps depend on their order: the old archive is checked
 * first, the new one is written and closed, then cut into volumes, and only after that are sources
 * removed. The list of packed members links the steps, as it decides which old entries are
 * superseded, which sources may go and whether the job counts as complete.
 */
#include "installation/archive/packing.h"

#include <set>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "installation/archive/selection.h"
#include "installation/archive/zip_reader.h"
#include "installation/archive/zip_writer.h"

namespace installation {
namespace {

class Packer {
 public:
  Packer(const PackOrder& order, platform::Files& files, Dialogue& dialogue)
      : order_(order),
        files_(files),
        dialogue_(dialogue),
        archive_(FullPathAsSpelt(files, order.archive)) {}

  bool Run() {
    if (!OpenOldArchive()) return false;
    // The archive and its old volumes are named here so that a mask such as "*.*" does not pack
    // them into themselves.
    std::vector<std::string> own_files = {archive_};
    for (const Part& volume : old_volumes_) own_files.push_back(volume.path);
    Selection selection(files_, dialogue_, archive_, own_files);
    for (const std::string& pattern : order_.patterns) selection.Add(pattern, order_.recursive);
    if (selection.Members().empty()) {
      dialogue_.Tell("В архи+в ничего+ не занесено+."_cp);
      return false;
    }
    const std::vector<Member> members = WithoutRefused(selection.Members());
    if (members.empty()) return false;
    if (!Check("записа+ть архи+в"_cp, WriteArchive(members)) || !Cut()) return false;
    // Members the user refused and files that could not be opened are missing from the packed
    // ones, so either makes the result false even though the archive was written.
    const bool all_packed = selection.Complete() && packed_.size() == selection.Members().size();
    // The deletion stands first, so what was packed is removed even when something else was left
    // out.
    return (!order_.moves || DeleteSources()) && all_packed;
  }

 private:
  bool Check(std::string_view verb, DosError error) {
    if (Failed(error)) dialogue_.TellFailure(verb, base::FileNameOf(archive_), error);
    return !Failed(error);
  }

  bool OpenOldArchive() {
    if (VolumeNumber(archive_)) {
      dialogue_.Tell("Так называ+ются тома+. Укажи+те и+мя архи+ва без но+мера."_cp);
      return false;
    }
    const Result<platform::DirEntry> whole = files_.Find(archive_);
    // Old volumes are looked for only when there is no whole archive and the order asks for
    // volumes.
    if (!whole && order_.volume_size) old_volumes_ = VolumesOf(files_, archive_);
    old_parts_ = whole ? Parts{{archive_, whole->size}} : old_volumes_;
    // No parts means that there is no old archive, and the reader stays unset. Otherwise the
    // reader made here is kept for carrying the old entries over.
    if (old_parts_.empty() || old_.emplace(files_, old_parts_).Sound()) return true;
    dialogue_.Tell("Файл "_cp + base::FileNameOf(old_parts_[0].path) +
                   " не чита+ется как архи+в. В него+ ничего+ не занесено+."_cp);
    return false;
  }

  // The directories of one move go in after its files. A file from elsewhere may have got the same
  // stored path by then, and its source is gone, so it is not replaced unasked.
  std::vector<Member> WithoutRefused(std::vector<Member> members) {
    if (!order_.moves || !order_.recursive || !old_) return members;
    std::set<std::string> taken;
    // A separate reader, because this pass runs to the end, while the other one must still stand
    // at the first entry when the old entries are copied.
    ZipReader old(files_, old_parts_);
    while (const std::optional<ZipEntry> entry = old.Next()) {
      if (entry->kind != ZipEntry::Kind::kDirectory) taken.insert(entry->path);
    }
    // The entries also stop at damage, so only this check tells a full list from a broken one. The
    // empty result makes the caller give up before it writes.
    if (!Check("прочита+ть архи+в"_cp, old.Sound() ? DosError::kNone : DosError::kReadFault))
      return {};
    // A refused member is not packed, so its source stays on the disk and the old entry of that
    // path is carried over.
    std::erase_if(members, [&](const Member& member) {
      return taken.contains(member.stored_path) &&
             !dialogue_.MayReplaceInArchive(member.item.entry.name);
    });
    return members;
  }

  DosError WriteArchive(const std::vector<Member>& members) {
    const platform::OpenFile file = files_.Replace(archive_);
    if (!file) return file.Error();
    ZipWriter writer(**file);
    for (const Member& member : members) {
      if (const DosError error = Write(member, writer); Failed(error)) return error;
    }
    // If no member could be opened, the old archive is not rewritten for nothing.
    if (packed_.empty()) return DosError::kReadFault;
    // The old entries follow the new ones, since only now is it known which paths were really
    // packed.
    DosError error = old_ ? CarryOverOldEntries(writer) : DosError::kNone;
    if (!Failed(error)) error = writer.Finish();
    // Closing comes last; every earlier failure returns without reaching it.
    return Failed(error) ? error : (*file)->Close();
  }

  DosError Write(const Member& member, ZipWriter& writer) {
    const Item& item = member.item;
    ZipEntry entry = {.path = member.stored_path, .stamp = item.entry.stamp};
    // Links are handled first, so that the link itself is stored and not what it points to.
    if (item.entry.is_link) {
      const Result<std::string> link_text = files_.ReadLink(item.path);
      if (!link_text) return LeaveOut(item, link_text.Error());
      entry.kind = ZipEntry::Kind::kLink;
      entry.link_text = *link_text;
    } else if (item.IsTree()) {
      entry.kind = ZipEntry::Kind::kDirectory;
    } else {
      const platform::OpenFile file = files_.Open(item.path, platform::OpenMode::kRead);
      if (!file) return LeaveOut(item, file.Error());
      // The size is taken from the opened file and not from the earlier listing, which may be out
      // of date by now.
      entry.size = (*file)->Size().ValueOr(0);
      // Noted before the bytes are copied. That is harmless, because a failed copy ends the whole
      // job before anything is deleted.
      packed_.push_back(member);
      return writer.Add(entry, **file, dialogue_.Pulse());
    }
    packed_.push_back(member);
    return writer.Add(entry);
  }

  // What cannot even be opened does the archive no harm.
  DosError LeaveOut(const Item& item, DosError error) {
    dialogue_.TellFailure("занести+ в архи+в"_cp, item.entry.name, error);
    // Success lets the loop go on to the next member; the gap shows later in the count of packed
    // ones.
    return DosError::kNone;
  }

  DosError CarryOverOldEntries(ZipWriter& writer) {
    // The views point into the packed members, so that list must not change while this set is in
    // use.
    std::set<std::string_view> renewed;
    for (const Member& member : packed_) renewed.insert(member.stored_path);
    while (const std::optional<ZipEntry> entry = old_->Next()) {
      if (renewed.contains(entry->path)) continue;
      if (const DosError error = writer.Add(*entry, *old_, dialogue_.Pulse()); Failed(error)) {
        return error;
      }
    }
    // Without this check a damaged old archive would lose the entries after the damage and still
    // count as carried over.
    return old_->Sound() ? DosError::kNone : DosError::kReadFault;
  }

  bool Cut() {
    return !order_.volume_size || Check("разре+зать на тома+ архи+в"_cp,
                                        CutIntoVolumes(files_, archive_, *order_.volume_size,
                                                       old_volumes_, dialogue_.Pulse()));
  }

  // From the last to the first, so that a directory comes after its content. One that still holds
  // something, such as the archive itself, stays.
  bool DeleteSources() {
    bool deleted = true;
    for (auto member = packed_.rbegin(); member != packed_.rend(); ++member) {
      const Item& item = member->item;
      if (item.IsTree()) {
        // Looked up at this moment, after the content has been deleted. A directory that is not
        // empty or cannot be read is passed over and does not count as a failure.
        const Result<std::vector<Item>> left = ItemsIn(files_, item.path);
        if (!left || !left->empty()) continue;
      }
      // The removal runs whatever came before, so one failure does not keep the other sources from
      // being deleted.
      deleted &= RemoveItem(files_, dialogue_, item);
    }
    return deleted;
  }

  const PackOrder& order_;
  platform::Files& files_;
  Dialogue& dialogue_;
  std::string archive_;
  Parts old_volumes_;
  Parts old_parts_;  // The old archive, whole or in volumes.
  std::optional<ZipReader> old_;
  // What went into the new archive, in the order of the selection, with directories before their
  // content.
  std::vector<Member> packed_;
};

}  // namespace

bool Pack(const PackOrder& order, platform::Files& files, Dialogue& dialogue) {
  return Packer(order, files, dialogue).Run();
}

}  // namespace installation
