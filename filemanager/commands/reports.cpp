#include "filemanager/commands/reports.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "speech/numbers.h"
#include "speech/phrases.h"

namespace filemanager {
namespace {

constexpr auto kUndefinedWords = "Не определё+н."_cp;

}  // namespace

void Reports::SayItemCounts() {
  speech::Engine& voice = console_.voice;
  if (platform::Failed(panels_.ScanError())) return SaySearchTrouble(voice, panels_.ScanError());
  const int files = panels_.FileCount();
  const int directories = panels_.SubdirectoryCount();
  if (files > 0) {
    SayCount(voice, files, R"(м /В катало+ге  \фа+йл\\а\ов\)"_cp);
    if (directories > 0) SayCount(voice, directories, R"(м / и \подкатало+г\\а\ов\.)"_cp);
  } else if (directories > 0) {
    SayCount(voice, directories, R"(м / В катало+ге \подкатало+г\\а\ов\.)"_cp);
  } else {
    voice.SayMessage("Подкатало+г пуст!"_cp);
  }
}

void Reports::SayTotalSize() {
  console_.voice.SayMessage("Сумма+рный объбё+м катало+га  "_cp);
  if (const auto total = TotalSize()) SaySize(console_.voice, *total);
}

void Reports::SayPosition() {
  SayOrdinal(console_.voice, (state_.DirsActive ? state_.DirsLine : state_.FilesLine) - 1, "");
}

void Reports::SayItemSize() {
  speech::Engine& voice = console_.voice;
  voice.SayMessage("Разме+р"_cp);
  if (state_.DirsActive) return voice.SayMessage(kUndefinedWords);
  if (state_.FilesLine == 1) {
    voice.SayMessage("Катало+га "_cp);
    if (const auto total = TotalSize()) SaySize(voice, *total);
    return;
  }
  const std::optional<platform::DirEntry> entry = FileEntry();
  entry ? SaySize(voice, entry->size) : voice.SayMessage(kUndefinedWords);
}

void Reports::SayItemDate() {
  speech::Engine& voice = console_.voice;
  const std::optional<platform::DirEntry> entry = FileEntry();
  if (!entry) return voice.SayMessage(kUndefinedWords);

  const platform::DateTime time = platform::UnpackTime(entry->packed_time);
  SayOrdinal(voice, time.day, R"( Со+здан \ого\ )"_cp + speech::MonthName(time.month));
  SayYear(voice, time.year);
  if (console_.keys.PollKey() != Ctrl(Key::kF5)) return;
  SayCountAccusative(voice, time.hour, R"(м / в \час\\а\ов)"_cp);
  SayCountAccusative(voice, time.minute, R"(ж \минут\у\ы\\.)"_cp);
}

std::optional<platform::DirEntry> Reports::FileEntry() {
  std::optional<std::string> name = state_.DirsActive ? panels_.Subdirectory() : state_.FileName;
  // The first line of either panel stands for the directory itself.
  if ((state_.DirsActive ? state_.DirsLine : state_.FilesLine) == 1) {
    if (state_.CurrentDir.ends_with(':')) return std::nullopt;
    name = ".";
  }
  if (!name) return std::nullopt;
  const auto entry = files_.Find(*name);
  return entry ? std::optional(*entry) : std::nullopt;
}

std::optional<std::int64_t> Reports::TotalSize() {
  platform::Result<std::vector<platform::DirEntry>> found = files_.Search(kAllFilesMask);
  if (!found && found.Error() != platform::DosError::kNoMoreFiles) {
    SaySearchTrouble(console_.voice, found.Error());
    return std::nullopt;
  }
  std::int64_t total = 0;
  for (const platform::DirEntry& entry : std::move(found).ValueOr({})) {
    if (!entry.IsDirectory() && base::MatchesMask(entry.name, state_.Mask)) total += entry.size;
  }
  return total;
}

}  // namespace filemanager
