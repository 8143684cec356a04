// The program behind CopyFile.bat, CopyDir.bat, MOVEFILE.BAT and MOVEDir.bat:
//   TRANSFER COPY|MOVE FILE path-or-mask directory
//   TRANSFER COPY|MOVE DIR directory existing-directory
// It ends with 0 when all was done but what the user chose to leave, and with 2, which abandons the
// batch, when something failed and was not tried again. A retry is offered for the very file that
// failed, so 1, which would start the whole item again, is never needed.
#pragma once

#include "platform/api/services.h"

namespace installation {

int TransferMain(const platform::Services& services);

}  // namespace installation
