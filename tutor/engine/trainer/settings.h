// How the exercises behave. A lesson sets what it needs, and that stays until it is set again.
#pragma once

#include <algorithm>

#include "tutor/engine/pupils/pupil_record.h"

namespace tutor {

// Whole seconds between the keystrokes of a word.
struct PaceLimits {
  int SpeedLimit = 0;   // The longest pause.
  int RhythmLimit = 0;  // The longest pause less the shortest.
};

struct TrainerSettings {
  void ExpectLayout(bool english) {
    EnglishLayoutExpected = english;
    RussianLayoutExpected = !english;
  }

  // Practice tells which finger types the key.
  bool FingerHints = false;
  // Capitals belong to the exercise.
  bool CapitalsMode = false;
  // Practice takes English keys without asking for the Russian layout.
  bool LatinAllowed = true;
  // Russian stands for Ukrainian too. The key dictation sets these two for every key it names.
  bool RussianLayoutExpected = true;
  bool EnglishLayoutExpected = false;
  // The word dictation holds the pupil to `limits`.
  bool SpeedControl = false;
  PaceLimits limits;
};

inline void CountError(Score& score) {
  constexpr int kMostErrors = 255;
  score.errors = std::min(score.errors + 1, kMostErrors);
}

}  // namespace tutor
