// The tutor names keys at random and the pupil presses them, against the clock.
#pragma once

#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "platform/api/files.h"
#include "tutor/engine/dialogue/questions.h"
#include "tutor/engine/trainer/key_description.h"
#include "tutor/engine/trainer/settings.h"

namespace tutor {

class KeyDictation {
 public:
  KeyDictation(const Console& console, Presenter& presenter, Questions& questions,
               platform::Files& files, TrainerSettings& settings)
      : console_(console),
        presenter_(presenter),
        questions_(questions),
        files_(files),
        settings_(settings) {}

  // The result of the last attempt; nothing when that was declined or broken off.
  std::optional<Score> Run(std::string_view spec, int count);

 private:
  // How the last key went. Only after kRight comes a new target.
  enum class Outcome {
    kRight,
    kRightAtLast,  // After the remark on Caps Lock, which is why the key is asked once more.
    kWrong,
    kHint,
    kBreak,
    kNotRussian,
    kNotEnglish,
    kHeldDown,
    kTwoKeys,
  };

  struct Attempt {
    Score score{0, 0};
    int right_keys = 0;
    Outcome outcome = Outcome::kRight;
    Key target = Key::kNone;
    int start = 0;
    int case_errors = 0;
    Key slowest = Key::kNone;
    int slowest_seconds = -1;
  };

  bool Dictate(int count);
  void DrawTarget();
  Key AskForTarget(const PanelLines& prompt);
  Key ReadDictationKey();
  void SayCallWord(char character);
  Outcome Judge(Key pressed);
  Outcome AcceptKey();
  Outcome RejectKey(Key pressed);
  void CheckForSecondKey(Key pressed);
  void Explain();
  void RemarkOnCapsLock();
  void AnnounceResult();
  KeyDescription Describe(Key key) const;

  Console console_;
  Presenter& presenter_;
  Questions& questions_;
  platform::Files& files_;
  TrainerSettings& settings_;
  std::mt19937 random_;
  std::vector<Key> keys_;
  Attempt attempt_;
};

}  // namespace tutor
