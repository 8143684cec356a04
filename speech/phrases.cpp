#include "speech/phrases.h"

#include "base/code_page.h"
#include "base/scoped_value.h"
#include "speech/basics/free_memory.h"
#include "speech/numbers.h"
#include "speech/numbers/decimal.h"

namespace speech {
namespace {

constexpr CharSet kOnlyNul = CharSet::Range(0, 0);
constexpr CharSet kEchoedByName = kOnlyNul | CharSet("\b\t\r\x1B№"_cp) |
                                  CharSet::Range(' ', U'п'_cp) | CharSet::Range(U'р'_cp, U'ї'_cp);

constexpr std::string_view kMonths[] = {
    "Января+"_cp, "Февраля+"_cp, "Ма+рта"_cp,    "Апре+ля"_cp,  "Ма+я"_cp,    "Ию+ня"_cp,
    "Ию+ля"_cp,   "А+вгуста"_cp, "Сентября+"_cp, "Октября+"_cp, "Ноября+"_cp, "Декабря+"_cp,
};

constexpr std::string_view kWeekdays[] = {
    "Воскресе+нье"_cp, "Понеде+льник"_cp, "Вто+рник"_cp, "среда+"_cp,
    "Четве+рг"_cp,     "Пя+тница"_cp,     "Суббо+та"_cp,
};

struct SizeUnit {
  std::int64_t bytes;
  base::Literal name;
};

// The odd sizes are meant.
constexpr SizeUnit kLargeUnits[] = {
    {1'012'000'000, "Гигабайт"_cp}, {1'012'000, "Мегобайт"_cp}, {1024, "Килобайт"_cp}};

SizeUnit UnitFor(std::int64_t bytes) {
  for (const SizeUnit& unit : kLargeUnits) {
    if (bytes >= unit.bytes) return unit;
  }
  return {1, "Байт"_cp};
}

// What the program itself takes, and gives back to any other that it starts.
constexpr std::int64_t kOwnKilobytes = 214;
constexpr std::size_t kLongestSpokenDirectory = 64;
constexpr platform::DiskSpace kUnreadableDisk{-1, -1, -1};

}  // namespace

void SayAllSymbols(Engine& engine, std::string_view text) {
  const base::ScopedValue no_pauses(engine.Settings().PauseChars, kOnlyNul);
  SayPhrase(engine, text);
}

void ReadByWords(Engine& engine, std::string_view text) {
  int position = 1;
  std::string piece;
  engine.ReadWords(std::string(text).append(kEndOfText), position, piece);
}

void ReadByWordsAllSymbols(Engine& engine, std::string_view text) {
  const base::ScopedValue no_pauses(engine.Settings().WordPauseChars, kOnlyNul);
  ReadByWords(engine, text);
}

void EchoChar(Engine& engine, platform::Key key) {
  const char character = platform::CharacterOf(key);
  if (engine.Settings().WindowsCodePage || kEchoedByName.Has(character)) {
    return engine.SayCharName(key);
  }
  SayPhrase(engine, "си+мвол"_cp);
  SayNumber(engine, character);
}

std::string MonthName(int month) {
  return std::string(month >= 1 && month <= std::ssize(kMonths) ? kMonths[month - 1] : "");
}

void SayYear(Engine& engine, int year) {
  SayOrdinal(engine, year < 2000 ? year - 1900 : year, R"(\ого\ го+да.)"_cp);
}

void SayToday(Engine& engine, const platform::DateTime& today) {
  SayPhrase(engine, "Сево+дня"_cp);
  SayPhrase(engine, kWeekdays[today.weekday]);
  SayOrdinal(engine, today.day, R"(\ое\)"_cp + MonthName(today.month));
  SayYear(engine, today.year);
}

void SaySize(Engine& engine, std::int64_t bytes) {
  const SizeUnit unit = UnitFor(bytes);
  const double count = static_cast<double>(bytes) / unit.bytes;
  if (bytes % unit.bytes == 0) {
    SayCount(engine, count, R"(м \)"_cp + unit.name + R"(\\а\ов\.)"_cp);
  } else {
    SayPhrase(engine, FixedDigits(count, 2) + ' ' + unit.name + "а."_cp);
  }
}

void SystemFacts::SayInfo(Fact fact) {
  switch (fact) {
    case Fact::kClusterSize: return SayTitledSize("Разме+р кла+стера "_cp, Disk().cluster_bytes);
    case Fact::kFreeSpace: return SayTitledSize("на ди+ске свобо+дно"_cp, Disk().free_bytes);
    case Fact::kDiskSize: return SayTitledSize("Разме+р ди+ска"_cp, Disk().total_bytes);
    case Fact::kFreeMemory:
      return SayTitledSize("Станда+ртной па+мяти свобо+дно"_cp,
                           (CountFreeHeap(process_) / 1024 + kOwnKilobytes) * 1024);
    case Fact::kDate: return SayToday(engine_, clock_.LocalTime());
    case Fact::kTime: return SayTime(clock_.LocalTime());
    case Fact::kDirectory:
      return SayPhrase(engine_, "Теку+щий катало+г: "_cp +
                                    files_.CurrentDirectory().substr(0, kLongestSpokenDirectory));
  }
}

void SystemFacts::SayTime(const platform::DateTime& now) {
  SayPhrase(engine_, " Сейча+с "_cp);
  SayCount(engine_, now.hour, R"(м \час\\а\ов)"_cp);
  SayCount(engine_, now.minute, R"(ж \минут\а\ы\\.)"_cp);
}

void SystemFacts::SayTitledSize(std::string_view title, std::int64_t bytes) {
  SayPhrase(engine_, title);
  SaySize(engine_, bytes);
}

platform::DiskSpace SystemFacts::Disk() {
  return files_.Space(files_.CurrentDrive()).ValueOr(kUnreadableDisk);
}

}  // namespace speech
