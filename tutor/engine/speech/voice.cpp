/*
 * Turns lines of text into utterances, each of them normalised in SayPlain before the driver
 * client gets it. SayLessonLine is the hub: it names a lone character, and hands a longer line to
 * the course or the self-study reader by profile. Those readers cut the line at keys in "<>" and,
 * in Ukrainian, at numbers, and send pieces back to SayLessonLine, so the calls nest until the
 * text is used up. A chosen voice or tempo holds until the next change.
 */
#include "tutor/engine/speech/voice.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/text.h"
#include "tutor/engine/speech/names.h"
#include "tutor/engine/speech/normaliser.h"
#include "tutor/engine/text/characters.h"
#include "tutor/engine/text/numbers.h"

namespace tutor {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaxUtterance = 250;
constexpr std::string_view kDigits = "0123456789";

struct AroundKeyName {
  std::string_view before, name, after;
};

std::optional<AroundKeyName> FindKeyName(std::string_view line) {
  const std::size_t start = line.find('<');
  // Without a '<' start is npos, and a search from there finds nothing, so the one check of end
  // covers both brackets.
  const std::size_t end = line.find('>', start);
  if (end == line.npos) return std::nullopt;
  return {{line.substr(0, start), line.substr(start + 1, end - start - 1), line.substr(end + 1)}};
}

}  // namespace

Voice::Voice(platform::SpeechDriver& driver, platform::Sound& sound, platform::Clock& clock,
             Profile profile)
    : driver_(driver), client_(driver), sound_(sound), clock_(clock), profile_(profile) {
  client_.DetectSpeechDriver();
  SetSpeechRate(kUsualSpeechRate);
  SetAltVoice(false);
}

void Voice::SetUkrainianMode(bool on) {
  if (!SelfStudy()) profile_ = on ? Profile::kUkrainian : Profile::kRussian;
}

void Voice::SetSpeechRate(int rate) {
  rate_ = rate;
  client_.SetTempo(rate);
}

void Voice::Hurry() { client_.SetTempo(0); }

void Voice::SetAltVoice(bool on) { client_.SelectVoice(on ? 1 : 0); }

void Voice::SayPlain(std::string_view text) { client_.DriverSpeak(Normalise(text), kMaxUtterance); }

void Voice::SayLessonLine(std::string_view line) {
  if (line.empty()) return;
  if (line.size() == 1 && line[0] >= ' ') return SayCharacterName(line[0]);
  SelfStudy() ? SaySelfStudyLine(line) : SayCourseLine(line);
}

void Voice::SayCourseLine(std::string_view line) {
  if (line == "\"<\"" || line == "\">\"") return SayCharacterName(line[1]);
  if (base::Trim(line) == "СУПЕРЕРАЛАШ"_cp) return SayPlain("супер Ералаш"_cp);
  const auto key = FindKeyName(line);
  if (!key) return UkrainianMode() ? SayUkrainian(line) : SayPlain(line);
  SayPlain(UkrainianMode() ? RespellUkrainian(key->before) : std::string(key->before));
  SayLessonLine(TranscribeKeyName(key->name));
  SayLessonLine(key->after);
}

// The driver would read digits in Russian.
void Voice::SayUkrainian(std::string_view text) {
  const std::size_t start = text.find_first_of(kDigits);
  // With no digit start is npos: the whole text is said here and the next line returns.
  if (start > 0) SayPlain(RespellUkrainian(text.substr(0, start)));
  if (start == text.npos) return;
  std::size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
  std::string words = UkrainianNumberWords(text.substr(start, end - start), Gender::kMasculine);
  // The mark after a number is said with its words: "12." becomes one utterance instead of leaving
  // a lone "." to be named.
  if (end < text.size() && !IsWordChar(text[end])) words += text[end++];
  SayPlain(words);
  SayLessonLine(text.substr(end));
}

void Voice::SaySelfStudyLine(std::string_view line) {
  // The pieces below are views into this copy, so it must outlive the loop.
  const std::string padded = std::string(line) + (line.ends_with('>') ? "" : " ");
  std::string_view rest = padded;
  while (const auto key = FindKeyName(rest)) {
    SayPlain(key->before);
    SayLessonLine(TranscribeKeyName(key->name));
    rest = key->after;
    if (CharacterAt(rest, 1) != ' ') driver_.Pause(300ms);
  }
  // Said plainly, so the "." after "<ESC>" is not named as it is in a course line.
  if (!rest.empty()) SayPlain(rest);
}

void Voice::SayCharacterName(char character) {
  const bool capital = IsCapitalLetter(character);
  if (capital) {
    SetAltVoice(true);
    BeepTimes(1);
  }
  SayPlain(CharacterName(character, profile_));
  if (capital) SetAltVoice(false);
}

void Voice::SpellWordByCallWords(std::string_view line, int column) {
  if (!IsWordChar(CharacterAt(line, column))) {
    SayLessonLine("теперь"_cp);
    return SayCharacterName(CharacterAt(line, column));
  }
  while (column > 1 && IsWordChar(CharacterAt(line, column))) --column;
  // Columns count from 1 and substr from 0: from column 5 of "ab cde" the walk stops at the space
  // in column 3, and substr(3) starts at "c".
  for (const char character : line.substr(column == 1 ? 0 : column)) {
    SetAltVoice(IsCapitalLetter(character));
    SayLessonLine(PhoneticWordFor(character, profile_));
    // The space before the dot makes two characters; a lone one would be named.
    SayLessonLine(" .");
    SayLessonLine(" .");
    if (character == ' ') return;
  }
}

int Voice::ReadNumber(std::string_view text) {
  const ParsedNumber number = ParseNumber(text);
  if (!number.complaint.empty()) SayPlain(number.complaint);
  return number.value;
}

void Voice::BeepTimes(int count) {
  for (int beep = 0; beep < count; ++beep) {
    sound_.Play({.hertz = 700, .duration = 100ms});
    clock_.Sleep(50ms);
  }
}

}  // namespace tutor
