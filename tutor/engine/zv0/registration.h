// Section 6: a newcomer gets a number and chooses a password, and any pupil may tell the tutor
// their sex, form of address and name.
#pragma once

#include "tutor/engine/lessons/lesson.h"

namespace tutor::zv0 {

// The menu lines that the registration refers to.
inline constexpr int kFunctionKeyDictation = 7;
inline constexpr int kNumberRowSection = 8;
inline constexpr int kNumberDictation = 9;

void TeachRegistration(Lesson& lesson);

}  // namespace tutor::zv0
