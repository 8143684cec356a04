// What the programs say alike: their messages, typed characters, dates, sizes and system facts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api/clock.h"
#include "platform/api/files.h"
#include "platform/api/process.h"
#include "speech/engine.h"

namespace speech {

inline void SayPhrase(Engine& engine, std::string_view text) { engine.SayMessage(text); }
// With every punctuation mark named.
void SayAllSymbols(Engine& engine, std::string_view text);
// Word by word, as ReadWords does, until a key is waiting.
void ReadByWords(Engine& engine, std::string_view text);
void ReadByWordsAllSymbols(Engine& engine, std::string_view text);

// A typed character by its name; a control or frame character as "символ" and its code.
void EchoChar(Engine& engine, platform::Key key);
inline void EchoChar(Engine& engine, char character) {
  EchoChar(engine, platform::CharacterKey(character));
}

// In the genitive, with its stress mark; empty unless `month` is 1 to 12.
std::string MonthName(int month);
// "две тысячи пятого года"; a year before 2000 by its last two digits.
void SayYear(Engine& engine, int year);
// "Сегодня", the weekday, the day, the month and the year.
void SayToday(Engine& engine, const platform::DateTime& today);
// In bytes, kilobytes, megabytes or gigabytes.
void SaySize(Engine& engine, std::int64_t bytes);

// Those of a disk are the current drive's.
enum class Fact { kClusterSize, kDate, kFreeSpace, kFreeMemory, kDiskSize, kTime, kDirectory };

class SystemFacts {
 public:
  SystemFacts(Engine& engine, const platform::Clock& clock, platform::Files& files,
              const platform::Process& process)
      : engine_(engine), clock_(clock), files_(files), process_(process) {}

  void SayInfo(Fact fact);

 private:
  void SayTime(const platform::DateTime& now);
  void SayTitledSize(std::string_view title, std::int64_t bytes);
  platform::DiskSpace Disk();

  Engine& engine_;
  const platform::Clock& clock_;
  platform::Files& files_;
  const platform::Process& process_;
};

}  // namespace speech
