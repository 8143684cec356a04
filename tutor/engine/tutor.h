// The engine put together. Each tutor program makes one and runs its own business inside it.
#pragma once

#include <functional>

#include "platform/api/services.h"
#include "tutor/engine/dialogue/leaving.h"
#include "tutor/engine/dialogue/questions.h"
#include "tutor/engine/pupils/pupil_desk.h"
#include "tutor/engine/trainer/key_dictation.h"
#include "tutor/engine/trainer/key_practice.h"
#include "tutor/engine/trainer/word_dictation.h"

namespace tutor {

struct Tutor {
  Tutor(const platform::Services& services, Profile profile);
  Tutor(const Tutor&) = delete;
  Tutor& operator=(const Tutor&) = delete;

  // The program's exit code: that of `business`, or kExitGoOn after an ExitToMenu.
  int Run(const std::function<int()>& business);

  PupilRecord CurrentPupil;
  TrainerSettings settings;
  Timer timer;
  Voice voice;
  Keys keys;
  Console console;
  Presenter presenter;
  Questions questions;
  PupilStore store;
  PupilDesk desk;
  KeyPractice key_practice;
  KeyDictation key_dictation;
  WordDictation word_dictation;
};

}  // namespace tutor
