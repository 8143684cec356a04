/*
 * Checks the renderer by the text it returns. Frames are changed step by step to see that only
 * differences are written and that a low terminal follows the cursor, and a frame with every
 * character code shows that none gets out as a control.
 */
#include "platform/host/terminal/frame_renderer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/code_page.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(FrameRendererTest, OnlyWhatHasChangedIsWritten) {
  FrameRenderer renderer({});
  Frame frame;
  renderer.Render(frame);
  EXPECT_EQ(renderer.Render(frame), "");

  // The two letters are neighbours with equal colours and share one move and one colour sequence;
  // the third cell needs its own.
  frame.At({5, 2}) = {U'д'_cp, 0x1E};
  frame.At({6, 2}) = {U'а'_cp, 0x1E};
  frame.At({80, 25}) = {'!', 0xC0};
  frame.cursor = {7, 2};
  EXPECT_EQ(renderer.Render(frame),
            "\33[?25l\33[2;5H\33[93;44mда\33[25;80H\33[30;101m!\33[2;7H\33[4 q\33[?25h");
}

TEST(FrameRendererTest, NoByteOfTheScreenCanSteerTheTerminal) {
  const auto controls = [](const Frame& frame) {
    const std::string output = FrameRenderer({}).Render(frame);
    return std::ranges::count_if(output, [](char byte) { return byte < ' ' || byte == 0x7F; });
  };
  // Only characters differ from the blank frame, so both outputs hold equally many escape
  // sequences, and a higher count would betray a raw control byte.
  Frame every_code;
  for (int code = 0; code < 256; ++code) every_code.cells[code].character = static_cast<char>(code);
  EXPECT_EQ(controls(every_code), controls(Frame{}));
}

TEST(FrameRendererTest, AShortTerminalKeepsTheCursorsRowInView) {
  FrameRenderer renderer({.columns = 80, .rows = 24});
  Frame frame;
  frame.At({1, 1}).character = '^';
  frame.At({1, 25}).character = '$';
  EXPECT_THAT(renderer.Render(frame), Not(HasSubstr("$")));

  // The view moves down by one: row 25 lands on terminal row 24, and row 1 drops out.
  frame.cursor.row = 25;
  EXPECT_THAT(renderer.Render(frame), AllOf(HasSubstr("\33[24;1H$"), Not(HasSubstr("^"))));
  EXPECT_EQ(renderer.CellAt({200, 24}), (Position{80, 25}));

  frame.cursor.row = 1;
  EXPECT_THAT(renderer.Render(frame), HasSubstr("^"));
}

}  // namespace
}  // namespace platform
