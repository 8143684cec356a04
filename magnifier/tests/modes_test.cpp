#include "base/code_page.h"
#include "magnifier/tests/magnifier_fixture.h"

namespace magnifier {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The keys that choose a line of a submenu, both counted from 0, and then `more`.
Steps Choose(int submenu, int line, const Steps& more = {}) {
  Steps steps = {"key Alt+Ins"};
  for (const int downs : {submenu, line}) {
    steps.insert(steps.end(), downs, "key Down");
    steps.push_back("key Enter");
  }
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

class MenuTest : public MagnifierTest {
 protected:
  ::testing::AssertionResult ShowsBox(int factor, Point corner,
                                      const std::vector<std::string>& rows, int selected_row) {
    platform::Frame box = {.cursor_shape = platform::CursorShape::kHidden};
    const int width = static_cast<int>(base::FromUtf8(rows[0]).size());
    for (int y = 0; y < std::ssize(rows); ++y) {
      for (int x = 0; x < width; ++x) {
        const bool lit = y == selected_row && x > 0 && x < width - 1;
        box.At({x + 1, y + 1}) = {base::FromUtf8(rows[y])[x],
                                  platform::Attribute(lit ? 0x4E : 0x1F)};
      }
    }
    const int bottom = std::min<int>((corner.y + rows.size()) * factor, kScreenCells.y);
    return Shows(
        box, factor, {},
        PixelsOf({{corner.x * factor, (corner.x + width) * factor}, {corner.y * factor, bottom}}));
  }
};

TEST_F(MenuTest, ASubmenuIsCentredOpensOnItsFirstLineAndMarksTheSettings) {
  Start("/WC:1");
  Press({"key Alt+Ins", "key Space", "key Down", "key Enter"});
  EXPECT_TRUE(ShowsBox(
      2, {15, 3},
      {"┌──ОКНО──┐", "│  ДВИЖЕН│", "│  ПРОС  │", "│√ СЛЕЖ  │", "│√ ЦЕНТР │", "└────────┘"}, 1));
}

TEST_F(MenuTest, ATallMenuScrollsWrapsAndComesBackFromASubmenuOnItsLine) {
  Start("/M:8");
  Press({"key Alt+Ins", "key Up", "key Up", "key Up", "key Enter", "key Esc"});
  EXPECT_TRUE(
      ShowsBox(8, {0, 0}, {"┌KALMIREN┐", "\x18 ПРОСМ  \x18", "\x19 ШРИФ   \x19", "└────────┘"}, 1));
}

TEST_F(MenuTest, NoKeyOfTheMenuReachesTheApplicationOrStartsACommandLater) {
  Start();
  Work({"key Alt+Ins", "wait 60", "type я", "key Esc", "key Esc", "key 1", "wait 200"});
  EXPECT_THAT(Tones(), ElementsAre("1000 16"));
  EXPECT_THAT(received, ElementsAre(platform::Key::kEsc, platform::CharacterKey('1')));
  EXPECT_TRUE(ShowsFrom(2, {0, 0}));
}

TEST_F(MenuTest, TheFourFontsDiffer) {
  Start();
  std::vector<platform::Picture> pictures;
  for (int line = 0; line < 4; ++line) {
    Press(Choose(4, line));
    EXPECT_EQ(std::ranges::count(pictures, Seen()), 0) << line;
    pictures.push_back(Seen());
  }
}

TEST_F(MenuTest, ABottomSplitShowsPlainTextAboveAndEnlargedTextBelow) {
  Start();
  Press(Choose(0, 4, {"key Up", "key Up", "key Left", "key Home", "key Esc"}));
  EXPECT_THAT(Tones(), ElementsAre("1000 16"));
  EXPECT_TRUE(ShowsFrom(1, {0, 0}, {{0, 80}, {0, 11}}));
  EXPECT_TRUE(ShowsFrom(2, {0, 5}, {{0, 80}, {11, 25}}));

  Press(Choose(0, 0));
  EXPECT_TRUE(ShowsFrom(2, {0, 0}));
}

TEST_F(MenuTest, TheMoveModeJumpsByWholeWindowsUnderScrollBars) {
  Start("/M:3");
  Press(Choose(2, 0, {"key End", "key PgDn", "key Left"}));
  EXPECT_TRUE(ShowsFrom(3, {26, 9}, {{0, 79}, {0, 24}}));
  const auto is_thumb = [&](Point cell) {
    return Seen().At(cell.x * 8 + 1, cell.y * 14 + 1) == 15 &&
           Seen().At(cell.x * 8 + 2, cell.y * 14 + 1) == 15;
  };
  EXPECT_TRUE(is_thumb({38, 24}) && is_thumb({79, 13}));
  EXPECT_FALSE(is_thumb({37, 24}) || is_thumb({79, 12}));
}

TEST_F(MagnifierTest, TheViewModeGoesThereWithEnterAndUndoesWithEsc) {
  Start();
  Press({"key Alt+PadStar", "key PadPlus", "key PadPlus", "key End", "key Down"});
  EXPECT_TRUE(ShowsFrom(1, {41, 0}, {{41, 80}, {0, 25}}));
  EXPECT_FALSE(ShowsFrom(1, {39, 0}, {{39, 80}, {0, 25}}));
  Press({"key Alt+PadStar", "key PadPlus", "key End", "key Esc"});
  EXPECT_TRUE(ShowsFrom(4, {20, 1}));
  Press({"key Alt+PadStar", "key PadPlus", "key Right", "key Enter"});
  EXPECT_TRUE(ShowsFrom(5, {21, 1}));
}

class ReviewTest : public MagnifierTest {
 protected:
  ReviewTest() { View().screen.SetCursorShape(platform::CursorShape::kHidden); }

  // How far the line review at factor 8 has slid along the first line, in pixels.
  int Slid() {
    const platform::Picture seen = Seen(), plain = platform::Paint(Text());
    for (int view = 0; view < 640 * 7; ++view) {
      int x = 0;
      while (x < 640 && seen.At(x, 175) == plain.At((view + x) / 8, 7)) ++x;
      if (x == 640) return view;
    }
    return -1;
  }
};

TEST_F(ReviewTest, ALineSlidesInABlackScreenAtThePaceOfItsSpeed) {
  Start("/M:8");
  Work({"key Alt+CapsLock", "wait 1000"});
  EXPECT_NEAR(Slid(), 64 * 18.2 / 6, 16);
  EXPECT_EQ(Seen().At(320, 118), 0);
  EXPECT_EQ(Seen().At(320, 231), 0);

  Work({"key Alt+CapsLock", "wait 60", "key PadPlus", "key PadPlus", "key PadPlus", "wait 500",
        "key Space", "wait 9000"});
  EXPECT_NEAR(Slid(), 64 * 9.1 / 3, 20);
  EXPECT_FALSE(View().keyboard.Flags().CapsLock());
}

TEST_F(ReviewTest, KeysMoveTheBlockAndTheSplitComesBackAtTheEnd) {
  Start("/M:4 /ZR:30");
  const platform::Picture before = Seen();
  Work({"key Alt+ScrollLock", "wait 60", "key PgDn", "key Enter", "key End", "key Space"});
  EXPECT_TRUE(ShowsFrom(4, {59, 8}));
  Work({"key Alt+ScrollLock", "wait 60", "key Space", "key Esc", "key PgDn", "key PgDn", "key PgDn",
        "key End", "key Space"});
  EXPECT_TRUE(Shows(Text(), 4, {59 * 32, 3 * 350}, FullPixels));

  Work(
      {"key Alt+ScrollLock", "wait 60", "key PgDn", "key PgDn", "key PgDn", "key End", "wait 500"});
  EXPECT_TRUE(Seen() == before);
  EXPECT_THAT(received, IsEmpty());
}

}  // namespace
}  // namespace magnifier
