// JX, the archiver, which keeps ordinary ZIP archives:
//   JX script U|M archive @list|file... [-r] [-vKILOBYTES]   add, or move into the archive
//   JX script X|E archive [mask]                             extract with, or without, paths
// The file manager always names a script; there is nothing for one to say, and it is not read.
// JX ends with 0, or speaks its failure and ends with 2, which abandons a labelled batch.
#pragma once

#include "platform/api/services.h"

namespace installation {

int JxMain(const platform::Services& services);

}  // namespace installation
