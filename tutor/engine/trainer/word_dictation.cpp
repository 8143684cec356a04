/*
 * Runs a dictation from its file to the score. Run loads the numbered dictation, Dictate goes
 * through its steps in order, and DictateItem asks for one item until it has been typed right, at
 * the wanted pace, as many times in a row as attempt_ demands. A rhythm or repeat step types
 * nothing itself but changes settings_ or attempt_ for the items after it. attempt_ begins anew
 * with each round, while settings_ belongs to the caller and outlasts the dictation.
 */
#include "tutor/engine/trainer/word_dictation.h"

#include <algorithm>
#include <utility>

#include "tutor/engine/pupils/announcements.h"
#include "tutor/engine/trainer/dictation_phrases.h"
#include "tutor/engine/trainer/key_description.h"

namespace tutor {
namespace {

using Pace = WordEntry::Pace;

constexpr int kMostRepetitions = 255;
constexpr PaceLimits kSelfStudyLimits{2, 1};
constexpr PaceLimits kLoosestLimits{6, 4};
// The longest pause, then the allowed difference between the longest and the shortest. Level "0"
// needs limits as well, because F4 can turn the control on later.
constexpr std::pair<std::string_view, PaceLimits> kRhythmLevels[] = {
    {"0", {3, 2}}, {"1", {2, 1}}, {"2", {3, 2}}, {"3", {5, 3}}};

constexpr Phrase kNoFile{"Нет файла с текстами диктантов!"_cp,
                         " |Нема файла з текстами диктантів!| "_cp};
constexpr Phrase kFinished{" |Диктант закончен.| "_cp, " |Диктант закінчено.| "_cp,
                           " |Урок закончен.| "_cp};
constexpr Phrase kMistake{" |Ошибка!| |Ещё раз.| "_cp, " |Помилка!| |Ще раз.| "_cp};
constexpr Phrase kControlOn{" |Включил ограничение скорости.| "_cp,
                            " |Увімкнув обмеження швидкості.| "_cp};
constexpr Phrase kControlOff{" |Выключил ограничение скорости.| "_cp,
                             " |Вимкнув обмеження швидкості.| "_cp};

// A word that was judged leaves an empty field; after anything else the pupil types on where they
// were. The small tutor empties the field for every attempt.
WordEntry::Start StartAfter(Key key, bool keeps_typing) {
  if (!keeps_typing) return WordEntry::Start::kAfresh;
  switch (key) {
    case Key::kF1: return WordEntry::Start::kAfterHint;
    case Key::kF3:
    case Key::kF4:
    case Key::kEsc: return WordEntry::Start::kAgain;
    default: return WordEntry::Start::kAfresh;
  }
}

// Empty when there is nothing to say about a right word.
std::string RemarkOnRightWord(bool was_wrong, Pace pace, Profile profile) {
  constexpr Phrase kNowRight{" |Теперь верно.| "_cp, " |Теперь  вірно.| "_cp};
  constexpr Phrase kNeeds{"Нужно "_cp, " |Треба "_cp};
  constexpr Phrase kButNeeds{" |Но нужно "_cp, " |Але треба "_cp, "Но нужно "_cp};
  constexpr Phrase kMoreEven{"ритмичнее!| "_cp, "ритмічніше!| "_cp};
  constexpr Phrase kFaster{"быстрее!| "_cp, "швидше!| "_cp};
  // A word that was wrong before and is now right but slow gets both parts, in Russian " |Теперь
  // верно.| " and then the call to be faster.
  const std::string remark = was_wrong ? kNowRight.In(profile) : ""_cp;
  if (pace == Pace::kGood) return remark;
  return remark + (was_wrong ? kButNeeds : kNeeds).In(profile) +
         (pace == Pace::kSlow ? kFaster : kMoreEven).In(profile);
}

}  // namespace

// The file is looked for before the pupil is asked anything. Declining the ready question, a
// missing dictation and breaking off all give nullopt, even after an earlier round was finished.
std::optional<Score> WordDictation::Run(int number) {
  const Profile profile = console_.voice.CurrentProfile();
  console_.voice.SetAltVoice(false);
  if (!files_.IsFile(DictationFileName(profile))) {
    presenter_.Present(kNoFile);
    return std::nullopt;
  }
  do {
    const auto dictation = questions_.AskConfirm(kReadyQuestion) ? Load(number) : std::nullopt;
    if (!dictation || !Dictate(*dictation)) return std::nullopt;
    presenter_.Present(kFinished);
    const Announcement announcement = DictationAnnouncement(attempt_.score, profile);
    presenter_.ShowAndSay(announcement.shown, announcement.spoken);
  } while (questions_.AskConfirm(kRepeatQuestion));
  return attempt_.score;
}

std::optional<Dictation> WordDictation::Load(int number) {
  const Profile profile = console_.voice.CurrentProfile();
  const std::string file = files_.ReadAll(DictationFileName(profile)).ValueOr("");
  std::optional<Dictation> dictation = FindDictation(file, number, profile);
  if (!dictation) {
    presenter_.PresentText(DictationHeader(number, profile) +
                           console_.voice.Pick({" не найден!"_cp, " не знайдено!"_cp}));
  }
  return dictation;
}

bool WordDictation::Dictate(const Dictation& dictation) {
  Voice& voice = console_.voice;
  attempt_ = {};
  // Set before the steps, so that a rhythm step can still replace it.
  if (voice.SelfStudy()) settings_.limits = kSelfStudyLimits;
  for (const auto& [kind, text] : dictation.steps) {
    switch (kind) {
      case DictationStep::kExplanationOpens: SetExplaining(true); break;
      case DictationStep::kExplanation: presenter_.PresentText(text); break;
      case DictationStep::kRhythm: SetRhythm(text); break;
      case DictationStep::kPause: console_.keys.WaitSecondsOrKey(voice.ReadNumber(text)); break;
      case DictationStep::kRepeat:
        // At least one, or DictateItem would pass over the item without dictating it: 0 becomes 1,
        // and 300 becomes 255.
        attempt_.repetitions = std::clamp(voice.ReadNumber(text), 1, kMostRepetitions);
        break;
      case DictationStep::kItem:
        // No step closes an explanation; the next item does, before it is dictated.
        SetExplaining(false);
        if (!DictateItem(text, dictation.word_end)) return false;
    }
  }
  return true;
}

// The small tutor beeps when it is time to listen, and again when it is time to type.
void WordDictation::SetExplaining(bool explaining) {
  // Only a change goes further, so a second item in a row causes no beeps. An attempt starts with
  // explaining false, which keeps a dictation without explanations silent here.
  if (std::exchange(attempt_.explaining, explaining) == explaining) return;
  if (!console_.voice.SelfStudy()) return;
  console_.voice.BeepTimes(explaining ? 5 : 10);
  if (!explaining) console_.keys.WaitSecondsOrKey(1);
}

void WordDictation::SetRhythm(std::string_view level) {
  // Any level but "0" turns the control on. The loosest limits go in first, so a level that is not
  // in the table, such as "5", leaves 6 and 4.
  settings_.SpeedControl = level != "0";
  settings_.limits = kLoosestLimits;
  for (const auto& [name, limits] : kRhythmLevels) {
    if (name == level) settings_.limits = limits;
  }
}

bool WordDictation::DictateItem(const std::string& item, Key word_end) {
  const bool keeps_typing = !console_.voice.SelfStudy();
  WordEntry entry(console_, item, word_end);
  Progress progress{.start = console_.timer.Stamp()};
  // With three repetitions, right, right, wrong, right, right, right ends the item, since the
  // mistake puts the count back to 0. key tells StartAfter how the last attempt ended; kNone makes
  // the first one start afresh.
  for (Key key = Key::kNone; progress.right_in_a_row < attempt_.repetitions;) {
    if (!keeps_typing) entry.Empty();
    key = entry.Run(StartAfter(key, keeps_typing));
    switch (key) {
      case Key::kEsc:
        if (questions_.AskConfirm(kStopQuestion)) return false;
        break;
      case Key::kF1: Hint(entry.Expected()); break;
      case Key::kF3:
        presenter_.TakeBreak();
        // The item's time starts over, so neither the break nor the typing before it goes into the
        // score.
        progress.start = console_.timer.Stamp();
        break;
      case Key::kF4: ToggleControl(); break;
      default: Judge(entry, progress);
    }
  }
  // Added when the item is done; breaking off returns earlier and leaves its time out.
  attempt_.score.seconds += console_.timer.SecondsSince(progress.start);
  return true;
}

void WordDictation::Judge(WordEntry& entry, Progress& progress) {
  // Has to be read before Empty below, which clears the typed text that IsRight compares.
  const bool right = entry.IsRight();
  const Pace pace = settings_.SpeedControl ? entry.PaceWithin(settings_.limits) : Pace::kGood;
  const bool was_wrong = std::exchange(progress.was_wrong, !right);
  // A right word at the wrong pace also puts the count back to 0, but it is not an error:
  // CountError is reached for wrong text alone.
  progress.right_in_a_row = right && pace == Pace::kGood ? progress.right_in_a_row + 1 : 0;
  entry.Empty();
  if (right) {
    presenter_.PresentText(RemarkOnRightWord(was_wrong, pace, console_.voice.CurrentProfile()));
  } else {
    CountError(attempt_.score);
    presenter_.Present(kMistake);
  }
}

void WordDictation::Hint(char expected) {
  const KeyDescription key =
      DescribeKey(platform::CharacterKey(expected), settings_.RussianLayoutExpected,
                  console_.voice.CurrentProfile());
  SayKeyHint(key, console_.voice, presenter_);
}

void WordDictation::ToggleControl() {
  // The limits are left alone, so turning the control off and on again brings back the same ones.
  settings_.SpeedControl = !settings_.SpeedControl;
  presenter_.Present(settings_.SpeedControl ? kControlOn : kControlOff);
}

}  // namespace tutor
