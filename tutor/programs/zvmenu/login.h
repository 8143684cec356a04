// Who sits at the keyboard: the login by number and password, and whether a teacher is in charge.
#pragma once

#include <optional>

#include "tutor/engine/tutor.h"

namespace tutor::zvmenu {

class Login {
 public:
  enum class Change { kNone, kGuest, kPupil };

  // Takes over from the program that handed the current pupil over.
  explicit Login(Tutor& tutor);

  // A teacher opens pupils' records without their passwords. Nothing ends this mode.
  bool TeacherMode() const { return teacher_mode_; }

  // Says who the current pupil is afterwards. A record becomes current only once it is unlocked.
  Change PupilLogin();
  // Whether the teacher agreed. Then the pupil's slot is free, and nobody is logged in.
  bool RemovePupil();

 private:
  std::optional<PupilRecord> AskForRecord();
  bool AskPassword(PupilRecord& record);
  void Greet();

  Tutor& tutor_;
  bool teacher_mode_;
};

}  // namespace tutor::zvmenu
