// Runs the script of a lesson program, and gives its sections the verbs that they are written in.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "tutor/engine/lessons/lecture.h"
#include "tutor/engine/lessons/script.h"
#include "tutor/engine/tutor.h"

namespace tutor {

// The whole of a lesson program.
int RunLessonProgram(const platform::Services& services, const Script& script);

class Lesson {
 public:
  Lesson(Tutor& tutor, const Script& script) : tutor_(tutor), script_(script) {}

  // From the section of this item on, or its one exercise; from the start for any other number.
  void Run(int item);

  // Presents a passage of the section's lecture.
  void Tell(std::string_view passage);
  // The same, again and again while the pupil says yes to the question.
  void Instruct(std::string_view passage, std::string_view question = " |Повторить задание?| "_cp);
  void Say(std::string_view text) { tutor_.presenter.PresentText(text); }
  void ShowAndSay(std::string_view shown, std::string_view spoken) {
    tutor_.presenter.ShowAndSay(shown, spoken);
  }
  bool Ask(std::string_view question) { return tutor_.questions.AskConfirm(question); }
  void Pause(int seconds) { tutor_.keys.WaitSecondsOrKey(seconds); }

  void Practise(std::string_view keys) { tutor_.key_practice.Run(keys); }
  // Runs the exercise of a menu line and records its result. Nothing when it was not finished.
  std::optional<Score> Examine(int item);
  // What Examine last gave for the item.
  std::optional<Score> ScoreOf(int item) { return scores_[item]; }

  // When the section's function has returned, these take the place of its ending.
  void ContinueWith(int item) { detour_ = item; }
  void Dismiss() { dismissed_ = true; }

  TrainerSettings& Settings() { return tutor_.settings; }
  PupilRecord& Pupil() { return tutor_.CurrentPupil; }
  Tutor& Engine() { return tutor_; }

 private:
  // The section that comes next; null when the pupil was dismissed.
  const Section* Take(const Section& section);
  void Open(const Section& section);
  void AskContinue();

  Tutor& tutor_;
  const Script& script_;
  Lecture lecture_;
  std::map<int, std::optional<Score>> scores_;
  std::optional<int> detour_;
  bool dismissed_ = false;
};

}  // namespace tutor
