// The menu, in enlarged characters: five submenus that lead to the commands.
#pragma once

#include <optional>

#include "magnifier/modes/dialogue.h"

namespace magnifier {

// Nothing when the user leaves with Esc.
std::optional<Command> RunPopupMenu(const Settings& settings, const Layout& layout,
                                    Dialogue& dialogue);

}  // namespace magnifier
