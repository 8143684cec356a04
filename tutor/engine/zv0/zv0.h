// The first lesson program: the introduction and sections 1 to 7, menu lines 2 to 12.
#pragma once

#include "platform/api/services.h"
#include "tutor/engine/lessons/script.h"

namespace tutor::zv0 {

extern const Script kScript;

int Main(const platform::Services& services);

}  // namespace tutor::zv0
