// The operations on a text, apart from keys and speech.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "base/code_page.h"
#include "editor/text/blocks.h"
#include "editor/text/dictionary_entry.h"
#include "editor/text/moves.h"
#include "editor/text/page_format.h"
#include "editor/text/paragraph_format.h"
#include "editor/text/search.h"

namespace editor {
namespace {

// "/" ends a line, "[" and "]" mark the block, and "^" stands before the cursor.
LineStore Parse(std::string_view picture, bool insert = true) {
  LineStore text;
  // The mode has to be set before any mark is made, because SpreadBlockMarks reads it to choose
  // between a stream (insert) and a rectangle (overwrite).
  text.insert = insert;
  text.format = {.line_length = 20, .paragraph_threshold = 4};
  std::map<char, Place> places = {{'^', {}}};
  for (const std::string& source : base::Split(picture, '/')) {
    std::string line;
    for (const char c : source) {
      // A sign takes the column of the character that follows it and adds nothing to the line: in
      // "o[ne/tw]o" the "[" lands on {1, 2} and the "]" on {2, 3}, from which MarkBlockEnd makes a
      // last column of 2.
      if (base::Contains("[]^", c)) places[c] = {text.Count() + 1, Length(line) + 1};
      if (!base::Contains("[]^", c)) line += c;
    }
    text.AppendLine(line);
  }
  // Both marks are made at the cursor, so it is lent to them in turn, begin before end, and gets
  // its own place only after the loop.
  for (const auto& [sign, mark] : {std::pair{'[', &MarkBlockBegin}, {']', &MarkBlockEnd}}) {
    if (!places.contains(sign)) continue;
    text.cursor = places[sign];
    mark(text);
  }
  text.cursor = places['^'];
  return text;
}

std::string Picture(const LineStore& text, bool with_cursor = true) {
  std::string picture;
  for (int number = 1; number <= text.Count(); ++number) {
    std::string line(text.LineText(number));
    if (with_cursor && number == text.cursor.line) {
      // Padding lets the cursor be drawn beyond the end of its line. The later trim stops at the
      // "^", so the blanks before it stay visible.
      line = base::PadRight(line, text.cursor.column).insert(text.cursor.column - 1, "^");
    }
    picture.append(number > 1 ? "/" : "").append(base::TrimRight(line));
  }
  return picture;
}

TEST(LineStore, IndentsTakeNoRoomAndLoadingKeepsAMargin) {
  LineStore text(StoreKind::kText, {.lines = 3, .characters = 400});
  EXPECT_EQ(text.AppendLine(std::string(99, ' ') + "a"), Room::kEnough);
  EXPECT_EQ(text.AppendLine(std::string(107, 'b')), Room::kNoCharacters);
  EXPECT_EQ(text.AppendLine(std::string(106, 'b')), Room::kEnough);
  // The indented "a" is charged 2 and the 106 letters 107, so the 99 blanks cost nothing. Although
  // 291 characters are still free here, a single letter more was refused above: that is the
  // margin.
  EXPECT_EQ(text.RoomOf(1), 400 - 2 - 107);
}

TEST(Blocks, CommandsChangeExactlyTheMarkedText) {
  // Three letters more make 160, which is already too long to join. So "abc" stays on its own line
  // after a delete, and a copied "one" goes below the wide line instead of onto its end.
  const std::string wide(157, 'w');
  const struct {
    BlockResult (*command)(LineStore&);
    // False makes the block a rectangle. In "a[bcd/e/fgh]i" it covers columns 2 to 3 of all three
    // lines, so deleting blanks "bc" and "gh", while "e" is too short to lose anything.
    bool insert;
    std::string before, after;
  } cases[] = {
      {DeleteBlock, true, "one [two/three/four ]fi^ve/six", "one fi^ve/six"},
      {DeleteBlock, true, "one [two/th^ree/]five/six", "one ^five/six"},
      {DeleteBlock, true, "a/[one/two]/si^x", "a/si^x"},
      {DeleteBlock, true, "[one/two]^", "^"},
      {DeleteBlock, true, "a[bc/d]e", "^ae/"},
      {DeleteBlock, true, "  [ab]cd/^x", "  cd/^x"},
      {DeleteBlock, true, "abc[de/f]" + wide + '^', "abc/" + wide + '^'},
      {DeleteBlock, false, "a[bcd/e/fgh]^i", "a  d/e/f  ^i"},
      {CopyBlock, true, "[one] t^wo", "one tone^wo"},
      {CopyBlock, true, "o[ne/tw]o/si^x", "one/two/sine/tw^x"},
      {CopyBlock, true, "[one]/" + wide + '^', "one/" + wide + "/one^"},
      {CopyBlock, false, "a[bcd/e/fgh]i/1^234/5678", "abcd/e/fghi/1^bc4/5  8/ gh"},
      {MoveBlock, true, "[one/]two/^six", "two/one/^six"},
      {MoveBlock, true, "^a [bc] d", "bc^a  d"},
      {MoveBlock, true, "a [b^c] d", "a bc^ d"},
  };
  for (const auto& [command, insert, before, after] : cases) {
    LineStore text = Parse(before, insert);
    EXPECT_EQ(command(text), BlockResult::kDone) << before;
    // The picture trims trailing blanks, so the blank line that CloseGap appends to a one-line
    // result shows up just as the final "/" in "^ae/".
    EXPECT_EQ(Picture(text), after) << before;
  }
}

TEST(Blocks, ACommandThatFailsChangesNothing) {
  for (const auto command : {DeleteBlock, MoveBlock}) {
    // The last picture marks a single character, which can be copied but not deleted. MoveBlock
    // therefore gets as far as its deletion, and must drop the copy it was working on.
    for (const char* picture : {"on^e", "o[]n^e", "[o]n^e"}) {
      LineStore text = Parse(picture);
      EXPECT_EQ(command(text), BlockResult::kNoBlock) << picture;
      EXPECT_EQ(Picture(text), "on^e");
    }
  }
  LineStore source = Parse("[abc/def]", false);
  LineStore pocket;
  ASSERT_EQ(PutBlockInPocket(source, pocket), BlockResult::kDone);
  // The rectangle is three columns wide. Its first row fits beside "a", but the second would make
  // 3 + 158 = 161 columns, so the refusal comes when one line has already been changed in the
  // working copy.
  const std::string picture = "^a/" + std::string(158, 'w');
  LineStore text = Parse(picture);
  EXPECT_EQ(InsertBuffer(text, pocket), BlockResult::kNoRoom);
  EXPECT_EQ(Picture(text), picture);
}

TEST(Blocks, NoMoveSplitJoinOrLayoutLosesALetter) {
  // Moves reorder the text and layout changes its blanks and line ends, so what is compared is the
  // sorted letters: a lost or doubled one still shows.
  const auto letters = [](const LineStore& text) {
    std::string all = Picture(text, false);
    std::erase_if(all, [](char c) { return c == ' ' || c == '/'; });
    std::ranges::sort(all);
    return all;
  };
  // A fixed seed gives the same steps in each run, so the step number in a failure message is
  // enough to find it again.
  std::mt19937 random(1);
  LineStore text = Parse("one two/  three four five//" + std::string(160, 'w') + "/six seven/x");
  const std::string expected = letters(text);
  for (int step = 0; step < 5000; ++step) {
    text.cursor.line = 1 + random() % text.Count();
    // The line is chosen first, since CursorText depends on it. The column may lie up to two
    // places past the one behind the last character, but no further than just behind a line of
    // full length.
    text.cursor.column = 1 + random() % std::min(Length(text.CursorText()) + 3, kMaxLineLength + 1);
    const int action = random() % 9;
    if (action <= 1) {
      // Rectangles are marked in overwrite mode.
      text.insert = random() % 4 != 0;
      action == 0 ? MarkBlockBegin(text) : MarkBlockEnd(text);
      // Insert mode must be back before a move, because pasting in overwrite mode replaces the
      // letters underneath.
      text.insert = true;
    }
    if (action == 2 || action == 3) (void)MoveBlock(text);
    if (action == 4) (void)text.SplitLine();
    if (action == 5 || action == 6) (void)text.JoinWithPrevious();
    if (action == 7) FormatParagraph(text, static_cast<Alignment>(random() % 5), step);
    // The last 0 asks for no page markers, whose own letters would upset the comparison.
    if (action == 8 && step % 10 == 0) (void)FormatPages(text, {30, 160, 0, 0});
    ASSERT_EQ(letters(text), expected) << "step " << step << ", action " << action;
  }
}

TEST(Outline, AMovePassesOverChildrenButNotOverABoundary) {
  using enum Direction;
  const struct {
    Place from;
    Direction direction;
    int boundary;
    Relative reached;
    int line;
  } cases[] = {
      {{1, 1}, kDown, 0, Relative::kSibling, 6}, {{3, 3}, kDown, 0, Relative::kSibling, 5},
      {{3, 4}, kDown, 0, Relative::kChild, 4},   {{2, 3}, kUp, 0, Relative::kShallower, 1},
      {{3, 3}, kDown, 4, Relative::kNone, 3},    {{5, 3}, kUp, 3, Relative::kNone, 5},
  };
  for (const auto& [from, direction, boundary, reached, line] : cases) {
    LineStore outline = Parse("a/  b/  c/    d/  e/f");
    outline.cursor = from;
    // The boundary is a single line number, and 0 matches none. With 4 the way down from c is
    // barred at d, although its sibling e lies just behind.
    EXPECT_EQ(MoveInOutline(outline, direction, std::bind_front(std::equal_to(), boundary)),
              reached);
    EXPECT_EQ(outline.cursor.line, line);
  }
}

TEST(Search, FindsTheNearestMatchInEachMode) {
  using enum SearchMode;
  const struct {
    const char* text;
    const char* pattern;
    SearchMode mode;
    // Left out of a row, both are empty and no match is expected. A match at the cursor itself
    // does not count: in "cat ^cat CAT" the search goes on to column 9, or back to column 1.
    std::optional<Place> forward, backward;
  } cases[] = {
      {"cat ^cat CAT", "Cat", kExact, Place{1, 9}, Place{1, 1}},
      {"a b/^  a/    b", "a b", kExact, Place{2, 3}, Place{1, 1}},
      {"c at ^ ca t", "cat", kExact},
      {"c at ^ ca t", "c a t", kIgnoreBlanks, Place{1, 7}, Place{1, 1}},
      {"f ((z)) ^ 'f' (y)", "f(x)", kIgnoreAsides, Place{1, 11}, Place{1, 1}},
      {"a ^ b", " ", kIgnoreBlanks},
  };
  for (const auto& [picture, pattern, mode, forward, backward] : cases) {
    const LineStore text = Parse(picture);
    EXPECT_EQ(SearchForward(text, pattern, mode, text.cursor), forward) << picture;
    EXPECT_EQ(SearchBackward(text, pattern, mode, text.cursor), backward) << picture;
  }
}

TEST(FormatParagraph, AlignsEachLineOfTheBlock) {
  using enum Alignment;
  const struct {
    Alignment alignment;
    const char* before;
    const char* after;
    // What was really done can differ from the request: a justified block may come back as kLeft,
    // and without a block nothing is returned.
    std::optional<Alignment> made;
  } cases[] = {
      {kLeft, "[  a   b/#  c/ d]/ e", "a b/#  c/d/ e", kLeft},
      {kLeftWithParagraphs, "[  a   b/ c]", "    a b/c", kLeftWithParagraphs},
      {kRight, "[a  b]", "                a b", kRight},
      {kCentre, "[a  b]", "        a b", kCentre},
      {kJustified, "[a b c d/e f g h]", "a     b     c     d/e f g h", kJustified},
      {kJustified, "[  a b c d]//x", "     a b c d//x", kLeft},
      {kLeft, "a  b", "a  b"},
  };
  for (const auto& [alignment, before, after, made] : cases) {
    LineStore text = Parse(before);
    EXPECT_EQ(FormatParagraph(text, alignment, 1), made) << before;
    // The lines are filled to 19 columns, one less than line_length: "a b c d" has 4 letters,
    // which leaves 15 blanks, five for each of its three gaps.
    EXPECT_EQ(Picture(text, false), after);
  }

  // A paragraph indent of 4 blanks would bring the 157 letters to 161 columns, so the line has to
  // stay as it is.
  const std::string too_long_to_indent = "  " + std::string(157, 'w');
  LineStore text = Parse('[' + too_long_to_indent);
  FormatParagraph(text, kLeftWithParagraphs, 1);
  EXPECT_EQ(Picture(text, false), too_long_to_indent);
}

TEST(FormatPages, ReflowsParagraphsAndKeepsTheCursorOnItsWord) {
  const std::string marker = "#СТРАНИЦА="_cp;
  const std::string wide(159, 'w');
  const struct {
    std::string before;
    int first_page;
    std::string after;
  } cases[] = {
      {"    one/ two th^ree//     four", 0, "  one two/th^ree//     four"},
      {"one two th-/r^ee", 0, "one two/thr^ee"},
      {"^one-/    two-", 0, "^one-/  two-"},
      {marker + "1/one-/^" + marker + "2/two/" + marker + "3", 0, "one^two"},
      {"^eleven twelve/thirteen", 4, "^eleven/twelve/" + marker + "5/thirteen"},
      {"^" + wide + "-/ab", 0, "^" + wide + "-/ab"},
  };
  for (const auto& [before, first_page, after] : cases) {
    LineStore text = Parse(before);
    // Lines are at most 11 wide here: "eleven twelve" would need 13 and is parted. A first page of
    // 4 puts the marker for page 5 after two lines.
    EXPECT_EQ(FormatPages(text, {11, 2, 2, first_page}), Room::kEnough);
    EXPECT_EQ(Picture(text), after);
  }

  LineStore text(StoreKind::kText, std::vector<std::string>(1500, "one two"));
  // At width 5 each "one two" needs two lines, 3000 in all. The refusal must leave the 1500 lines
  // in place.
  EXPECT_EQ(FormatPages(text, {5, 0, 0, 0}), Room::kNoLines);
  EXPECT_EQ(text.Count(), 1500);
}

TEST(DictionaryEntry, IsCutAtItsDashesWithAbbreviationsWrittenOut) {
  EXPECT_THAT(DictionaryEntryLines("cat - [kat] - мат. ..s - x"_cp),
              ::testing::ElementsAre("cat -", " [kat] -", "  в математике:  cat s - x"_cp));
  EXPECT_THAT(DictionaryEntryLines("cat"), ::testing::IsEmpty());
  // The headword itself contains the ".." that it is put in for, so replacing it over and over
  // would never finish.
  EXPECT_FALSE(DictionaryEntryLines("a... - ...").empty()) << "must come to an end";
}

}  // namespace
}  // namespace editor
