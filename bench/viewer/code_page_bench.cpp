// How often the viewer guesses the code page of a short real text: a note, a quote, a paragraph.
// The texts come from Debian's packages fortunes-ru (Russian quotes), manpages-ru and manpages-uk
// (paragraphs of the manuals), which bench/run installs. Each piece is encoded in each code page
// of its language, as written and in small letters, and read by the same vote as a document.
//
//   code_page_bench                 the figures, beside the goal
//   code_page_bench --guesses FILE  also one line for each piece: its source, form and guess
#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/text_lines.h"
#include "viewer/text/code_pages.h"

namespace {

namespace fs = std::filesystem;
using viewer::CodePage;

constexpr double kGoalPercent = 99.0;
// A short text, as notes and messages are.
constexpr std::size_t kMostLines = 6;
// Counted in bytes after encoding, where a character takes one byte.
constexpr std::size_t kLongestLine = 255;

const fs::path kFortunes = "/usr/share/games/fortunes/ru";
const fs::path kRussianManuals = "/usr/share/man/ru";
const fs::path kUkrainianManuals = "/usr/share/man/uk";

// One text to be guessed. `source` is the file name and the number of the text in it, such as
// "name:12", so that a line in the list of guesses can be traced back.
struct Piece {
  std::string source;
  std::vector<std::string> lines;  // UTF-8
};

struct Encoding {
  const char* iconv_name;
  const char* shown;
  CodePage expected;
};

const std::vector<Encoding> kRussianEncodings = {{"CP1251", "1251", CodePage::kWindows},
                                                 {"KOI8-R", "KOI8-R", CodePage::kKoi8},
                                                 {"CP866", "866", CodePage::kNormal}};
// CP866 has no і or ґ, which Ukrainian needs, so its DOS form is CP1125. The vote has a single
// answer for both, kNormal.
const std::vector<Encoding> kUkrainianEncodings = {{"CP1251", "1251", CodePage::kWindows},
                                                   {"KOI8-U", "KOI8-U", CodePage::kKoi8},
                                                   {"CP1125", "1125", CodePage::kNormal}};

// Gives whatever the command printed, and an empty text if it could not be started. The exit
// status is not looked at.
std::string ReadCommand(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[8192];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      text.append(buffer, got);
    }
    pclose(pipe);
  }
  return text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Empty lines inside the text are kept, as they separate paragraphs, but a final line end adds
// none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Adds to `latin` without clearing it, so the caller must start it at zero. Cyrillic is the block
// from U+0400 to U+04FF, which takes in the Ukrainian letters.
std::size_t CountCyrillic(const std::vector<std::string>& lines, std::size_t& latin) {
  std::size_t cyrillic = 0;
  for (const std::string& line : lines) {
    for (std::string_view rest = line; !rest.empty();) {
      const char32_t point = base::TakeUtf8(rest);
      cyrillic += point >= U'Ѐ' && point <= U'ӿ';
      latin += (point >= U'a' && point <= U'z') || (point >= U'A' && point <= U'Z');
    }
  }
  return cyrillic;
}

// A text of the language, not a line of commands with a word or two of it.
bool IsProse(const std::vector<std::string>& lines) {
  std::size_t latin = 0;
  const std::size_t cyrillic = CountCyrillic(lines, latin);
  // With 12 Cyrillic letters, 5 Latin ones pass and 6 do not, since 12 is not more than 12.
  return cyrillic >= 10 && cyrillic > 2 * latin;
}

// Blank lines at the end go before the count, so six lines and a blank one still fit. A longer
// text is left out whole, not shortened.
void AddPiece(std::vector<Piece>& pieces, const std::string& source,
              std::vector<std::string> lines) {
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) {
    lines.pop_back();
  }
  if (!lines.empty() && lines.size() <= kMostLines && IsProse(lines)) {
    pieces.push_back({source, std::move(lines)});
  }
}

std::vector<Piece> Fortunes() {
  std::vector<Piece> pieces;
  if (!fs::is_directory(kFortunes)) return pieces;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kFortunes)) {
    const fs::path& path = entry.path();
    // The index files that lie beside the quotes have an extension, and a link would bring the
    // same quotes in twice.
    if (entry.is_regular_file() && !path.has_extension() && !entry.is_symlink()) {
      files.push_back(path);
    }
  }
  // A directory is listed in no particular order; sorting keeps the pieces, and so the list of
  // guesses, in the same order on each run.
  std::ranges::sort(files);
  for (const fs::path& path : files) {
    std::vector<std::string> lines;
    int number = 0;
    for (const std::string& line : Lines(ReadFile(path))) {
      if (line != "%") {
        lines.push_back(line);
        continue;
      }
      // The number goes up even when AddPiece turns the quote down, so it stays the quote's place
      // in the file.
      AddPiece(pieces, path.filename().string() + ":" + std::to_string(++number), lines);
      lines.clear();
    }
  }
  return pieces;
}

