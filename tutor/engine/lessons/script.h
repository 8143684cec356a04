// What makes a lesson program: its sections in order, and the exercises whose results are kept.
// Both are known by their line in the tutor's menu, which is the program's argument.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tutor/engine/trainer/settings.h"

namespace tutor {

class Lesson;

enum class Ending {
  kRunsOn,
  kAsksToGoOn,
  kAsksToRepeatOrGoOn,
  kAsksToRepeatOrLeaves,
  kLeaves,  // To the menu.
};

struct Section {
  int item;
  std::string_view title;    // Empty for none.
  std::string_view lecture;  // See lecture.h.
  void (*teach)(Lesson&);
  Ending ending = Ending::kAsksToRepeatOrGoOn;
  int seconds_before_next = 1;
  bool ukrainian = false;
};

// The trainer's settings that are not named here stay as the lesson has left them.
struct Setup {
  int key_count = 50;
  std::optional<bool> capitals;
  std::optional<PaceLimits> limits;
  bool russian_layout = false;
  bool ukrainian = false;
  // Follows the exercise even when that is taken alone.
  void (*afterword)(Lesson&) = nullptr;
};

struct Exercise {
  int item;
  int slot;
  ResultKind kind;
  std::string_view keys;  // See key_spec.h.
  int dictation;          // Its number in the file.
  Setup setup;
};

// The rows of a script's table of exercises.
constexpr Exercise KeyExercise(int item, int slot, std::string_view keys, Setup setup = {}) {
  return {item, slot, ResultKind::kKeyDictation, keys, 0, setup};
}
// A key dictation over all that has been learnt so far.
constexpr Exercise Jumble(int item, int slot, std::string_view keys, Setup setup = {}) {
  return {item, slot, ResultKind::kJumble, keys, 0, setup};
}
constexpr Exercise WordExercise(int item, int slot, int dictation, Setup setup = {}) {
  return {item, slot, ResultKind::kWordDictation, "", dictation, setup};
}

struct Script {
  std::string_view notice;  // For "/?".
  std::span<const Section> sections;
  std::span<const Exercise> exercises;
};

}  // namespace tutor
