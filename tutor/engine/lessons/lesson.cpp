/*
 * Runs a lesson program from its script: the argument picks a section or an exercise, and sections
 * follow one another until the pupil leaves or the table ends. Take teaches one section and
 * returns the next to run, or null to stop. Leaving for the menu is done by throwing ExitToMenu,
 * so the code after such a call does not run.
 */
#include "tutor/engine/lessons/lesson.h"

#include <algorithm>
#include <utility>

#include "tutor/engine/text/numbers.h"

namespace tutor {
namespace {

constexpr Phrase kRepeatSection{" |Раздел закончен. Повторить его ещё раз?| "_cp,
                                " |Розділ закінчився. Повторити його ще раз?| "_cp};

template <typename Row>
const Row* FindItem(std::span<const Row> table, int item) {
  const auto row = std::ranges::find(table, item, &Row::item);
  return row == table.end() ? nullptr : &*row;
}

}  // namespace

int RunLessonProgram(const platform::Services& services, const Script& script) {
  const std::vector<std::string> arguments = services.process.Arguments();
  const std::string argument = arguments.empty() ? "1" : arguments[0];
  Tutor tutor(services, Profile::kRussian);
  return tutor.Run([&] {
    if (argument == "/?") {
      tutor.presenter.PresentText(script.notice);
      return kExitFinished;
    }
    tutor.desk.LoadHandOver();
    const int item = tutor.voice.ReadNumber(argument);
    if (item != kNotANumber) Lesson(tutor, script).Run(item);
    return kExitFinished;
  });
}

void Lesson::Run(int item) {
  const Section* section = FindItem(script_.sections, item);
  // Sections are searched first, so a number in both tables means the section. A number in neither
  // starts the first section, which requires the table to have one.
  if (!section && FindItem(script_.exercises, item)) {
    Examine(item);
    throw ExitToMenu{};
  }
  if (!section) section = &script_.sections.front();
  while (section != std::to_address(script_.sections.end())) {
    section = Take(*section);
    if (!section) return;
  }
  tutor_.desk.SaveHandOver();  // The next program goes on with the course.
}

const Section* Lesson::Take(const Section& section) {
  const Ending ending = section.ending;
  const bool may_repeat =
      ending == Ending::kAsksToRepeatOrGoOn || ending == Ending::kAsksToRepeatOrLeaves;
  Open(section);
  section.teach(*this);
  if (dismissed_) return nullptr;
  // The exchange clears the detour, so it is followed once. A number that no section has gives
  // null and ends the run.
  if (detour_) return FindItem(script_.sections, *std::exchange(detour_, std::nullopt));
  // Returning the same section opens and teaches it afresh, title included. A "no" leads on to the
  // menu or to AskContinue, depending on the ending.
  if (may_repeat && tutor_.questions.AskConfirm(kRepeatSection)) return &section;
  if (ending == Ending::kLeaves || ending == Ending::kAsksToRepeatOrLeaves) throw ExitToMenu{};
  if (ending != Ending::kRunsOn) AskContinue();
  Pause(section.seconds_before_next);
  // For the last section this is one past the end, the address at which Run stops its loop.
  return &section + 1;
}

void Lesson::Open(const Section& section) {
  lecture_ = ParseLecture(section.lecture);
  Pupil().LastMenuLine() = section.item;
  tutor_.voice.SetUkrainianMode(section.ukrainian);
  if (section.title.empty()) return;
  Say(section.title);
  Pause(1);
}

void Lesson::AskContinue() {
  Pause(2);
  if (Ask("Продолжим?"_cp)) return;
  Say(" |Если {и} [желае/те.шь] откланяться, то|после возвращения в меню [нажми/те] <ESC>. | "_cp);
  throw ExitToMenu{};
}

void Lesson::Tell(std::string_view passage) {
  // A passage name that the lecture lacks makes at() throw, so the names in script and text must
  // agree.
  for (const std::string& frame : lecture_.at(std::string(passage))) Say(frame);
}

void Lesson::Instruct(std::string_view passage, std::string_view question) {
  do {
    // "Yes" tells the passage again, so the question has to be worded as an offer to repeat.
    Tell(passage);
  } while (Ask(question));
}

std::optional<Score> Lesson::Examine(int item) {
  // The item must be in the exercise table, as the result is used without a null check; Run looks
  // it up beforehand.
  const Exercise& exercise = *FindItem(script_.exercises, item);
  const Setup& setup = exercise.setup;
  TrainerSettings& settings = Settings();
  Pupil().LastMenuLine() = item;
  tutor_.voice.SetUkrainianMode(setup.ukrainian);
  // An exercise changes only the settings it names, and the changes stay in force after it.
  settings.CapitalsMode = setup.capitals.value_or(settings.CapitalsMode);
  if (setup.russian_layout) settings.ExpectLayout(/*english=*/false);
  if (setup.limits) {
    settings.SpeedControl = true;
    settings.limits = *setup.limits;
  }

  const std::optional<Score> score = exercise.kind == ResultKind::kWordDictation
                                         ? tutor_.word_dictation.Run(exercise.dictation)
                                         : tutor_.key_dictation.Run(exercise.keys, setup.key_count);
  // A dictation without a score leaves no record, but its empty result is still stored in scores_
  // below.
  if (score) tutor_.desk.RecordResult(exercise.slot, exercise.kind, *score);
  if (setup.afterword) setup.afterword(*this);
  return scores_[item] = score;
}

}  // namespace tutor
