#include "magnifier/geometry/layout.h"

#include <gtest/gtest.h>

#include <bit>

#include "base/code_page.h"
#include "magnifier/drawing/enlarge_glyph.h"
#include "magnifier/fonts/fonts.h"

namespace magnifier {
namespace {

TEST(Layout, TrackingJumpsHalfAWindowAndCenteringKeepsTheMiddle) {
  const struct {
    int factor, start, cursor;
    bool centering;
    int expected;
  } cases[] = {
      {2, 0, 39, false, 0},   {2, 0, 40, false, 21},  {2, 30, 29, false, 9}, {2, 0, 79, false, 40},
      {3, 0, 25, false, 0},   {3, 0, 26, false, 14},   // The 27th column is cut.
      {3, 53, 54, false, 53}, {3, 53, 53, false, 39},  // At the right edge the first is.
      {4, 0, 30, true, 20},   {4, 20, 0, true, 0},    {4, 20, 79, true, 60},
  };
  for (const auto& [factor, start, cursor, centering, expected] : cases) {
    Layout layout;
    layout.SetFactor(factor);
    layout.MoveSource(Axis::kAcross, start);
    layout.TrackCursor({cursor, 0}, centering);
    EXPECT_EQ(layout.Source().x.from, expected) << factor << "x from " << start << " to " << cursor;
  }
}

TEST(Layout, TheEnlargedTextStandsStillWhileTheBoundaryMovesAndIsRealignedAfter) {
  Layout layout;
  layout.SetFactor(3);
  layout.SetupSplit(SplitMode::kRight, 40);
  layout.MoveBoundary(1);
  EXPECT_EQ(layout.View().x, 13 * 24 + 8);
  EXPECT_EQ(layout.Source().x, (Span{13, 27}));
  layout.ResizeSource();
  EXPECT_EQ(layout.Source().x, (Span{13, 26}));

  for (int i = 0; i < 100; ++i) layout.MoveBoundary(-1);
  EXPECT_EQ(layout.WindowText().x, (Span{1, 80}));
  for (int i = 0; i < 100; ++i) layout.MoveBoundary(1);
  EXPECT_EQ(layout.WindowText().x, (Span{79, 80}));
}

TEST(Glyphs, TheSmoothSlashFillsItsStepsWithTriangles) {
  EXPECT_EQ(SmoothPatterns['/'], (SmoothGlyph{0, 0, 0x00000190, 0x00001990, 0x00019930, 0x00199300,
                                              0x01993000, 0x19930000, 0x99300000, 0x93000000}));
  const GlyphBuffer slash = EnlargeGlyph('/', 2, FontStyle::kSmooth);
  EXPECT_EQ(slash[8] >> 48, 0b00'00'00'00'11'11'10'00u);
  EXPECT_EQ(slash[9] >> 48, 0b00'00'00'01'11'11'00'00u);
}

TEST(Glyphs, TheNarrowTHasItsStemInTheMiddleAndSoIsNoG) {
  for (const char letter : "ТтT"_cp) {
    std::uint8_t bar = 0, stem = 0;
    for (const std::uint8_t line : kNarrowFont[letter]) {
      if (line != 0) (bar == 0 ? bar : stem) = line;
    }
    EXPECT_EQ(std::countl_zero(stem) - std::countl_zero(bar),
              std::countr_zero(stem) - std::countr_zero(bar));
  }
}

}  // namespace
}  // namespace magnifier
