/*
 * Keeps one borrowed pupil record in step with the stored files, the voice and what the pupil
 * hears. Loading takes the hand-over or makes a guest, and then sets the voice from the record;
 * saving puts the voice's current rate into the record before it is handed on. A new result is
 * compared with the old one, stored if it is first or better, and only then talked about.
 */
#include "tutor/engine/pupils/pupil_desk.h"

#include "tutor/engine/dialogue/leaving.h"
#include "tutor/engine/pupils/announcements.h"

namespace tutor {
namespace {

constexpr Phrase kPreviousResult{" |{чей} предыдущий результат этого же| |диктанта был таким:| "_cp,
                                 " |{чей} попередній результат цього ж диктанту був такий:| "_cp};
constexpr Phrase kImproved{"{и} его [улучшил/и.,а].| "_cp, " |{и} його [покращи/ли.в,ла].| "_cp};
constexpr Phrase kNotImprovedRemark{" |{д} не удалось его улучшить.| "_cp,
                                    " |{д} не пощастило його покращити.| "_cp};

// Neither figure may get worse and one must get better: after 60 seconds with 3 errors, 60 with 2
// improves, but 50 with 4 does not.
bool Improves(Score score, Score old) {
  return score.seconds <= old.seconds && score.errors <= old.errors && score != old;
}

}  // namespace

void PupilDesk::LoadHandOver() {
  if (const auto handed_over = store_.TakeHandOver()) {
    pupil_ = *handed_over;
  } else {
    ResetPupilRecord();
  }
  TakeStoredSpeechRate();
}

void PupilDesk::SaveHandOver() {
  pupil_.StoredSpeechRate() = voice_.CurrentSpeechRate();
  if (store_.SaveHandOver(pupil_)) return;
  try {
    ReportWriteFailure(kHandOverFile);
  } catch (const ExitToMenu&) {
    // The program is on its way out already.
  }
}

void PupilDesk::ResetPupilRecord() {
  pupil_ = {};
  if (!store_.CreateIfMissing()) ReportWriteFailure(kPupilFile);
}

void PupilDesk::SavePupilRecord() {
  // A record without a password is still written when its number is 1 or more.
  if (!pupil_.IsRegistered() && pupil_.RegistrationNumber < 1) return;
  if (!store_.Save(pupil_)) ReportWriteFailure(kPupilFile);
}

void PupilDesk::TakeStoredSpeechRate() {
  const int rate = pupil_.StoredSpeechRate();
  // A guest's rate is -1, so the voice goes back to the usual one.
  voice_.SetSpeechRate(rate >= 0 && rate <= kSlowestLectureRate ? rate : kUsualSpeechRate);
}

void PupilDesk::RecordResult(int slot, ResultKind kind, Score score) {
  if (!pupil_.IsRegistered()) return;
  // A copy, since the slot may be overwritten before the old figures are told.
  const Score old = pupil_.Result(kind, slot);
  // Zero counts as unset too, as Decode gives it for missing bytes.
  const bool first = old.seconds <= 0;
  const bool improved = Improves(score, old);
  if (first || improved) {
    // Saved before it is talked about, since the pupil may leave during the talk.
    pupil_.Result(kind, slot) = score;
    SavePupilRecord();
  }
  if (first) return;
  presenter_.Present(kPreviousResult);
  const Announcement announcement = DictationAnnouncement(old, voice_.CurrentProfile());
  presenter_.ShowAndSay(announcement.shown, announcement.spoken);
  presenter_.Present(improved ? kImproved : kNotImprovedRemark);
}

void PupilDesk::ReportWriteFailure(std::string_view file) {
  const bool ukrainian = voice_.UkrainianMode();
  // The message is in Russian, whatever mode the voice is in.
  voice_.SetUkrainianMode(false);
  presenter_.PresentText("Не удалось записать файл "_cp + file);
  voice_.SetUkrainianMode(ukrainian);
}

}  // namespace tutor
