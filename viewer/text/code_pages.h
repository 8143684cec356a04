// The code pages that documents come in: translating them into our own, and guessing which it is.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace viewer {

enum class CodePage { kNormal, kWindows, kKoi8, kUser };

// For each byte, the one that replaces it.
using CodeTable = std::array<char, 256>;

const CodeTable& Cp1251To866();
const CodeTable& Koi8To866();

inline constexpr std::size_t kUserTableFileSize = 256;
// A user's recoding file holds pairs of bytes: a byte, and what it becomes.
CodeTable ParseUserTable(std::string_view pairs);

void Recode(std::string& text, const CodeTable& table);
// Windows-1251 into ours; "…" becomes three points where the line has room for them.
void RecodeWindows(std::string& text);
// KOI8-R and KOI8-U alike: a byte that is a letter in one and a frame piece in the other is taken
// for what its neighbours make it.
void RecodeKoi8(std::string& text);

// An import puts this before a byte that it has put into our code page itself, such as a
// character that a page names by its number, so that the document's code page leaves it alone.
inline constexpr char kOursMark = '\x1F';

// What code page a document's bytes are in.
enum class StoredIn {
  kItsCodePage,  // the one that the settings name, every byte; a plain text's bytes are its own
  kItsCodePageAndOurs,  // that one, but for the bytes behind kOursMark, as an HTML import makes it
  kOurCodePage,         // ours, as a Word import makes it
};

// Translates the document's own bytes, run by run, with `translate`, and takes each byte behind
// kOursMark as it is.
template <typename Translate>
void TranslateOwnBytes(std::string& text, Translate translate) {
  // Most lines have no such byte, and a book has millions of lines.
  if (text.find(kOursMark) == text.npos) return translate(text);
  std::string result;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t mark = std::min(text.find(kOursMark, start), text.size());
    std::string run = text.substr(start, mark - start);
    translate(run);
    result += run;
    if (mark + 1 < text.size()) result += text[mark + 1];
    start = mark + 2;
  }
  text = std::move(result);
}

// Latin letters become the Cyrillic ones that look the same but sound different.
void RepairLookAlikes(std::string& text);

// The order decides a tie in the vote. A line of no letters, such as a frame or a row of numbers,
// has no vote.
enum class CodePageGuess { kUndecided, kNormal, kWindows, kKoi8, kLatin, kNoLetters };

// A line's guess, and the letters that it is made of.
struct LineGuess {
  CodePageGuess guess;
  int letters;
};

LineGuess GuessLine(std::string_view line);
CodePageGuess DetectCodePage(std::string_view line);

// A document's first lines that have letters vote, each with the weight of its letters, so that a
// signature of initials does not outvote the text above it.
class CodePageVote {
 public:
  explicit CodePageVote(StoredIn stored = StoredIn::kItsCodePage) : stored_(stored) {}

  void Add(std::string_view line);
  std::optional<CodePage> Winner() const;

 private:
  StoredIn stored_;
  std::array<int, 5> counts_{};  // letters, by guess
  int lines_ = 0;
};

}  // namespace viewer
