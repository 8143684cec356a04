// The tutor's menu, with the login, the results and the report card. It starts a lesson by leaving
// a batch file for TUTOR.BAT.
#pragma once

#include "platform/api/services.h"

namespace tutor::zvmenu {

int Main(const platform::Services& services);

}  // namespace tutor::zvmenu
