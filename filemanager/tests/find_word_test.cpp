/*
 * Checks how a word is found from a column in a line of text, with plain strings and no console.
 * FindWord splits at the break characters it is given and looks under, before or after the column;
 * FindLetterWord knows letters and the apostrophes inside them. Columns count from 1, and a column
 * with no fitting word gives an empty result.
 */
#include "filemanager/words/find_word.h"

#include <gtest/gtest.h>

#include "base/code_page.h"

namespace words {
namespace {

TEST(FindWordTest, FindsTheWordAroundAColumn) {
  using enum Seek;
  constexpr std::string_view kText = " copy  file.txt";
  // A Word is its first column, the column just past its end, and its number in the line. "copy"
  // fills columns 2 to 5, hence 2, 6 and 1.
  constexpr Word kCopy{2, 6, 1}, kFile{8, 12, 2}, kTxt{13, 16, 3};
  const struct {
    Seek seek;
    int column;
    std::optional<Word> word;
  } kCases[] = {
      {kUnder, 11, kFile},
      {kUnder, 12, {}},
      {kUnder, 16, {}},
      {kNext, 1, kCopy},
      {kNext, 2, kFile},
      {kNext, 13, {}},
      {kPrevious, 11, kCopy},
      {kPrevious, 12, kFile},
      {kPrevious, 5, {}},
      {kPrevious, 99, kTxt},
      {kNextOrLast, 14, kTxt},
      {kNextOrLast, 16, {}},
      {kPreviousOrFirst, 4, kCopy},
      {kPreviousOrFirst, 1, {}},
      {kFirst, 14, kCopy},
      {kLast, 1, kTxt},
  };
  for (const auto& [seek, column, word] : kCases) {
    EXPECT_EQ(FindWord(kText, column, seek, kWordBreakChars), word)
        << static_cast<int>(seek) << " from " << column;
    EXPECT_EQ(FindWord("", column, seek, kWordBreakChars), std::nullopt);
  }
  // With the space as the one break character the dot at column 12 belongs to the word, while
  // above the same column has no word under it.
  EXPECT_EQ(FindWord(kText, 12, kUnder, " ")->In(kText), "file.txt");
}

TEST(FindWordTest, ALetterWordHoldsTheApostrophesBetweenItsLetters) {
  const struct {
    std::string_view text;
    int column;
    std::optional<std::string_view> word;
  } kCases[] = {
      {"м'ясо", 1, "м'ясо"},      {"сім'я,", 4, "сім'я"},    {"п`ять", 5, "п`ять"},
      {"'цитата'", 1, {}},        {"'цитата'", 2, "цитата"}, {"сім' я", 4, {}},
      {"don't stop", 4, "don't"}, {"a''b", 1, "a"},          {"1'5", 1, {}},
  };
  for (const auto& [text, column, word] : kCases) {
    // Columns count letters, so the text goes into the one-byte code page first. In UTF-8 a
    // Cyrillic letter takes two bytes, and the columns in the table would point elsewhere.
    const std::string cp = base::FromUtf8(text);
    const std::optional<Word> found = FindLetterWord(cp, column, Seek::kUnder);
    EXPECT_EQ(found ? std::optional(base::ToUtf8(std::string(found->In(cp)))) : std::nullopt,
              word ? std::optional(std::string(*word)) : std::nullopt)
        << text << " at " << column;
  }
}

}  // namespace
}  // namespace words
