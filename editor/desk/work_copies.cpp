// The working copies of the texts: where each is written, which are kept for the user, and which
// go.
#include <algorithm>
#include <iterator>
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

// A copy that the user has loaded and would not save is kept as any other text is.
void Documents::LetGo(TextWindow& window, bool say_where) {
  if (!KeepsCopies(window)) return;
  if (!window.text.unsaved || Holds(window.loaded_copy, window)) return DeleteOwnCopy(window);
  if (const SaveOutcome written = WriteWorkCopy(window, true); !written) {
    MessageBox(console_, WhyNoCopy(window, written));
    return;
  }
  const std::string& copy = window.copy_in_use;
  const bool beside = base::DirectoryOf(copy) == base::DirectoryOf(window.name.path);
  if (!window.name.IsEmpty() && (say_where || !beside)) {
    MessageBox(console_, " Изменения файла "_cp + window.name.typed +
                             " остались в рабочей копии "_cp +
                             (beside ? std::string(base::FileNameOf(copy)) : copy));
  }
  Keep(window);
}

bool Documents::Holds(std::string_view path, const TextWindow& window) {
  if (path.empty()) return false;
  LineStore copy(StoreKind::kText, window.text.Limits());
  if (LoadTextFile(files_, path, copy).status != LoadStatus::kLoaded ||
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
  if (!windows_.PocketHoldsOpenedFile()) return;
  LetGo(windows_.pocket, true);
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

// The texts in the windows first; then those of files that no window holds, which the user opens
// to read them, and those of texts without a name.
void Documents::AnnounceCopiesAtStart() {
  std::vector<std::string> beside;
  for (const TextWindow* window : {&windows_.first, &windows_.second, &windows_.pocket}) {
    beside.push_back(window->name.path);
  }
  for (const FileName& file : windows_.slot_files) beside.push_back(file.path);
  for (const CopyRecord::Entry& entry : record_.Entries(beside)) {
    if (!IsKept(entry.copy) && !WrittenHere(entry.copy) && !HeldBy(entry.copy)) {
      copies_kept_.push_back({entry.copy, entry.owner});
    }
  }
  std::vector<KeptCopy> others = copies_kept_;
  for (const TextWindow* window : {&windows_.first, &windows_.second, &windows_.pocket}) {
    if (!KeepsCopies(*window)) continue;
    SayEarlierCopies(*window);
    std::erase_if(others, [&](const KeptCopy& kept) {
      return IsSameOwner(files_, kept.owner, OwnerOf(*window));
    });
  }
  for (const std::vector<KeptCopy>& copies : ByText(std::move(others))) SayCopies(nullptr, copies);
}

// The newest first: it has the latest work.
std::vector<std::vector<Documents::KeptCopy>> Documents::ByText(std::vector<KeptCopy> copies) {
  std::ranges::stable_sort(copies, [&](const KeptCopy& one, const KeptCopy& other) {
    return IsNewer(one.copy, other.copy);
  });
  std::vector<std::vector<KeptCopy>> texts;
  for (KeptCopy& kept : copies) {
    const auto same = std::ranges::find_if(texts, [&](const std::vector<KeptCopy>& text) {
      return IsSameOwner(files_, text.front().owner, kept.owner);
    });
    if (same == texts.end()) {
      texts.push_back({std::move(kept)});
    } else {
      same->push_back(std::move(kept));
    }
  }
  return texts;
}

void Documents::SayEarlierCopies(const TextWindow& window, std::string_view loaded) {
  for (std::vector<KeptCopy>& text : KeptCopiesOf(window)) {
    std::erase_if(text,
                  [&](const KeptCopy& kept) { return IsSameFile(files_, kept.copy, loaded); });
    if (text.empty()) continue;
    SayCopies(IsSameOwner(files_, text.front().owner, OwnerOf(window)) ? &window : nullptr, text);
  }
}

// "Рабочая копия A.RAB новее файла A.TXT", or "Рабочих копий файла A.TXT: 3, новейшая A2.RAB
// новее файла, затем A1.RAB, A.RAB"; then how to read them, and how they go.
void Documents::SayCopies(const TextWindow* window, const std::vector<KeptCopy>& copies) {
  if (copies.empty()) return;
  const KeptCopy& newest = copies.front();
  const bool nameless = IsNamelessOwner(newest.owner);
  if (nameless) {
    if (std::ranges::find(nameless_said_, newest.copy) != nameless_said_.end()) return;
    for (const KeptCopy& kept : copies) nameless_said_.push_back(kept.copy);
  }
  const std::string file = window ? window->name.typed : newest.owner;
  const std::string_view folder = base::DirectoryOf(window ? window->name.path : newest.owner);
  // Beside its file a copy's own name says enough.
  const auto named = [&](const std::string& copy) {
    return nameless || base::DirectoryOf(copy) == folder ? std::string(base::FileNameOf(copy))
                                                         : copy;
  };
  const std::string age = IsNewer(newest.copy, window ? window->name.path : newest.owner)
                              ? " новее файла"_cp
                              : " старше файла"_cp;
  const bool one = copies.size() == 1;
  std::string what;
  if (one) {
    what = nameless ? "Есть рабочая копия текста без имени "_cp + named(newest.copy)
                    : "Рабочая копия "_cp + named(newest.copy) + age + ' ' + file;
  } else {
    what = (nameless ? "Рабочих копий текста без имени: "_cp
                     : "Рабочих копий файла "_cp + file + ": ") +
           std::to_string(copies.size()) + ", новейшая "_cp + named(newest.copy) +
           (nameless ? "" : age);
  }
  // The older ones, as many as a box takes.
  constexpr std::size_t kBox = kMaxLineLength;
  for (std::size_t i = 1; i < copies.size(); ++i) {
    const std::string next = (i == 1 ? ", затем "_cp : ", "_cp) + named(copies[i].copy);
    if (what.size() + next.size() >= kBox - 10) {
      what += " и другие"_cp;
      break;
    }
    what += next;
  }
  // A text that no window holds is read in the window that opens its file.
  std::string how = "Прочесть её: "_cp + (window || nameless ? ""_cp : "откройте файл, "_cp) +
                    "F10, Рабочая копия. "_cp;
  const auto stays = std::ranges::find_if(copies, &KeptCopy::stays);
  if (one) {
    how +=
        newest.stays ? "Она останется на диске."_cp : "Удалится, когда её текст будет сохранен."_cp;
  } else {
    how += "Удалятся, когда их текст будет сохранен"_cp +
           (stays == copies.end() ? ""_cp : ", кроме "_cp + named(stays->copy)) + ".";
  }
  if (what.size() + how.size() + 2 <= kBox) return MessageBox(console_, what + ".|" + how);
  MessageBox(console_, what + '.');
  MessageBox(console_, how);
}

std::vector<std::vector<Documents::KeptCopy>> Documents::KeptCopiesOf(const TextWindow& window) {
  std::vector<KeptCopy> own, others;
  const std::string owner = OwnerOf(window);
  if (owner.empty()) return {};
  for (const KeptCopy& kept : copies_kept_) {
    if (IsSameOwner(files_, kept.owner, owner)) {
      own.push_back(kept);
    } else if (window.name.IsEmpty() && IsNamelessOwner(kept.owner)) {
      others.push_back(kept);
    }
  }
  // One that another window holds is a document that the user has open.
  if (const std::string copy = UnrecordedCopyOf(window);
      !copy.empty() && !HeldBy(copy) && IsNewer(copy, window.name.path)) {
    own.push_back({copy, owner, true});
  }
  // The window's own first, then each other text's.
  std::vector<std::vector<KeptCopy>> texts = ByText(std::move(own));
  std::ranges::move(ByText(std::move(others)), std::back_inserter(texts));
  return texts;
}

std::string Documents::UnrecordedCopyOf(const TextWindow& window) {
  if (window.name.IsEmpty()) return {};
  std::string copy = WorkCopyName(window.name.path);
  if (IsSameFile(files_, copy, window.name.path) || !files_.IsFile(copy) || WrittenHere(copy) ||
      record_.OwnerOf(copy)) {
    return {};
  }
  return copy;
}

// The one that the announcement named first.
std::string Documents::CopyToLoad(const TextWindow& window) {
  if (!KeepsCopies(window)) return {};
  if (const auto texts = KeptCopiesOf(window); !texts.empty()) return texts.front().front().copy;
  if (WrittenHere(window.copy_in_use) && files_.IsFile(window.copy_in_use)) {
    return window.copy_in_use;
  }
  return UnrecordedCopyOf(window);
}

void Documents::TakeCopy(TextWindow& window, const std::string& copy, LineStore text) {
  const bool recorded = record_.OwnerOf(copy).has_value();
  if (!IsSameFile(files_, copy, window.copy_in_use)) {
    LetGo(window);
  } else if (!Holds(window.copy_in_use, window)) {
    // The copy that comes back is not the place of the text that it replaces.
    Keep(window);
    LetGo(window);
  }
  std::erase_if(copies_kept_,
                [&](const KeptCopy& kept) { return IsSameFile(files_, kept.copy, copy); });
  window.text.TakeLines(std::move(text));
  window.text.NoteChange();
  if (recorded) {
    record_.Note(copy, OwnerOf(window));
    TakeOver(window, copy);
  }
  window.loaded_copy = recorded ? "" : copy;
  SayEarlierCopies(window, copy);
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

// Only a file that the record names as a copy may go, and only one that this run's text wrote or
// loaded, that no window holds and that no announcement still names.
void Documents::DeleteOwnCopy(TextWindow& window) {
  const std::string copy = std::exchange(window.copy_in_use, {});
  if (copy.empty() || !WrittenHere(copy) || HeldBy(copy) || IsKept(copy) ||
      !record_.OwnerOf(copy)) {
    return;
  }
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