// The words of a manual's source, without its requests and its font changes.
std::string PlainManualLine(const std::string& line) {
  std::string plain;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      plain += line[i];
      continue;
    }
    // Steps from the backslash to the character that names the escape. A backslash at the very end
    // of the line has none and is dropped.
    if (++i >= line.size()) break;
    switch (line[i]) {
      // Skips the font's name, one letter or "(" and two; the loop's own step then moves past the
      // last of it. So "\fBls\fR" gives "ls", and "\f(CW" gives nothing.
      case 'f': i += line.compare(i + 1, 1, "(") == 0 ? 3 : 1; break;
      // A special character with a two-letter name, such as \(em, leaves a blank, so that the
      // words around it stay apart.
      case '(':
        plain += ' ';
        i += 2;
        break;
      case '-': plain += '-'; break;
      case 'e': plain += '\\'; break;
      // The rest of the line is a comment in the manual's source.
      case '"': return plain;
      default: break;  // \& and the like show nothing.
    }
  }
  return plain;
}

// A paragraph is the text between two requests that begin one, or between blank lines.
std::vector<Piece> ManualParagraphs(const fs::path& directory) {
  std::vector<Piece> pieces;
  if (!fs::is_directory(directory)) return pieces;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file() && entry.path().extension() == ".gz") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  for (const fs::path& path : files) {
    const std::string source = ReadCommand("zcat '" + path.string() + "' 2>/dev/null");
    std::vector<std::string> lines;
    int number = 0;
    // Empty paragraphs are not numbered, so several requests in a row do not raise the count.
    // Clearing the lines here lets the next paragraph start afresh.
    const auto end_paragraph = [&] {
      if (!lines.empty()) {
        AddPiece(pieces, path.filename().string() + ":" + std::to_string(++number), lines);
      }
      lines.clear();
    };
    for (const std::string& line : Lines(source)) {
      if (line.starts_with('.') || line.starts_with('\'')) {
        // These requests set a few words in another font in the middle of a paragraph. Their own
        // words are left out, but the lines before and after them still form one piece.
        const bool text_follows = line.starts_with(".B ") || line.starts_with(".I ") ||
                                  line.starts_with(".BR ") || line.starts_with(".IR ");
        if (!text_follows) end_paragraph();
        continue;
      }
      const std::string plain = PlainManualLine(line);
      if (plain.find_first_not_of(" \t") == std::string::npos) {
        end_paragraph();
      } else {
        lines.push_back(plain);
      }
    }
    // The last paragraph has no request or blank line after it to end it.
    end_paragraph();
  }
  return pieces;
}

std::string SmallLetters(const std::string& utf8) {
  std::string small;
  for (std::string_view rest = utf8; !rest.empty();) {
    char32_t point = base::TakeUtf8(rest);
    // Small letters lie 0x20 above the capitals in both alphabets, but 0x50 above for the row that
    // begins at U+0400: Ё, U+0401, becomes U+0451. Ґ lies outside both ranges. No result falls
    // into a later range, so no letter is moved twice.
    if ((point >= U'А' && point <= U'Я') || (point >= U'A' && point <= U'Z')) point += 0x20;
    if (point >= U'Ѐ' && point <= U'Џ') point += 0x50;
    if (point == U'Ґ') point = U'ґ';
    base::AppendUtf8(small, point);
  }
  return small;
}

// A character that the code page lacks becomes "?", as a user's converter leaves it.
std::string Encoded(const std::string& utf8, const char* code_page) {
  iconv_t converter = iconv_open(code_page, "UTF-8");
  std::string out;
  std::string in = utf8;
  char* from = in.data();
  std::size_t from_left = in.size();
  char buffer[1024];
  while (from_left > 0) {
    char* to = buffer;
    std::size_t to_left = sizeof buffer;
    const std::size_t done = iconv(converter, &from, &from_left, &to, &to_left);
    // Whatever was converted before a stop is kept first, so that a "?" lands in its right place.
    out.append(buffer, to - buffer);
    // iconv stops in front of the character it cannot convert. That one character is taken off the
    // input and the conversion goes on behind it: "a→b" becomes "a?b" in CP1251.
    if (done == static_cast<std::size_t>(-1) && errno == EILSEQ) {
      std::string_view rest(from, from_left);
      base::TakeUtf8(rest);
      from = const_cast<char*>(rest.data());
      from_left = rest.size();
      out += '?';
    } else if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      break;
    }
  }
  iconv_close(converter);
  return out;
}

