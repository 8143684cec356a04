// The two DOS commands that the file manager's batch files need beyond the interpreter's own. Each
// ends with 0, or speaks its failure and ends with 2, which abandons a labelled batch.
#pragma once

#include "platform/api/services.h"

namespace installation {

// MOVE /Y old new: renames, and never replaces.
int MoveMain(const platform::Services& services);
// DELTREE /Y path: removes a tree without asking.
int DeltreeMain(const platform::Services& services);

}  // namespace installation
