// How a panel looks: its lines in a light frame in the middle of an otherwise empty screen. Lines
// and columns count from 1.
#pragma once

#include <string>
#include <vector>

#include "platform/api/screen.h"

namespace tutor {

using PanelLines = std::vector<std::string>;

// What a panel can show of longer texts.
inline constexpr int kVisibleLines = 20;
inline constexpr int kVisibleColumns = 73;

void ShowText(platform::Screen& screen, const PanelLines& lines);
// The cursor's line is a light bar, and a long list scrolls to keep it in view.
void ShowList(platform::Screen& screen, const PanelLines& lines, platform::Position cursor);
// Where the cursor may type, it is a light block.
void ShowField(platform::Screen& screen, const PanelLines& lines, platform::Position cursor,
               bool editable);
void HidePanel(platform::Screen& screen);

}  // namespace tutor
