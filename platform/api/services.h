// All that a program sees of the machine. `main` receives it whole and hands each class the few
// interfaces that it uses.
#pragma once

#include "platform/api/clock.h"
#include "platform/api/files.h"
#include "platform/api/keyboard.h"
#include "platform/api/machine_closing.h"
#include "platform/api/mouse.h"
#include "platform/api/process.h"
#include "platform/api/residence.h"
#include "platform/api/screen.h"
#include "platform/api/sound.h"
#include "platform/api/speech_driver.h"

namespace platform {

struct Services {
  Screen& screen;
  Keyboard& keyboard;
  Mouse& mouse;
  SpeechDriver& speech;
  Sound& sound;
  Clock& clock;
  Files& files;
  Process& process;
  Residence& residence;
};

// A whole program. The result is its exit code.
using ProgramMain = int (*)(const Services&);

}  // namespace platform
