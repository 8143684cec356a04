// The small tutor: a menu of the lessons in wb.dkt, for self-study. It keeps no results.
#pragma once

#include "platform/api/services.h"

namespace tutor::belvik {

int Main(const platform::Services& services);

}  // namespace tutor::belvik
