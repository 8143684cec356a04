// The hand-edited files of dictations: the course's zv.dkt and the small tutor's wb.dkt.
//
//   ДИКТАНТ 2      the header; in wb.dkt "УРОК 2", in any case, and perhaps a name
//   1              1: the space bar ends an item; anything else: Enter does
//   _
//   Some words.    an explanation, between two lines that begin with "_"
//   _
//   РИТМ=2         only in wb.dkt, like ПОВТОР= and ПАУЗА=
//   вода           an item to type
//   **             the end
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/key.h"
#include "tutor/engine/text/profile.h"

namespace tutor {

constexpr std::string_view DictationFileName(Profile profile) {
  return profile == Profile::kSelfStudy ? "wb.dkt" : "zv.dkt";
}

struct DictationStep {
  enum Kind { kItem, kExplanationOpens, kExplanation, kRhythm, kRepeat, kPause };

  Kind kind;
  std::string text;  // The item, the explanation in the presenter's markup, or the option's value.
  bool operator==(const DictationStep&) const = default;
};

struct Dictation {
  platform::Key word_end;
  std::vector<DictationStep> steps;
};

std::string DictationHeader(int number, Profile profile);

// Takes the first header that begins like this one, so 1 must stand before 10.
std::optional<Dictation> FindDictation(std::string_view file, int number, Profile profile);

// The title of wb.dkt, and the number and name of each of its lessons.
std::vector<std::string> LessonMenu(std::string_view file);

}  // namespace tutor
