// A machine with the magnifier, and an application that collects the keys that reach it.
#pragma once

#include "magnifier/geometry/rect.h"
#include "magnifier/start/start.h"
#include "platform/painter/painter.h"
#include "platform/testing/machine_test.h"

namespace magnifier {

using platform::testing::Steps;

class MagnifierTest : public platform::testing::MachineTest {
 protected:
  MagnifierTest() { Install("KALMIREN", Main); }

  // Starts it over a screen on which no two parts look alike, with the cursor in the first cell.
  void Start(const std::string& switches = "") {
    ASSERT_EQ(Run("KALMIREN " + switches + " > NUL"), 0);
    for (int cell = 0; cell < kScreenCells.x * kScreenCells.y; ++cell) {
      View().screen.Put(
          {cell % kScreenCells.x + 1, cell / kScreenCells.x + 1},
          {static_cast<char>(33 + cell % 211), static_cast<platform::Attribute>(cell % 251)});
    }
    Press({});
  }

  // After each step there is time for a tick.
  void Press(const Steps& steps) {
    Steps paced = {"wait 60"};
    for (const std::string& step : steps) paced.insert(paced.end(), {step, "wait 60"});
    Work(paced);
  }
  void Work(const Steps& steps) {
    Run(
        [&](const platform::Services& machine) {
          for (;;) received.push_back(machine.keyboard.WaitForKey().Meaning());
        },
        steps);
  }
  void PutCursor(Point at) {
    View().screen.MoveCursor({at.x + 1, at.y + 1});
    Press({});
  }

  platform::Frame Text() {
    platform::Frame frame = {.cursor = View().screen.Cursor(),
                             .cursor_shape = View().screen.Shape()};
    for (int row = 1; row <= kScreenCells.y; ++row) {
      for (int column = 1; column <= kScreenCells.x; ++column) {
        frame.At({column, row}) = View().screen.At({column, row});
      }
    }
    return frame;
  }

  // Whether `area` shows the machine's own picture of `text`, enlarged, from the pixel `view` on.
  ::testing::AssertionResult Shows(const platform::Frame& text, int factor, Point view, Rect area) {
    const platform::Picture seen = Seen(), plain = platform::Paint(text);
    for (int y = area.y.from; y < area.y.to; ++y) {
      for (int x = area.x.from; x < area.x.to; ++x) {
        if (seen.At(x, y) ==
            plain.At((view.x + x - area.x.from) / factor, (view.y + y - area.y.from) / factor))
          continue;
        return ::testing::AssertionFailure() << "the picture differs at " << x << ", " << y;
      }
    }
    return ::testing::AssertionSuccess();
  }
  // The same for the present text, from a cell on, in some cells of the screen.
  ::testing::AssertionResult ShowsFrom(int factor, Point cell, Rect window = FullText) {
    return Shows(Text(), factor, {cell.x * kCellPixels.x * factor, cell.y * kCellPixels.y * factor},
                 PixelsOf(window));
  }
  ::testing::AssertionResult ShowsPlainText() { return ShowsFrom(1, {}); }

  std::vector<platform::Key> received;
};

}  // namespace magnifier
