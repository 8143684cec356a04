// The spoken date, time and room.
#pragma once

#include <cstdint>

#include "editor/speech/speech.h"
#include "editor/text/line_store.h"
#include "platform/api/clock.h"

namespace editor {

void SayDate(Speech& speech, const platform::DateTime& now);
void SayTime(Speech& speech, const platform::DateTime& now);
void SayRoom(Speech& speech, const LineStore& text, std::int64_t free_bytes);

}  // namespace editor
