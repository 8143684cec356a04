// The working copies of the texts: where each is written, which are kept for the user, and which
// go.
#include <algorithm>
#include <utility>

#include "base/dos_path.h"
#include "editor/desk/documents.h"

namespace editor {
namespace {

using base::Failed;

// Beyond these a text gets no further copy beside its file.
constexpr int kNumberedCopies = 99;

}  // namespace

SaveOutcome Documents::WriteWorkCopy(TextWindow& window) { return WriteCopy(window, false); }

void Documents::Rescue(TextWindow& window) {
  if (window.text.unsaved) (void)WriteCopy(window, true);
}

// Fails with the disk's error of the last place tried.
SaveOutcome Documents::WriteCopy(TextWindow& window, bool anywhere) {
  std::vector<std::string> bases = {window.name.IsEmpty() ? WorkCopyPath(window)
                                                          : window.name.path};
  if (anywhere && !window.name.IsEmpty()) {
    bases.push_back(std::string(platform::kProgramDir) +
                    std::string(base::FileNameOf(window.name.path)));
  }
  SaveOutcome failed;
  for (const std::string& base : bases) {
    const std::string copy = FreeCopyName(window, base);
    if (copy.empty()) continue;
    if (const DosError error = SaveTextFile(files_, window.text, copy); Failed(error)) {
      failed.error = error;
      continue;
    }
    record_.Note(copy, OwnerOf(window));
    // The copy that it wrote before holds an older state of the same text.
    if (!window.copy_in_use.empty() && !IsSameFile(files_, window.copy_in_use, copy) &&
        WrittenHere(window.copy_in_use)) {
      DeleteWorkCopy(window.copy_in_use);
    }
    TakeOver(window, copy);
    window.text.uncopied = false;
    return {.saved = true};
  }
  return failed;
}

std::string Documents::FreeCopyName(const TextWindow& window, std::string_view base) {
  if (const std::string usual = WorkCopyName(base); MayWriteCopy(window, usual)) return usual;
  for (int number = 1; number <= kNumberedCopies; ++number) {
    if (std::string copy = WorkCopyName(base, number); MayWriteCopy(window, copy)) return copy;
  }
  return {};
}

bool Documents::MayWriteCopy(const TextWindow& window, std::string_view copy) {
  if (HolderOf(copy) || IsKept(copy)) return false;
  return !files_.Find(copy) || IsOwnCopy(window, copy);
}

// One that this run wrote for the text, or an earlier one of its own that its file has outdated.
// A copy that the record does not know is the text's when it has the usual name.
bool Documents::IsOwnCopy(const TextWindow& window, std::string_view copy) {
  if (!files_.IsFile(copy)) return false;
  const std::optional<std::string> owner = record_.OwnerOf(copy);
  const bool its_own = owner ? IsSameOwner(files_, *owner, OwnerOf(window))
                             : IsSameFile(files_, copy, WorkCopyPath(window));
  return its_own && (WrittenHere(copy) || !IsNewer(copy, window.name.path));
}

std::string Documents::OwnerOf(const TextWindow& window) const {
  return window.name.IsEmpty() ? NamelessOwnerOf(window) : window.name.path;
}

std::string Documents::NamelessOwnerOf(const TextWindow& window) const {
  return NamelessOwner(&window == &windows_.first ? 1 : 2);
}

std::string Documents::WorkCopyPath(const TextWindow& window) const {
  if (!window.name.IsEmpty()) return WorkCopyName(window.name.path);
  return std::string(platform::kProgramDir) +
         (&window == &windows_.first ? "NONAME1.RAB" : "NONAME2.RAB");
}

// A copy that this run wrote is its own; any other may hold what a crash would have cost.
void Documents::AnnounceEarlierCopies(const TextWindow& window) {
  if (&window == &windows_.pocket) return;
  std::vector<std::string> copies = record_.CopiesOf(OwnerOf(window));
  if (const std::string usual = WorkCopyPath(window);
      files_.IsFile(usual) && !record_.OwnerOf(usual)) {
    copies.push_back(usual);
  }
  for (const std::string& copy : copies) {
    if (!IsKept(copy) && !WrittenHere(copy) && !HolderOf(copy) && IsNewer(copy, window.name.path)) {
      copies_kept_.push_back({copy, OwnerOf(window)});
    }
  }
  SayEarlierCopy(window);
}

void Documents::SayEarlierCopy(const TextWindow& window) {
  const bool nameless = window.name.IsEmpty();
  for (const std::string& copy : KeptCopiesOf(window)) {
    // Beside its file a copy's own name says enough.
    const bool beside = nameless || base::DirectoryOf(copy) == base::DirectoryOf(window.name.path);
    const std::string named = beside ? std::string(base::FileNameOf(copy)) : copy;
    const std::string what =
        nameless ? "Есть рабочая копия текста без имени "_cp + named
                 : "Рабочая копия "_cp + named + " новее файла "_cp + window.name.typed;
    MessageBox(console_, what + ".|Прочесть её: F10, Рабочая копия. Удалится, когда "_cp +
                             (nameless ? "текст"_cp : "файл"_cp) + " будет сохранен."_cp);
  }
}

std::vector<std::string> Documents::KeptCopiesOf(const TextWindow& window) {
  std::vector<std::string> copies;
  for (const auto& [copy, owner] : copies_kept_) {
    if (IsSameOwner(files_, owner, OwnerOf(window))) copies.push_back(copy);
  }
  // The newest first: it has the latest work.
  std::ranges::stable_sort(copies, [&](const std::string& one, const std::string& other) {
    return IsNewer(one, other);
  });
  return copies;
}

// The one that the announcement named first.
std::string Documents::CopyToLoad(const TextWindow& window) {
  if (const std::vector<std::string> kept = KeptCopiesOf(window); !kept.empty()) {
    return kept.front();
  }
  if (files_.IsFile(window.copy_in_use)) return window.copy_in_use;
  const std::string usual = WorkCopyPath(window);
  const std::optional<std::string> owner = record_.OwnerOf(usual);
  if (owner && !IsSameOwner(files_, *owner, OwnerOf(window))) return {};
  return usual;
}

void Documents::NoteCopyLoaded(TextWindow& window, const std::string& copy) {
  std::erase_if(copies_kept_,
                [&](const KeptCopy& kept) { return IsSameFile(files_, kept.copy, copy); });
  record_.Note(copy, OwnerOf(window));
  TakeOver(window, copy);
  SayEarlierCopy(window);
}

// It holds this run's text now, so it is no longer to be let go at the end.
void Documents::TakeOver(TextWindow& window, const std::string& copy) {
  std::erase_if(copies_released_,
                [&](const std::string& released) { return IsSameFile(files_, released, copy); });
  if (!WrittenHere(copy)) copies_written_.push_back(copy);
  window.copy_in_use = copy;
}

void Documents::ReleaseKeptCopies(const TextWindow& window) {
  std::erase_if(copies_kept_, [&](const KeptCopy& kept) {
    const bool goes = IsSameOwner(files_, kept.owner, OwnerOf(window)) ||
                      (window.began_nameless && kept.owner == NamelessOwnerOf(window));
    if (goes) copies_released_.push_back(kept.copy);
    return goes;
  });
}

void Documents::DeleteReleasedCopies() {
  for (const std::string& copy : std::exchange(copies_released_, {})) DeleteWorkCopy(copy);
}

std::vector<std::string> Documents::WorkCopiesOf(const TextWindow& window) {
  std::vector<std::string> copies;
  if (IsOwnCopy(window, WorkCopyPath(window))) copies.push_back(WorkCopyPath(window));
  if (WrittenHere(window.copy_in_use)) copies.push_back(window.copy_in_use);
  return copies;
}

void Documents::DeleteWorkCopies(TextWindow& window) {
  for (const std::string& copy : WorkCopiesOf(window)) DeleteWorkCopy(copy);
  window.copy_in_use.clear();
}

void Documents::DeleteWorkCopy(std::string_view copy) {
  if (HolderOf(copy) || IsKept(copy)) return;
  if (files_.IsFile(copy) && !Failed(files_.Delete(copy))) record_.Forget(copy);
}

bool Documents::IsNewer(std::string_view path, std::string_view than) const {
  const base::Result<platform::DirEntry> one = files_.Find(path);
  const base::Result<platform::DirEntry> other =
      than.empty() ? DosError::kFileNotFound : files_.Find(than);
  if (!one) return false;
  if (!other) return true;
  const auto time = [](const platform::FileStamp& stamp) {
    return std::pair(stamp.modified_seconds, stamp.modified_nanoseconds);
  };
  return time(one->stamp) > time(other->stamp);
}

bool Documents::WrittenHere(std::string_view copy) const {
  return std::ranges::any_of(copies_written_, [&](const std::string& written) {
    return IsSameFile(files_, written, copy);
  });
}

bool Documents::IsKept(std::string_view copy) const {
  return std::ranges::any_of(
      copies_kept_, [&](const KeptCopy& kept) { return IsSameFile(files_, kept.copy, copy); });
}

}  // namespace editor
