// A start of KALMIREN: it stays resident, or acts on the copy that already is.
#pragma once

#include "platform/api/services.h"

namespace magnifier {

int Main(const platform::Services& machine);

}  // namespace magnifier
