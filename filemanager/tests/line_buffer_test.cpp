/*
 * Checks the buffer behind the lists without a screen: searching, deleting, the marked block and
 * sorting. Lines count from 1, and a line that is read back ends with a space, which the expected
 * texts show.
 */
#include "filemanager/lists/line_buffer.h"

#include <gtest/gtest.h>

namespace filemanager {
namespace {

std::string Joined(const LineBuffer& lines) {
  std::string text;
  for (int line = 1; line <= lines.LineCount(); ++line) text += lines.GetBufferLine(line);
  return text;
}

TEST(LineBufferTest, FindsALineWholeByItsBeginningOrLoosely) {
  const LineBuffer lines(ListMode::kText, {"  AB", "abcdef", "Abc", "f (x, (y)) 'it' z"});
  const struct {
    std::string key;
    Match match;
    std::optional<int> line;
  } kCases[] = {
      {"ab", Match::kPrefix, 1},         {"abc", Match::kPrefix, 2},  {"", Match::kPrefix, {}},
      {"abc ", Match::kWhole, 3},        {"abc", Match::kWhole, {}},  {"abcd", Match::kWhole, {}},
      {"F(other)i t", Match::kLoose, 4}, {"f()z", Match::kLoose, {}}, {"f()", Match::kPrefix, {}},
  };
  for (const auto& [key, match, line] : kCases) {
    EXPECT_EQ(lines.FindBufferLine(key, match), line) << key;
  }
}

TEST(LineBufferTest, TheBlockFollowsItsLinesThroughADeletion) {
  const std::pair<LineRange, std::optional<LineRange>> kCases[] = {
      {{1, 2}, {{1, 2}}}, {{3, 4}, {}},       {{5, 6}, {{3, 4}}},
      {{4, 6}, {{3, 4}}}, {{2, 5}, {{2, 3}}}, {{1, 3}, {{1, 2}}},
  };
  for (const auto& [before, after] : kCases) {
    LineBuffer lines(ListMode::kEditedText, {"1", "2", "3", "4", "5", "6"});
    lines.Block = before;
    lines.DeleteBufferLines(3, 2);
    EXPECT_EQ(Joined(lines), "1 2 5 6 ");
    EXPECT_EQ(lines.Block, after) << before.first << "-" << before.last;
  }
}

TEST(LineBufferTest, OnlyAnEditedTextLosesLinesAndItKeepsOneForTheCursor) {
  for (const auto& [mode, left] :
       {std::pair{ListMode::kEditedText, "1  "}, {ListMode::kChoice, "1 2 3 "}}) {
    LineBuffer lines(mode, {"1", "2", "3"});
    // Nine lines are asked for and two are there, so the count stops at the end of the text.
    lines.DeleteBufferLines(2, 9);
    EXPECT_EQ(Joined(lines), left);
  }
}

TEST(LineBufferTest, ARangeIsSortedUpToTheCutCharacterAndTagsGoAlong) {
  LineBuffer lines(ListMode::kChoice);
  for (const char* text : {"z", "a!.1", "a.2", "0"}) lines.AddBufferLine(text, text[1]);
  EXPECT_FALSE(lines.SortLines({3, 2}));
  // Up to the dot the keys are "a!" and "a", so "a.2" comes first. Whole lines would sort the
  // other way, since "!" comes before "." in the character set. A range given backwards is
  // refused.
  EXPECT_TRUE(lines.SortLines({2, 3}, '.'));
  EXPECT_EQ(Joined(lines), "z a.2 a!.1 0 ");
  EXPECT_EQ(lines.Tag(3), '!');
}

}  // namespace
}  // namespace filemanager
