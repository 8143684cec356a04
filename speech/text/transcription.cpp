#include "speech/text/transcription.h"

#include <algorithm>

#include "base/minus_sign.h"
#include "base/text.h"
#include "speech/text/abbreviations.h"
#include "speech/text/letter_sets.h"
#include "speech/text/letter_sounds.h"
#include "speech/text/names.h"
#include "speech/text/pieces.h"
#include "speech/text/preparation.h"
#include "speech/text/symbols.h"

namespace speech {
namespace {

constexpr std::string_view kPadding = "  ";
constexpr CharSet kSentenceMarks("!,.;?");

// Equal characters are counted instead of read from this many on.
constexpr std::size_t kShortestRun = 5;
constexpr std::size_t kLongestRunOfSeveral = 21;
constexpr std::size_t kLongestRunOfMany = 81;
// A piece that is this long already gets no more than the name of a run's character, or nothing.
constexpr std::size_t kRoomForRunSize = 100;
constexpr std::size_t kRoomForRunName = 175;

// The driver has no words for longer numbers.
constexpr std::size_t kLongestNumber = 15;
constexpr std::size_t kDigitsInGroup = 3;

// The sign of a negative number is said even where the pause sets would swallow a "-".
bool IsMinusSign(const Place& at) { return base::IsMinusSignAt(at.text, at.index); }

std::string_view RunSize(std::size_t length) {
  if (length <= kLongestRunOfSeveral) return ", Не+сколько "_cp;
  return length <= kLongestRunOfMany ? ", Многа "_cp : "Очень многа "_cp;
}

// The groups of three digits before the last fifteen get letters: A, B, ... from the right.
std::string WithGroupLabels(std::string digits, const Names& names) {
  char label = 'A';
  for (auto at = std::ssize(digits) - std::ptrdiff_t{kLongestNumber}; at > 0;
       at -= kDigitsInGroup) {
    digits.insert(at, ","_cp + names.InText(label) + ';');
    label = label == 'Z' ? U'А'_cp : label + 1;
  }
  return digits;
}

std::string PreparedSource(std::string_view text, const SpeechSettings& settings) {
  std::string source = PrepareUkrainian(text, settings).insert(0, kPadding).append(kPadding);
  source.resize(std::min(source.size(), base::kMaxTextLength));
  return settings.GermanLatin ? PrepareGerman(std::move(source)) : source;
}

// Takes a text as words and the stretches of other characters between them.
class Transcriber {
 public:
  Transcriber(std::string_view source, const SpeechSettings& settings, const Profile& profile)
      : settings_(settings), profile_(profile), at_{source, kPadding.size()} {}

  std::vector<std::string> Run() && {
    PassRuns();
    while (at_.index + 1 < at_.text.size()) {
      if (base::IsLetter(at_.Written())) {
        TakeWord();
        PassRuns();
      } else {
        TranscribeUpTo(EndOfStretch());
      }
      output_.AllowBreak();
    }
    return std::move(output_).Take();
  }

 private:
  bool IsPause(char c) const { return settings_.PauseChars.Has(c); }

  std::size_t EndOfStretch() const {
    return std::find_if(at_.text.begin() + at_.index, at_.text.end(), base::IsLetter) -
           at_.text.begin();
  }

  // Takes the coming stretch as far as the end of its last run of equal characters.
  void PassRuns() {
    const std::string_view stretch = at_.text.substr(0, EndOfStretch());
    for (std::size_t first = at_.index; first < stretch.size();) {
      const char c = stretch[first];
      const std::size_t end = std::min(stretch.find_first_not_of(c, first), stretch.size());
      if (end - first >= kShortestRun && !base::IsDigit(c)) {
        TranscribeUpTo(first);
        AnnounceRun(c, end - first);
        at_.index = end;
      }
      first = end;
    }
  }

  // A run that is passed over in silence leaves a blank, so that the words on either side of it,
  // as in "Фамилия__________Подпись", are not heard as one.
  void AnnounceRun(char c, std::size_t length) {
    if (c == last_repeat_ || c <= ' ' || IsPause(c)) return output_.AppendBlank();
    if (output_.Length() < kRoomForRunSize) output_.Append(RunSize(length));
    if (output_.Length() < kRoomForRunName) {
      output_.Append(" символов "_cp + names_.InText(c) + ", ");
    } else {
      output_.AppendBlank();
    }
    last_repeat_ = c;
  }

