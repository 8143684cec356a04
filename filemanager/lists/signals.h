// The manager's tones, by what they tell.
#pragma once

#include <chrono>

#include "base/code_page.h"
#include "platform/api/sound.h"

namespace filemanager {

using namespace std::chrono_literals;

// Gives the manager's events their pitch and length as constants. At 500 Hz the length alone tells
// events apart, such as 50 ms for no item and 150 ms for the last page. The end of a list and the
// end of a reading have the same two values, so they sound alike.
inline constexpr platform::Tone kMarkedLineTone{.hertz = 800, .duration = 60ms};
inline constexpr platform::Tone kListEndTone{.hertz = 500, .duration = 200ms};
inline constexpr platform::Tone kLastPageTone{.hertz = 500, .duration = 150ms};
inline constexpr platform::Tone kNoMoreMarksTone{.hertz = 600, .duration = 100ms};
inline constexpr platform::Tone kNotFoundTone{.hertz = 400, .duration = 100ms};
inline constexpr platform::Tone kReadingOverTone{.hertz = 500, .duration = 200ms};
inline constexpr platform::Tone kOtherPanelTone{.hertz = 250, .duration = 70ms};
inline constexpr platform::Tone kNoItemTone{.hertz = 500, .duration = 50ms};
inline constexpr platform::Tone kOutsideFieldTone{.hertz = 900, .duration = 100ms};
inline constexpr platform::Tone kLineEndTone{.hertz = 900, .duration = 50ms};
inline constexpr platform::Tone kRefusedCharacterTone{.hertz = 700, .duration = 100ms};

inline constexpr auto kEdgeWord = "Край!"_cp;

}  // namespace filemanager
