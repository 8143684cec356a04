// The three forms in which the engine runs, and texts that are worded for each.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/code_page.h"

namespace tutor {

enum class Profile {
  kRussian,    // The course.
  kUkrainian,  // The course while its Ukrainian mode is on.
  kSelfStudy,  // The small tutor: Russian only, with narrower lines and some words of its own.
};

// A wording that is left out is the Russian one.
struct Phrase {
  constexpr base::Literal In(Profile profile) const {
    const std::string_view own = profile == Profile::kUkrainian   ? ukrainian
                                 : profile == Profile::kSelfStudy ? self_study
                                                                  : russian;
    const std::string_view text = own.empty() ? russian : own;
    return {text.data(), text.size()};
  }

  std::string_view russian;
  std::string_view ukrainian;
  std::string_view self_study;
};

// The most characters that a line of a panel holds.
constexpr std::size_t LineWidth(Profile profile) {
  return profile == Profile::kSelfStudy ? 69 : 75;
}

// Stands on both sides of an input field and of a dictated item.
inline constexpr char kFrameDot = U'·'_cp;

}  // namespace tutor