  void TakeWord() {
    at_.word_end = EndOfWord(at_.text, at_.index);
    if (IsAbbreviation(at_)) {
      SpellWord();
    } else {
      TranscribeUpTo(at_.word_end);
    }
  }

  void SpellWord() {
    const bool ukrainian_word =
        settings_.UkrainianRules && at_.Upper(1) == ' ' && base::Contains("ЗЙ"_cp, at_.Upper());
    if (ukrainian_word) {
      output_.Append(std::string(2, at_.Written()));
    } else {
      output_.Append("-");
      for (const char letter : at_.text.substr(at_.index, at_.word_end - at_.index)) {
        output_.Append(std::string(names_.InText(letter)) + ' ');
      }
    }
    at_.index = at_.word_end;
  }

  void TranscribeUpTo(std::size_t end) {
    at_.word_end = end;
    while (at_.index < end) at_.index += TranscribeChar();
    at_.index = end;
  }

  // These give the number of characters that they have taken.

  std::size_t TranscribeChar() {
    const char c = at_.Upper();
    if (kSentenceMarks.Has(c) && !after_pause_) output_.Append({&c, 1});
    after_pause_ = IsPause(c);
    if (c == '.') zero_mode_ = false;

    if (c == ':' && at_.Written(1) == '=') return Take({" ,Присво+ить, "_cp, 2});
    if (IsMinusSign(at_)) return Take({" Ми+нус "_cp});
    if (IsPause(c)) return Take({c == '-' ? "" : c == ':' ? ":" : " "});
    if (base::IsDigit(c)) return TranscribeNumber();
    if (base::IsLetter(c)) return Take(LetterSound().value_or(Reading{{&c, 1}}));
    return Take({SymbolWords(at_, settings_, profile_)});
  }

  std::size_t Take(const Reading& reading) {
    output_.Append(reading.sound);
    return reading.length;
  }

  // As one append, so that no piece ends inside it.
  std::size_t TranscribeNumber() {
    Place digit = at_;
    std::string zeros;
    std::string digits;
    for (; base::IsDigit(digit.Written()); ++digit.index) {
      const std::string_view word = digit.Written() == '0' ? LeadingZero(digit) : "";
      zeros += word;
      if (word.empty()) {
        digits += digit.Written();
        zero_mode_ = false;
      }
    }
    const char next = digit.Written();
    if (!base::IsLetter(next)) digits = WithGroupLabels(std::move(digits), names_);
    // A run of points is never heard, so it cannot part this number from the next.
    const bool before_point = next == '.' && digit.InWord(0);
    return Take({zeros + digits + (before_point ? "" : ","), digit.index - at_.index});
  }

  // The word for a zero that the driver would swallow; empty for one that stays a digit.
  std::string_view LeadingZero(const Place& zero) {
    const bool first = !base::IsDigit(zero.Written(-1));
    if (!first && !zero_mode_) return {};
    if (IsPause('.') && zero.Written(1) == '.') return "ноль 0"_cp;
    if (IsPause('.') && zero.Written(-1) == '.' && !zero_mode_) return {};
    zero_mode_ = true;
    return " Ноль "_cp;
  }

  std::optional<Reading> LetterSound() const {
    if (base::IsCyrillicLetter(at_.Written())) return CyrillicSound(at_, settings_.UkrainianRules);
    return settings_.GermanLatin ? GermanSound(at_) : EnglishSound(at_);
  }

  const SpeechSettings& settings_;
  const Profile& profile_;
  const Names names_{settings_, profile_};
  Place at_;
  Pieces output_;
  char last_repeat_ = 0;
  bool zero_mode_ = false;
  bool after_pause_ = true;
};

}  // namespace

std::vector<std::string> Transcribe(std::string_view text, const SpeechSettings& settings,
                                    const Profile& profile) {
  const std::string source = PreparedSource(text, settings);
  return Transcriber(source, settings, profile).Run();
}

}  // namespace speech
