// What it takes to hold a conversation with the pupil.
#pragma once

#include "platform/api/screen.h"
#include "tutor/engine/input/keys.h"
#include "tutor/engine/input/timer.h"
#include "tutor/engine/speech/voice.h"

namespace tutor {

struct Console {
  platform::Screen& screen;
  Voice& voice;
  Keys& keys;
  const Timer& timer;
};

}  // namespace tutor
