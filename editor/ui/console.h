// What every dialogue with the user is made of: voice, tones, keys and screen.
#pragma once

#include "editor/input/input.h"
#include "editor/speech/speech.h"
#include "editor/speech/tones.h"
#include "editor/text/delimiters.h"
#include "editor/ui/display.h"
#include "platform/api/services.h"

namespace editor {

struct Console {
  explicit Console(const platform::Services& services)
      : tones(services.sound, services.clock),
        speech(services.speech, services.clock, tones),
        input(services.keyboard, services.mouse, services.clock, tones),
        display(services.screen, services.keyboard, input.Mouse(), speech) {}

  Tones tones;
  Speech speech;
  Input input;
  Display display;
  EditorDelimiters delimiters;
};

}  // namespace editor
