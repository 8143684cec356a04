// QVR against sed, both started from a shell, transliterating Russian text with 66 plain rules.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text_lines.h"
#include "texttools/rules/rule.h"

namespace {

constexpr std::size_t kMegabyte = 1'000'000;
constexpr std::size_t kLineWidth = 64;

// Runs parallel to kLatin: the letter at index i is written as the word at index i, 33 of each.
// This works because a letter is one byte in the code page.
constexpr std::string_view kLetters = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_cp;
constexpr std::string_view kLatin =
    "a b v g d e yo zh z i j k l m n o p r s t u f kh ts ch sh shch ` y ' eh yu ya";
constexpr std::string_view kWords =
    "Утром над рекой стоял густой туман, и старый лодочник долго не решался отчалить. "
    "Потом из-за леса поднялось солнце, вода посветлела, а на том берегу показались крыши. "
    "Мы ещё раз проверили вещи, съели по яблоку и двинулись в путь. Эхо повторяло каждый всплеск, "
    "чайки кружили у самой кормы, и целый час никто не произнёс ни одной фразы."_cp;

// Writes the same rules for both programs, a capital and a small one for each letter, 66 in all.
// sed applies its rules one after another to the whole line, but each looks for a Cyrillic letter
// and puts in Latin ones, so no rule touches the result of another.
void WriteRules() {
  std::ofstream table("t.msk");
  std::ofstream script("t.sed");
  const auto add = [&](char letter, const std::string& latin) {
    table << texttools::PlainRule{{letter}, latin}.TableLine() << base::kLineEnd;
    script << "s/" << letter << '/' << latin << "/g\n";
  };
  const std::vector<std::string> latin = base::SplitAtBlanks(kLatin);
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    add(base::UpperLetter(kLetters[i]), base::UpperLetters(latin[i]));
    add(kLetters[i], latin[i]);
  }
}

void WriteBook(std::size_t size) {
  const std::vector<std::string> words = base::SplitAtBlanks(kWords);
  // The fixed seed gives the same words on each run, so times can be compared between runs.
  std::mt19937 random(1);
  std::ofstream book("book.txt");
  for (std::size_t written = 0; written < size;) {
    std::string line;
    while (line.size() < kLineWidth) line += ' ' + words[random() % words.size()];
    book << line << base::kLineEnd;
    // Line ends count too, so the book has at least the size asked for and exceeds it by less than
    // one line.
    written += line.size() + base::kLineEnd.size();
  }
}

// The best of three runs.
double SecondsFor(const char* command) {
  std::chrono::duration<double> best = std::chrono::hours(1);
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command) != 0) std::printf("failed: %s\n", command);
    // The clock's difference has another duration type than `best`, so the type of min must be
    // named.
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

}  // namespace

int main() {
  std::string folder = std::filesystem::temp_directory_path() / "qvrXXXXXX";
  if (!mkdtemp(folder.data())) return 1;
  // The rules, the book and the results all go by relative names, here and in the commands, so
  // this must come before them.
  std::filesystem::current_path(folder);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  const char* const qvr = "'" TALKDESK_BIN "/QVR' book.txt t.msk > log";

  WriteRules();
  WriteBook(10 * kMegabyte);
  const double ours = SecondsFor(qvr);
  // The C locale makes sed work on single bytes; the book is in a one-byte code page and is not
  // valid UTF-8.
  const double sed = SecondsFor("LC_ALL=C sed -f t.sed book.txt > sed.out");
  // Must come before the larger book is written and converted, as sed's output belongs to the 10
  // MB one.
  const bool same = std::system("cmp -s sed.out book.qvr") == 0;
  WriteBook(100 * kMegabyte);
  const double tenfold = SecondsFor(qvr);

  std::printf("10 MB: QVR %.2f s, sed %.2f s: %.1f times as fast (goal: 5 or more)\n", ours, sed,
              sed / ours);
  std::printf("the same output: %s (goal: yes)\n", same ? "yes" : "NO");
  std::printf("100 MB: QVR %.2f s, %.1f times as long (goal: about 10)\n", tenfold, tenfold / ours);
  std::filesystem::remove_all(folder);
  // Only a difference in the output makes the run fail; a missed speed goal is just printed.
  return same ? 0 : 1;
}
