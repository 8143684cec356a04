// What several commands say alike.
#pragma once

#include "viewer/sound/voice.h"
#include "viewer/text/strings.h"

namespace viewer {

void SayLineNumber(Voice& voice, LineNumber line);
void SayWindowNumber(Voice& voice, int number);
// "отмечено пять строк": the participle's template, like the noun, agrees with the count.
void SayLinesDone(Voice& voice, LineNumber count, std::string_view participle_template);
void SayBlockNotMarked(Voice& voice);

void SayCodePage(Voice& voice, CodePage code_page);
void SayCodePageChange(Voice& voice, CodePage code_page);

}  // namespace viewer
