// The sixty lines of the menu. A line's number, from 1, is what the lesson programs are started
// with.
#pragma once

#include <string>
#include <string_view>

#include "tutor/engine/pupils/pupil_record.h"

namespace tutor::zvmenu {

inline constexpr int kMenuLineCount = 60;

struct MenuLine {
  std::string_view text;
  int slot = 0;  // Where the result of its exercise is kept; 0 for a line without one.
  ResultKind kind = ResultKind::kKeyDictation;
};

const MenuLine& MenuLineAt(int number);
constexpr bool IsUkrainianLine(int number) { return number >= 56 && number <= 59; }

// The batch file that gives the lesson of a line from 2 on.
std::string LessonBatch(int number);

}  // namespace tutor::zvmenu
