// The three modes in which the user arranges the zoom window. Enter or Esc ends each.
#pragma once

#include "magnifier/modes/dialogue.h"

namespace magnifier {

// Splits the screen in the middle; the arrows move the boundary.
void RunSplitMode(SplitMode mode, Layout& layout, Dialogue& dialogue);
// The window moves over the text, with scroll bars.
void RunMoveMode(Layout& layout, Dialogue& dialogue);
// A frame moves over the whole text at its normal size. Only here does Esc undo.
void RunViewMode(Layout& layout, Dialogue& dialogue);

}  // namespace magnifier
