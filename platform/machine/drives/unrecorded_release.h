// What the last talkdesk that kept no record of drive C: put there. A drive that it filled has no
// SHIPPED.LST, and without these its files could not be told from the user's, so that no update
// would ever reach it.
#pragma once

#include "platform/machine/drives/shipped_manifest.h"

namespace platform {

ShippedManifest LastUnrecordedRelease();

}  // namespace platform
