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

bool Documents::KeepsCopies(const TextWindow& window) const {
  return &window != &windows_.pocket || windows_.PocketHoldsOpenedFile();
}

void Documents::LetGo(TextWindow& window) {
  const bool declined = std::exchange(declined_, nullptr) == &window;
  if (!KeepsCopies(window)) return;
  if (!window.text.unsaved ||
      (std::exchange(window.copy_loaded, false) && declined && HoldsOwnCopy(window))) {
    return DeleteOwnCopy(window);
  }
  if (const SaveOutcome written = WriteWorkCopy(window, true); !written) {
    MessageBox(console_, WhyNoCopy(window, written));
    return;
  }
  Keep(window);
}

bool Documents::HoldsOwnCopy(const TextWindow& window) {
  LineStore copy(StoreKind::kText, window.text.Limits());
  if (LoadTextFile(files_, window.copy_in_use, copy).status != LoadStatus::kLoaded ||
      copy.Count() != window.text.Count()) {
    return false;
  }
  for (int line = 1; line <= copy.Count(); ++line) {
    if (copy.LineText(line) != window.text.LineText(line)) return false;
  }
  return true;
}

// Nobody has been asked.
void Documents::LetPocketGo() {
  declined_ = nullptr;
  if (!windows_.PocketHoldsOpenedFile()) return;
  LetGo(windows_.pocket);
  windows_.pocket.name = Resolve(files_, kPocketFile);
}

void Documents::Rescue(TextWindow& window) {
  if (KeepsCopies(window) && window.text.unsaved) (void)WriteWorkCopy(window, true);
}

// Fails with the disk's error of the first place tried, the text's own folder.
SaveOutcome Documents::WriteWorkCopy(TextWindow& window, bool anywhere) {
  const std::string owner = OwnerOf(window);
  if (owner.empty()) return {.refusal = SaveOutcome::Refusal::kNoName};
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
      if (!Failed(failed.error)) failed.error = error;
      continue;
    }
    record_.Note(copy, owner);
    // The copy that it wrote before holds an older state of the same text.
    if (!IsSameFile(files_, window.copy_in_use, copy)) DeleteOwnCopy(window);
    TakeOver(window, copy);
    window.text.uncopied = false;
    window.copy_loaded = false;
    window.copy_failure_said = false;
    return {.saved = true};
  }
  return failed;
}

std::string Documents::WhyNoCopy(const TextWindow& window, const SaveOutcome& outcome) const {
  const std::string copy =
      window.name.IsEmpty() ? WorkCopyPath(window) : WorkCopyName(window.name.typed);
  return " Невозможно записать файл "_cp + copy + WhyNotSaved(outcome);
}

std::string Documents::FreeCopyName(const TextWindow& window, std::string_view base) {
  if (const std::string usual = WorkCopyName(base); MayWriteCopy(window, usual)) return usual;
  for (int number = 1; number <= kNumberedCopies; ++number) {
    if (std::string copy = WorkCopyName(base, number); MayWriteCopy(window, copy)) return copy;
  }
  return {};
}

// Any file that is there may be a copy of another text, or the user's own document.
bool Documents::MayWriteCopy(const TextWindow& window, std::string_view copy) {
  if (HeldBy(copy) || IsKept(copy)) return false;
  return !files_.Find(copy) || IsSameFile(files_, copy, window.copy_in_use);
}

std::string Documents::OwnerOf(const TextWindow& window) const {
  if (!window.name.IsEmpty()) return window.name.path;
  if (&window == &windows_.pocket) return {};
  return NamelessOwner(&window == &windows_.first ? 1 : 2);
}

std::string Documents::WorkCopyPath(const TextWindow& window) const {
  if (!window.name.IsEmpty()) return WorkCopyName(window.name.path);
  const std::string owner = OwnerOf(window);
  return owner.empty() ? owner : std::string(platform::kProgramDir) + owner + ".RAB";
}

void Documents::AnnounceEarlierCopies(const TextWindow& window) {
  if (!KeepsCopies(window)) return;
  KeepRecordedCopies(OwnerOf(window));
  SayEarlierCopies(window);
}

// A copy that the texts in the windows wrote is their own.
void Documents::KeepRecordedCopies(const std::string& owner) {
  if (owner.empty()) return;
  for (const std::string& copy : record_.CopiesOf(owner)) {
    if (!IsKept(copy) && !WrittenHere(copy) && !HeldBy(copy)) {
      copies_kept_.push_back({copy, owner});
    }
  }
}

