// How a tutor program ends from deep inside.
#pragma once

namespace tutor {

// The exit codes that the outer loop understands.
inline constexpr int kExitFinished = 0;
inline constexpr int kExitGoOn = 1;  // From a lesson to the menu, or from the menu to a lesson.
inline constexpr int kExitLeaveTutor = 2;

// Thrown to end the program with kExitGoOn, handing the pupil over. Tutor::Run catches it.
struct ExitToMenu {};

}  // namespace tutor
