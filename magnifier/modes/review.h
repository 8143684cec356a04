// The review: the enlarged text slides past by itself, line after line.
#pragma once

#include "magnifier/modes/dialogue.h"
#include "magnifier/modes/reading_position.h"

namespace magnifier {

void RunReview(ReviewKind kind, int factor, Settings& settings, Dialogue& dialogue);

}  // namespace magnifier
