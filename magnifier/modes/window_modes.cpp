/*
 * Runs the modes in which keys change the layout directly, until Esc or Enter. Each loop shows the
 * layout with the mode's overlay, waits for a key and applies it, so the next round shows its
 * effect. Only the view mode can be undone.
 */
#include "magnifier/modes/window_modes.h"

namespace magnifier {
namespace {

void MoveOrClick(Scan key, Layout& layout, Dialogue& dialogue) {
  const std::optional<Motion> motion = MotionOf(key);
  if (!motion) return dialogue.Click();
  // Jumps by the whole source, a cut cell included.
  const int stride = motion->jump ? layout.Source()[motion->axis].Size() : 1;
  layout.MoveSource(motion->axis, motion->direction * stride);
}

}  // namespace

void RunSplitMode(SplitMode mode, Layout& layout, Dialogue& dialogue) {
  layout.SetupSplit(mode, kScreenCells[AxisOf(mode)] / 2);
  for (Scan key; !EndsMode(key = dialogue.ShowAndWaitKey(SplitFrame{}));) {
    const std::optional<Motion> motion = MotionOf(key);
    if (!motion || motion->jump) {
      dialogue.Click();
    } else if (motion->axis == AxisOf(mode)) {
      // An arrow along the other axis is ignored without a click.
      layout.MoveBoundary(motion->direction);
    }
  }
  // Moving the boundary leaves the enlarged text still, so the source is fitted to the final
  // window only here, after Esc as well as Enter.
  layout.ResizeSource();
}

void RunMoveMode(Layout& layout, Dialogue& dialogue) {
  for (Scan key; !EndsMode(key = dialogue.ShowAndWaitKey(ScrollBars{}));)
    MoveOrClick(key, layout, dialogue);
}

void RunViewMode(Layout& layout, Dialogue& dialogue) {
  const Layout before = layout;
  Scan key;
  while (!EndsMode(key = dialogue.ShowAndWaitKey(ViewFrame{}))) {
    if (key != Scan::kPadPlus && key != Scan::kPadMinus) {
      MoveOrClick(key, layout, dialogue);
    } else if (layout.SetFactor(layout.Factor() + (key == Scan::kPadPlus ? 1 : -1))) {
      // Keys typed ahead are dropped once the factor changes, so each further step needs a key
      // pressed after it.
      dialogue.ClearKeyQueue();
    }
  }
  // Esc brings back both the factor and the place from before the mode.
  if (key == Scan::kEsc) layout = before;
}

}  // namespace magnifier
