// The pupil at the keyboard: brought in, kept and handed on, with every failure told aloud.
#pragma once

#include <optional>
#include <string_view>

#include "tutor/engine/dialogue/presenter.h"
#include "tutor/engine/pupils/pupil_store.h"

namespace tutor {

class PupilDesk {
 public:
  PupilDesk(PupilRecord& pupil, PupilStore& store, Voice& voice, Presenter& presenter)
      : pupil_(pupil), store_(store), voice_(voice), presenter_(presenter) {}

  // The pupil of the program before, or else a guest.
  void LoadHandOver();
  void SaveHandOver();
  // Makes the pupil a guest.
  void ResetPupilRecord();
  // Of a guest nothing is kept.
  void SavePupilRecord();
  void TakeStoredSpeechRate();

  // Keeps a first or a better result of a registered pupil, and tells how it compares.
  void RecordResult(int slot, ResultKind kind, Score score);

  void ReportWriteFailure(std::string_view file);

 private:
  PupilRecord& pupil_;
  PupilStore& store_;
  Voice& voice_;
  Presenter& presenter_;
};

}  // namespace tutor
