// The program behind CopyFile.bat, CopyDir.bat, MOVEFILE.BAT and MOVEDir.bat:
//   TRANSFER COPY|MOVE FILE path-or-mask directory
//   TRANSFER COPY|MOVE DIR directory existing-directory
// It ends with 0 when the batch may go on and with 2 when it is to be abandoned. A retry is offered
// for the very file that failed, so 1, which would start the whole item again, is never needed.
#pragma once

#include "platform/api/services.h"

namespace installation {

int TransferMain(const platform::Services& services);

}  // namespace installation
