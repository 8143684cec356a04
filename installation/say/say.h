// Varnesh, SAY and lumto16: they speak their command line and end.
#pragma once

#include "platform/api/services.h"

namespace installation {

int SayMain(const platform::Services& services);

}  // namespace installation
