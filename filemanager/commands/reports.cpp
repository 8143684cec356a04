#include "filemanager/commands/reports.h"

#include "base/code_page.h"
#include "speech/numbers.h"
#include "speech/phrases.h"

namespace filemanager {
namespace {

constexpr auto kUndefinedWords = "Не определё+н."_cp;

}  // namespace

void Reports::SayItemCounts() {
  speech::Engine& voice = console_.voice;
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
  SaySize(console_.voice, panels_.Listing().EntryOf(1).size);
}

void Reports::SayPosition() {
  SayOrdinal(console_.voice, (state_.DirsActive ? state_.DirsLine : state_.FilesLine) - 1, "");
}

void Reports::SayItemSize() {
  speech::Engine& voice = console_.voice;
  voice.SayMessage("Разме+р"_cp);
  if (state_.DirsActive) return voice.SayMessage(kUndefinedWords);
  if (state_.FilesLine == 1) voice.SayMessage("Катало+га "_cp);
  SaySize(voice, panels_.Listing().EntryOf(state_.FilesLine).size);
}

void Reports::SayItemDate() {
  speech::Engine& voice = console_.voice;
  const std::optional<std::uint32_t> packed_time = ItemTime();
  if (!packed_time) return voice.SayMessage(kUndefinedWords);

  const platform::DateTime time = platform::UnpackTime(*packed_time);
  SayOrdinal(voice, time.day, R"( Со+здан \ого\ )"_cp + speech::MonthName(time.month));
  SayYear(voice, time.year);
  if (console_.keys.PollKey() != Ctrl(Key::kF5)) return;
  SayCountAccusative(voice, time.hour, R"(м / в \час\\а\ов)"_cp);
  SayCountAccusative(voice, time.minute, R"(ж \минут\у\ы\\.)"_cp);
}

std::optional<std::uint32_t> Reports::ItemTime() {
  // The first line of either panel stands for the directory itself.
  if (!state_.DirsActive) return panels_.Listing().EntryOf(state_.FilesLine).packed_time;
  if (state_.DirsLine == 1) return panels_.Listing().EntryOf(1).packed_time;
  const auto name = panels_.Subdirectory();
  if (!name) return std::nullopt;
  const auto entry = files_.Find(*name);
  return entry ? std::optional(entry->packed_time) : std::nullopt;
}

}  // namespace filemanager