// Each piece gets a new vote, so no text influences the guess for the next. Letters are made small
// before encoding, because SmallLetters reads UTF-8.
std::optional<CodePage> Guess(const Piece& piece, const Encoding& encoding, bool small) {
  viewer::CodePageVote vote;
  for (const std::string& line : piece.lines) {
    const std::string encoded = Encoded(small ? SmallLetters(line) : line, encoding.iconv_name);
    vote.Add(std::string_view(encoded).substr(0, kLongestLine));
  }
  return vote.Winner();
}

const char* NameOf(std::optional<CodePage> guess) {
  if (!guess) return "undecided";
  switch (*guess) {
    case CodePage::kNormal: return "866";
    case CodePage::kWindows: return "1251";
    case CodePage::kKoi8: return "KOI8";
    case CodePage::kUser: return "user";
  }
  return "?";
}

// What is neither right nor undecided was guessed wrong.
struct Tally {
  int right = 0;
  int undecided = 0;
  int total = 0;
};

// Guesses each piece twice in each encoding, as written and in small letters, and prints a row for
// each combination. The result is true only if every row meets the goal; a missed row does not
// stop the others.
bool Measure(const char* language, const std::vector<Piece>& pieces,
             const std::vector<Encoding>& encodings, std::ofstream* guesses) {
  bool met = true;
  for (const Encoding& encoding : encodings) {
    for (const bool small : {false, true}) {
      Tally tally;
      for (const Piece& piece : pieces) {
        const std::optional<CodePage> guess = Guess(piece, encoding, small);
        ++tally.total;
        // An empty guess is never equal to a code page, so an undecided piece also lowers the
        // percentage: 198 right of 200 are 99 % and meet the goal, 197 do not.
        tally.right += guess == encoding.expected;
        tally.undecided += !guess;
        if (guesses) {
          *guesses << language << ' ' << encoding.shown << ' ' << (small ? "small" : "written")
                   << ' ' << piece.source << ' ' << NameOf(guess) << '\n';
        }
      }
      const double percent = tally.total ? 100.0 * tally.right / tally.total : 0;
      met = met && percent >= kGoalPercent;
      std::printf("%-9s %-7s %-8s %6.2f %% right of %5d, %4d undecided (goal: at least %.0f %%)\n",
                  language, encoding.shown, small ? "small" : "written", percent, tally.total,
                  tally.undecided, kGoalPercent);
    }
  }
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::ofstream> guesses;
  if (argc == 3 && std::string(argv[1]) == "--guesses") guesses.emplace(argv[2]);

  std::vector<Piece> russian = Fortunes();
  // Taken before the paragraphs of the manuals are added to the same list, as the two are reported
  // apart.
  const std::size_t quotes = russian.size();
  std::vector<Piece> manuals = ManualParagraphs(kRussianManuals);
  russian.insert(russian.end(), manuals.begin(), manuals.end());
  const std::vector<Piece> ukrainian = ManualParagraphs(kUkrainianManuals);
  // The Russian texts have two sources, and one of them is enough to go on.
  if (russian.empty() || ukrainian.empty()) {
    std::printf(
        "skipped: the real texts are Debian's fortunes-ru, manpages-ru and manpages-uk,\n"
        "which bench/run installs; %s or %s is missing\n",
        kFortunes.c_str(), kUkrainianManuals.c_str());
    return 0;
  }
  std::printf(
      "Russian: %zu quotes of fortunes-ru and %zu paragraphs of manpages-ru; Ukrainian: "
      "%zu paragraphs of manpages-uk; each of at most %zu lines\n",
      quotes, manuals.size(), ukrainian.size(), kMostLines);
  std::ofstream* out = guesses ? &*guesses : nullptr;
  // Both results are stored before they are combined; inside one && a miss in Russian would skip
  // the Ukrainian rows.
  const bool russian_met = Measure("Russian", russian, kRussianEncodings, out);
  const bool ukrainian_met = Measure("Ukrainian", ukrainian, kUkrainianEncodings, out);
  std::printf("%s\n", russian_met && ukrainian_met ? "goal met" : "goal not met");
  return 0;
}