// A text without a name has no file whose opening would bring its copy to mind.
void Documents::AnnounceCopiesAtStart() {
  const TextWindow* const windows[] = {&windows_.first, &windows_.second};
  for (const TextWindow* window : windows) KeepRecordedCopies(OwnerOf(*window));
  for (int window = 1; window <= 2; ++window) KeepRecordedCopies(NamelessOwner(window));
  std::vector<std::string> said;
  const auto say = [&](const TextWindow* window, const std::string& copy) {
    if (std::ranges::find(said, copy) != said.end()) return;
    SayCopy(window, copy);
    said.push_back(copy);
  };
  for (const TextWindow* window : windows) {
    for (const std::string& copy : KeptCopiesOf(*window)) say(window, copy);
  }
  for (const KeptCopy& kept : copies_kept_) say(nullptr, kept.copy);
}

void Documents::SayEarlierCopies(const TextWindow& window) {
  for (const std::string& copy : KeptCopiesOf(window)) SayCopy(&window, copy);
}

// Without a window, or in one without a name, the copy is one of a text without a name.
void Documents::SayCopy(const TextWindow* window, const std::string& copy) {
  const bool nameless = !window || window->name.IsEmpty();
  // Beside its file a copy's own name says enough.
  const bool beside = nameless || base::DirectoryOf(copy) == base::DirectoryOf(window->name.path);
  const std::string named = beside ? std::string(base::FileNameOf(copy)) : copy;
  const std::string what =
      nameless ? "Есть рабочая копия текста без имени "_cp + named
               : "Рабочая копия "_cp + named +
                     (IsNewer(copy, window->name.path) ? " новее файла "_cp : " старше файла "_cp) +
                     window->name.typed;
  MessageBox(console_, what +
                           ".|Прочесть её: F10, Рабочая копия. Удалится, когда её текст будет "
                           "сохранен."_cp);
}

// In a window without a name, those of every text without a name, the window's own first.
std::vector<std::string> Documents::KeptCopiesOf(const TextWindow& window) {
  std::vector<std::string> own, others;
  const std::string owner = OwnerOf(window);
  if (owner.empty()) return own;
  for (const KeptCopy& kept : copies_kept_) {
    if (IsSameOwner(files_, kept.owner, owner)) {
      own.push_back(kept.copy);
    } else if (window.name.IsEmpty() && IsNamelessOwner(kept.owner)) {
      others.push_back(kept.copy);
    }
  }
  // The newest first: it has the latest work.
  const auto newer = [&](const std::string& one, const std::string& other) {
    return IsNewer(one, other);
  };
  std::ranges::stable_sort(own, newer);
  std::ranges::stable_sort(others, newer);
  own.insert(own.end(), others.begin(), others.end());
  return own;
}

// The one that the announcement named first.
std::string Documents::CopyToLoad(const TextWindow& window) {
  if (!KeepsCopies(window)) return {};
  if (const std::vector<std::string> kept = KeptCopiesOf(window); !kept.empty()) {
    return kept.front();
  }
  if (WrittenHere(window.copy_in_use) && files_.IsFile(window.copy_in_use)) {
    return window.copy_in_use;
  }
  return {};
}

// Only a kept copy, one that the user has been told of, goes when he declines it as it came.
void Documents::TakeCopy(TextWindow& window, const std::string& copy, LineStore text) {
  const bool own = IsSameFile(files_, copy, window.copy_in_use);
  if (!own) {
    LetGo(window);
  } else if (!HoldsOwnCopy(window)) {
    // The copy that comes back is not the place of the text that it replaces.
    Keep(window);
    LetGo(window);
  }
  declined_ = nullptr;
  window.copy_loaded = IsKept(copy);
  std::erase_if(copies_kept_,
                [&](const KeptCopy& kept) { return IsSameFile(files_, kept.copy, copy); });
  window.text.TakeLines(std::move(text));
  window.text.NoteChange();
  record_.Note(copy, OwnerOf(window));
  TakeOver(window, copy);
  SayEarlierCopies(window);
}

void Documents::Keep(TextWindow& window) {
  const std::string copy = std::exchange(window.copy_in_use, {});
  if (copy.empty()) return;
  std::erase_if(copies_written_,
                [&](const std::string& written) { return IsSameFile(files_, written, copy); });
  copies_kept_.push_back({copy, OwnerOf(window)});
}

void Documents::TakeOver(TextWindow& window, const std::string& copy) {
  if (!WrittenHere(copy)) copies_written_.push_back(copy);
  window.copy_in_use = copy;
}

void Documents::DeleteOwnCopy(TextWindow& window) {
  const std::string copy = std::exchange(window.copy_in_use, {});
  if (!WrittenHere(copy) || HeldBy(copy) || IsKept(copy)) return;
  if (files_.IsFile(copy) && Failed(files_.Delete(copy))) return;
  record_.Forget(copy);
  std::erase_if(copies_written_,
                [&](const std::string& written) { return IsSameFile(files_, written, copy); });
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
