// The second lesson program: the Russian layout in sections 8 to 15, menu lines 13 to 38.
#pragma once

#include "platform/api/services.h"
#include "tutor/engine/lessons/script.h"

namespace tutor::zv1 {

extern const Script kScript;

int Main(const platform::Services& services);

}  // namespace tutor::zv1
