#include "installation/commands/transfer.h"

#include <functional>
#include <map>
#include <utility>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "installation/jobs/trees.h"

namespace installation {
namespace {

constexpr int kGoOn = 0;
constexpr int kAbandon = 2;

// A directory that things are put into.
class Destination {
 public:
  Destination(platform::Files& files, std::string path) : files_(files), path_(std::move(path)) {
    for (Item& item : ItemsIn(files_, path_).ValueOr({})) {
      if (item.entry.ShowsAsItself()) by_name_.emplace(item.entry.name, item);
    }
  }

  const std::string& Path() const { return path_; }
  std::string NewPathOf(const Item& source) const { return PathIn(path_, source.entry.linux_name); }

  // What is already here under the item's name: its Linux name or, failing that, its DOS name.
  std::optional<Item> Occupant(const Item& source) const {
    if (const Result<Item> same = ItemAt(files_, NewPathOf(source))) return *same;
    const auto other_case = by_name_.find(source.entry.name);
    if (other_case == by_name_.end()) return std::nullopt;
    return other_case->second;
  }

 private:
  platform::Files& files_;
  std::string path_;
  std::map<std::string, Item> by_name_;
};

// Its bool results tell whether all was copied; what the user chose to pass over was not.
class Transfer {
 public:
  Transfer(bool moves, platform::Files& files, platform::Process& process, Dialogue& dialogue)
      : moves_(moves), files_(files), process_(process), dialogue_(dialogue) {}

  // Whether a step failed and was not tried again. What the user chose to pass over is no failure.
  bool GaveUp() const { return gave_up_; }

  void CarryFiles(const std::string& pattern, const std::string& directory) {
    const std::optional<std::vector<Item>> items = Obtain<std::vector<Item>>(
        base::FileNameOf(pattern), [&] { return ItemsMatching(files_, pattern); });
    if (!items) return;
    if (items->empty()) dialogue_.Tell("Нет фа+йлов "_cp + base::FileNameOf(pattern));
    const Destination destination(files_, files_.FullPath(directory));
    for (const Item& item : *items) Carry(moves_ ? item : FileBehind(files_, item), destination);
  }

  void CarryDirectory(const std::string& source_path, const std::string& target_path) {
    const std::optional<Item> source =
        Obtain<Item>(base::FileNameOf(source_path), [&] { return ItemAt(files_, source_path); });
    const std::string target = files_.FullPath(target_path);
    if (!source) return;
    if (RemoveStandIn(*source, target)) {
      return Carry(*source, Destination(files_, std::string(base::DirectoryOf(target))));
    }
    if (files_.Encloses(source->path, target) ||
        (moves_ && files_.Encloses(target, source->path))) {
      RefuseOntoItself(*source);
    }
    if (moves_ && !Vacate(files_, dialogue_, *source)) throw Abandoned();
    const bool copied = CopyContents(*source, target);
    if (!source->IsTree()) copied_inside_.clear();  // Of a link only the link goes.
    Finish(*source, copied);
  }

 private:
  base::Literal Verb() const { return moves_ ? "перемести+ть"_cp : "скопи+ровать"_cp; }

  // Repeats a step for as long as it fails and the user wishes.
  bool Attempt(std::string_view name, const std::function<DosError()>& step) {
    for (DosError error; Failed(error = step());) {
      dialogue_.TellFailure(Verb(), name, error);
      if (!dialogue_.WantsRetry()) {
        gave_up_ = true;
        return false;
      }
    }
    return true;
  }

  template <typename T>
  std::optional<T> Obtain(std::string_view name, const std::function<Result<T>()>& step) {
    std::optional<T> value;
    Attempt(name, [&] {
      Result<T> result = step();
      if (result) value = std::move(*result);
      return result.Error();
    });
    return value;
  }

  [[noreturn]] void RefuseOntoItself(const Item& item) {
    dialogue_.Tell("Нельзя+ "_cp + Verb() + ' ' + item.entry.name + " в самого+ себя+."_cp);
    throw Abandoned();
  }

  // The file manager has made an empty directory under the source's DOS name. With that out of the
  // way the source goes over like any other item, and so keeps its Linux name.
  bool RemoveStandIn(const Item& source, const std::string& target) {
    const Result<Item> stand_in = ItemAt(files_, target);
    return stand_in && stand_in->IsTree() && !files_.SameFile(source.path, target) &&
           files_.SameFile(source.path, std::string(base::DirectoryOf(source.path)) +=
                                        base::FileNameOf(target)) &&
           !Failed(files_.RemoveDirectory(target));
  }

