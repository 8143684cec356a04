// How a program learns that the window was closed or the user is logging out.
#pragma once

namespace platform {

// Thrown by the first call that would take time (waiting for input, speaking, sleeping, playing a
// tone), so never make those from a destructor. A program that holds unsaved work catches it, keeps
// the work and returns or rethrows; others let it pass. Afterwards files still work, speech and
// tones return at once, and waiting for input throws again.
struct MachineClosing {};

}  // namespace platform
