// The third lesson program: the editing keys and the English and Ukrainian layouts in sections 16
// to 23, menu lines 39 to 60.
#pragma once

#include "platform/api/services.h"
#include "tutor/engine/lessons/script.h"

namespace tutor::zv2 {

extern const Script kScript;

int Main(const platform::Services& services);

}  // namespace tutor::zv2
