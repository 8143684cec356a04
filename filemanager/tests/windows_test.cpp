/*
 * Opens and closes windows on a screen whose every cell is known, then reads the cells back to see
 * what was drawn and what was restored. The background is all dots in one colour, so a shadow can
 * be counted by its attribute and a cell that was not put back stands out. Titles meant for speech
 * are collected in a list instead of being spoken.
 */
#include "filemanager/windows/window_stack.h"
#include "platform/testing/machine_test.h"

namespace windows {
namespace {

class WindowsTest : public platform::testing::MachineTest {
 protected:
  WindowsTest() { screen.Fill({1, 1}, {80, 25}, {'.', 0x1E}); }

  // The number of cells in the colours of the shadow.
  int Shadow() {
    int count = 0;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) count += screen.At({column, row}).attribute == 2;
    }
    return count;
  }

  platform::Screen& screen = View().screen;
  std::vector<std::string> titles;
  // The stack is built from the screen reference, and its callback fills the titles, so both must
  // be declared before it.
  WindowStack stack{screen, View().keyboard, [this](auto title) { titles.emplace_back(title); }};
};

TEST_F(WindowsTest, AWindowHasAFrameAndASpokenTitleInTheMiddle) {
  // Left and Top name the first cell inside the frame, so the frame would start off the screen;
  // opening moves the window in by one. Width 8 leaves 6 cells for the title, and (6 - 3) / 2 = 1
  // more line character goes before abc.
  ScreenWindow window{.Title = "abc", .Left = 1, .Top = 1, .Width = 8};
  stack.OpenWindow(window);
  EXPECT_THAT(Row(1), testing::StartsWith("┌──abc───╖.."));
  EXPECT_THAT(Row(2), testing::StartsWith("│        ║.."));
  EXPECT_THAT(Row(3), testing::StartsWith("╘════════╝.."));

  SetFrameTitle(screen, window, "0123456789");
  EXPECT_THAT(Row(1), testing::StartsWith("┌─012345─╖.."));
  EXPECT_THAT(titles, testing::ElementsAre("abc"));
}

// In the first case the side shadow is 3 rows of 2 cells and the bottom one 8 cells, 14 in all. In
// the second, column 81 is cut off: 3 + 7 = 10. The third lies too low for a bottom shadow, and
// the last fills the screen.
TEST_F(WindowsTest, ClosingPutsBackEveryCellWhereverTheWindowLay) {
  const struct {
    int left, top, width, height, shadow;
  } kCases[] = {{10, 5, 6, 2, 14}, {73, 5, 6, 2, 10}, {10, 22, 6, 2, 6}, {-40, 99, 160, 30, 0}};
  const std::string before = ScreenText();
  for (const auto& [left, top, width, height, shadow] : kCases) {
    ScreenWindow window{
        .ShadowAttr = 2, .Left = left, .Top = top, .Width = width, .Height = height};
    {
      const ScopedWindow open(stack, window);
      // Opening an open window again must not save its own frame as the background, or closing
      // would put the frame back.
      stack.OpenWindow(window);
      EXPECT_EQ(Shadow(), shadow) << left << ", " << top;
    }
    EXPECT_EQ(ScreenText(), before);
    EXPECT_EQ(Shadow(), 0);
  }
}

// Putting back the lower area would paint over the upper window, so the screen stays as it is,
// though the window counts as closed.
TEST_F(WindowsTest, AWindowClosedOutOfOrderRestoresNothing) {
  ScreenWindow lower{.Width = 10};
  ScreenWindow upper{.Width = 5};
  stack.OpenWindow(lower);
  stack.OpenWindow(upper);
  const std::string both = ScreenText();
  EXPECT_EQ(stack.RestoreWindowArea(lower), WindowError::kOutOfOrder);
  EXPECT_FALSE(lower.IsOpen);
  EXPECT_EQ(ScreenText(), both);
}

TEST_F(WindowsTest, AWindowBeyondTheLastSlotIsDrawnButNothingIsSavedForIt) {
  std::vector<ScreenWindow> windows(WindowStack::kMaxSavedAreas);
  for (ScreenWindow& window : windows) EXPECT_EQ(stack.OpenWindow(window), WindowError::kNone);
  ScreenWindow extra{.Top = 10};
  EXPECT_EQ(stack.OpenWindow(extra), WindowError::kNoFreeSlot);
  // Areas must be restored from the top down, so the last window goes first.
  for (; !windows.empty(); windows.pop_back()) stack.RestoreWindowArea(windows.back());
  EXPECT_EQ(stack.RestoreWindowArea(extra), WindowError::kNothingSaved);
  EXPECT_THAT(Row(10), testing::StartsWith("│ ║"));
}

}  // namespace
}  // namespace windows