  void Carry(const Item& item, const Destination& destination) {
    if (item.IsTree() && files_.Encloses(item.path, destination.Path())) RefuseOntoItself(item);
    if (moves_ && !Vacate(files_, dialogue_, item)) throw Abandoned();
    if (moves_ && !destination.Occupant(item) &&
        !Failed(files_.Rename(item.path, destination.NewPathOf(item)))) {
      return dialogue_.Pulse()();
    }
    Finish(item, Copy(item, destination, /*tests_room=*/true));
  }

  // A move removes only what it has copied: a long one leaves others time to add to its source.
  void Finish(const Item& source, bool copied) {
    std::vector<Item> items = std::exchange(copied_inside_, {});
    if (!moves_) return;
    if (copied) {
      items.push_back(source);
      if (!RemoveListed(files_, dialogue_, items)) throw Abandoned();
    } else if (source.IsTree()) {
      dialogue_.Tell("Перенесено+ не всё, исхо+дный катало+г оста+влен."_cp);
    }
  }

  bool Copy(const Item& item, const Destination& destination, bool tests_room = false) {
    dialogue_.Pulse()();
    const std::optional<Item> old = destination.Occupant(item);
    const std::string target = old ? old->path : destination.NewPathOf(item);
    if (old && (target == item.path || files_.SameFile(item.path, target))) RefuseOntoItself(item);
    if (item.IsTree()) {
      return old && old->IsTree() ? CopyContents(item, target) : CopyTree(item, target);
    }
    if (old && !old->IsTree() && !dialogue_.MayReplace(destination.Path(), old->entry.name)) {
      return false;
    }
    return Attempt(item.entry.name, [&] {
      if (item.entry.is_link) return CopyLink(item, target);
      if (tests_room && !Fits(item, target)) return DosError::kWriteFault;
      return CopyFile(files_, item.path, target, item.entry.stamp, dialogue_.Pulse());
    });
  }

  bool CopyTree(const Item& tree, const std::string& target) {
    const std::string& name = tree.entry.name;
    if (!Attempt(name, [&] { return files_.MakeDirectory(target); })) return false;
    const auto stamp = [&](const platform::FileStamp& stamp) {
      return Attempt(name, [&] { return files_.SetStamp(target, stamp); });
    };
    // Closed to others from the start if the source is, but open to us until it is full.
    stamp(tree.entry.stamp.OpenToOwner());
    const bool copied = CopyContents(tree, target);
    return stamp(tree.entry.stamp) && copied;
  }

  bool CopyContents(const Item& tree, const std::string& target) {
    const std::optional<std::vector<Item>> children =
        Obtain<std::vector<Item>>(tree.entry.name, [&] { return ItemsIn(files_, tree.path); });
    if (!children) return false;
    const Destination destination(files_, target);
    bool copied = true;
    for (const Item& child : *children) {
      copied &= Copy(child, destination);
      if (moves_) copied_inside_.push_back(child);
    }
    return copied;
  }

  DosError CopyLink(const Item& link, const std::string& target) {
    const Result<std::string> text = files_.ReadLink(link.path);
    return text ? files_.MakeLink(target, *text) : text.Error();
  }

  bool Fits(const Item& file, const std::string& target) {
    constexpr int kNoRoom = 2;
    const std::string disk_fit = base::JoinPath(platform::kProgramDir, "DISKFIT.EXE");
    return process_.Run(disk_fit, file.path + ' ' + target) != kNoRoom;
  }

  bool moves_;
  platform::Files& files_;
  platform::Process& process_;
  Dialogue& dialogue_;
  std::vector<Item> copied_inside_;  // Of the tree that is being moved.
  bool gave_up_ = false;
};

}  // namespace

int TransferMain(const platform::Services& services) {
  Dialogue dialogue(services);
  const std::vector<std::string> arguments = services.process.Arguments();
  const auto is = [&](int index, std::string_view word) {
    return base::EqualIgnoringCase(arguments[index], word);
  };
  if (arguments.size() != 4 || !(is(0, "COPY") || is(0, "MOVE")) ||
      !(is(1, "FILE") || is(1, "DIR"))) {
    dialogue.Tell("Укажи+те, что и куда+ копи+ровать и+ли перемеща+ть."_cp);
    return kAbandon;
  }
  if (!services.files.IsDirectory(arguments[3])) {
    dialogue.Tell("Нет катало+га "_cp + arguments[3]);
    return kAbandon;
  }
  try {
    Transfer transfer(is(0, "MOVE"), services.files, services.process, dialogue);
    if (is(1, "FILE")) {
      transfer.CarryFiles(arguments[2], arguments[3]);
    } else {
      transfer.CarryDirectory(arguments[2], arguments[3]);
    }
    // Going on would let the batch say that all was done.
    return transfer.GaveUp() ? kAbandon : kGoOn;
  } catch (const Abandoned&) {
    return kAbandon;
  }
}

}  // namespace installation
