/*
 * Runs a dictation of single keys and repeats whole attempts until the pupil declines. Each round
 * in Dictate asks for a target, judges the key pressed, looks for a second key and explains the
 * result. The steps share attempt_, above all its outcome: a new target is drawn only after
 * kRight, and any other outcome brings the same one back. The order of the steps matters, because
 * CheckForSecondKey may overwrite what Judge found and Explain speaks about what is left. The
 * layout expected by the settings follows the target and decides how keys are described.
 */
#include "tutor/engine/trainer/key_dictation.h"

#include <algorithm>

#include "platform/api/process.h"
#include "tutor/engine/pupils/announcements.h"
#include "tutor/engine/speech/names.h"
#include "tutor/engine/text/characters.h"
#include "tutor/engine/trainer/dictation_phrases.h"
#include "tutor/engine/trainer/key_spec.h"

namespace tutor {
namespace {

constexpr platform::Position kLabelPlace{63, 4};
// Counted for one target: the third press of the right letter in the wrong case brings the remark
// on Caps Lock, and so does each one after it.
constexpr int kCaseErrorsForRemark = 3;

constexpr Phrase kPrompt{"[Нажимай/те] клавиши, которые я называю."_cp,
                         "[Натискуй/те] на клавіши, які я називаю."_cp};
constexpr Phrase kMistake{" |Ошибка! Ещё раз.| "_cp, " |Помилка! Ще раз.| "_cp};
constexpr Phrase kSwitchToRussian{" |[Переключи/те] клавиатуру в русский режим.| "_cp,
                                  " |[Перевед/іть.и] клавіатуру в російський режим!| "_cp};
// Shares the Russian text with kSwitchToRussian; only the Ukrainian text differs, naming the
// Ukrainian layout.
constexpr Phrase kSwitchToOwn{kSwitchToRussian.russian,
                              " |[Перевед/іть.и] клавіатуру в український режим!| "_cp};
constexpr Phrase kSwitchToEnglish{" |[Переключи/те] клавиатуру в английский режим.| "_cp,
                                  " |[Перевед/іть.и] клавіатуру в англійський режим!| "_cp};
constexpr Phrase kHeldDownRemark{
    " |{и} [передержал/и.,а] клавишу.| |Я это считаю ошибкой.| "_cp,
    " |{и} [перетрима/ли.в,ла] клавішу.| |Я це вважаю за помилку.| "_cp};
constexpr Phrase kTwoKeysRemark{
    " |{и} [нажал/и.,а] сразу две клавиши.| |Я это считаю ошибкой.| "_cp,
    " |{и} [натис/ли.нув,ла] зразу на дві клавіши.| |Я це вважаю за помилку.| "_cp};

// The log is kept only for someone who has made the file.
void AppendDiagnosticLog(platform::Files& files, std::string line) {
  const std::string path = std::string(platform::kProgramDir) + "ZV.LOG";
  if (!files.IsFile(path)) return;
  if (const auto log = files.Open(path, platform::OpenMode::kAppend)) {
    static_cast<void>((*log)->Write(line.append(base::kLineEnd)));
  }
}

}  // namespace

// The keys are parsed once and serve all attempts. A repeat asks kReadyQuestion again, and
// declining it then returns nothing, even if an earlier attempt was finished.
std::optional<Score> KeyDictation::Run(std::string_view spec, int count) {
  keys_ = ParseKeySpec(spec, settings_.CapitalsMode);
  do {
    if (!questions_.AskConfirm(kReadyQuestion) || !Dictate(count)) return std::nullopt;
    AnnounceResult();
  } while (questions_.AskConfirm(kRepeatQuestion));
  return attempt_.score;
}

bool KeyDictation::Dictate(int count) {
  // A fresh attempt has the outcome kRight, which is what makes the first AskForTarget draw a
  // target.
  attempt_ = {};
  random_.seed(console_.timer.RandomSeed());
  const PanelLines prompt = presenter_.LinesOf(console_.voice.Pick(kPrompt));
  ShowText(console_.screen, prompt);
  console_.voice.SayLessonLine(prompt[0]);
  // Right keys are counted, not presses, so errors, hints and breaks bring the end no closer.
  while (attempt_.right_keys < count) {
    const Key pressed = AskForTarget(prompt);
    attempt_.outcome = Judge(pressed);
    CheckForSecondKey(pressed);
    // Judge has already counted the press, so an Esc that was not the target stays an error if the
    // pupil goes on.
    if (pressed == Key::kEsc && questions_.AskConfirm(kStopQuestion)) return false;
    Explain();
  }
  return true;
}

void KeyDictation::DrawTarget() {
  // keys_ must not be empty, as the remainder divides by its size. The same key may come twice in
  // a row.
  attempt_.target = keys_[random_() % keys_.size()];
  attempt_.case_errors = 0;
  const char character = CharacterOf(attempt_.target);
  // Has to be settled before the target is described, since Describe reads the expected layout. A
  // character that meets neither condition leaves the expectation as it was.
  if (IsCyrillicChar(character)) settings_.ExpectLayout(/*english=*/false);
  // "N" is the number sign of the Russian layout too.
  if (NeedsEnglishLayout(character) && character != 'N') settings_.ExpectLayout(/*english=*/true);
}

// The first key that is not a request to hear the target again.
Key KeyDictation::AskForTarget(const PanelLines& prompt) {
  const bool fresh = attempt_.outcome == Outcome::kRight;
  if (fresh) DrawTarget();
  const KeyDescription target = Describe(attempt_.target);
  ShowText(console_.screen, prompt);
  console_.screen.PutText(kLabelPlace, target.Label, platform::kPlainAttribute);
  console_.voice.SayLessonLine(target.Label);
  // Stamped after the call that speaks the label. A wrong key does not restart the clock, so time
  // lost on mistakes counts for the key.
  if (fresh) attempt_.start = console_.timer.Stamp();
  for (;;) {
    const Key pressed = ReadDictationKey();
    // F5 as the target must be returned as an answer, not taken for a request. F6 is returned too
    // when the target is an extended key, which has no call word.
    if (pressed == Key::kF5 && attempt_.target != Key::kF5) {
      console_.voice.SayLessonLine(target.SpokenName);
    } else if (pressed == Key::kF6 && !IsExtended(attempt_.target)) {
      SayCallWord(CharacterOf(attempt_.target));
    } else {
      return pressed;
    }
  }
}

Key KeyDictation::ReadDictationKey() {
  const Key key = console_.keys.ReadKeyCode();
  if (std::ranges::count(keys_, key) > 0) console_.voice.SayLessonLine(Describe(key).SpokenName);
  return key;
}

void KeyDictation::SayCallWord(char character) {
  Voice& voice = console_.voice;
  const std::string word = PhoneticWordFor(character, voice.CurrentProfile());
  if (IsCapitalLetter(character)) voice.SetAltVoice(true);
  IsLetterKeySymbol(character) ? voice.SayPlain(word) : voice.SayLessonLine(word);
  voice.SetAltVoice(false);
}

KeyDictation::Outcome KeyDictation::Judge(Key pressed) {
  // Tested first, so that F1 and F3 count as right when they are the target.
  if (pressed == attempt_.target) return AcceptKey();
  if (pressed == Key::kF1) return Outcome::kHint;
  if (pressed != Key::kF3) return RejectKey(pressed);
  presenter_.TakeBreak();
  // Restarts the clock, so that the break is not counted as time for the key.
  attempt_.start = console_.timer.Stamp();
  return Outcome::kBreak;
}

KeyDictation::Outcome KeyDictation::AcceptKey() {
  const int seconds = console_.timer.SecondsSince(attempt_.start);
  // slowest_seconds begins at -1, so the first right key is taken even at 0 seconds. A tie keeps
  // the earlier key.
  if (seconds > attempt_.slowest_seconds) {
    attempt_.slowest_seconds = seconds;
    attempt_.slowest = attempt_.target;
  }
  attempt_.score.seconds += seconds;
  ++attempt_.right_keys;
  // Still the outcome of the previous press, because Dictate stores the new one only when Judge
  // returns.
  if (attempt_.outcome == Outcome::kWrong) {
    console_.voice.SayLessonLine(console_.voice.Pick({"Теперь верно"_cp, "тэпэр вірно"_cp}));
  }
  // Cleared as it is read. If the count stayed, each right press would give kRightAtLast again and
  // the target would never change.
  const bool remarked = std::exchange(attempt_.case_errors, 0) >= kCaseErrorsForRemark;
  return remarked ? Outcome::kRightAtLast : Outcome::kRight;
}

KeyDictation::Outcome KeyDictation::RejectKey(Key pressed) {
  CountError(attempt_.score);
  if (IsExtended(pressed)) return Outcome::kWrong;
  const char character = CharacterOf(pressed);
  if (base::UpperLetter(character) == base::UpperLetter(CharacterOf(attempt_.target))) {
    ++attempt_.case_errors;
  }
  if (settings_.EnglishLayoutExpected && IsCyrillicChar(character)) return Outcome::kNotEnglish;
  if (settings_.RussianLayoutExpected && NeedsEnglishLayout(character)) return Outcome::kNotRussian;
  return Outcome::kWrong;
}

// A key that is there before the next one was named was not meant.
void KeyDictation::CheckForSecondKey(Key pressed) {
  if (!console_.keys.KeyPending()) return;
  // Replaces what Judge found, so even a right key is asked for again. The same key twice means
  // that it was held down.
  attempt_.outcome =
      console_.keys.ReadFreshKey() == pressed ? Outcome::kHeldDown : Outcome::kTwoKeys;
  CountError(attempt_.score);
  // Keys still waiting would otherwise be taken as answers to the next question.
  console_.keys.FlushKeyboard();
}

void KeyDictation::Explain() {
  if (attempt_.outcome == Outcome::kWrong) presenter_.Present(kMistake);
  // Depends on the count and not on the outcome, so it can follow kMistake and come before a
  // message about the layout.
  if (attempt_.case_errors >= kCaseErrorsForRemark) RemarkOnCapsLock();
  switch (attempt_.outcome) {
    case Outcome::kHint: return SayKeyHint(Describe(attempt_.target), console_.voice, presenter_);
    case Outcome::kNotRussian:
      // A letter that only Russian has calls for the Russian layout; for other targets
      // kSwitchToOwn is used.
      return presenter_.Present(IsRussianOnlyLetter(CharacterOf(attempt_.target)) ? kSwitchToRussian
                                                                                  : kSwitchToOwn);
    case Outcome::kNotEnglish: return presenter_.Present(kSwitchToEnglish);
    case Outcome::kHeldDown: return presenter_.Present(kHeldDownRemark);
    case Outcome::kTwoKeys: return presenter_.Present(kTwoKeysRemark);
    default: return;
  }
}

void KeyDictation::RemarkOnCapsLock() {
  constexpr Phrase kOpening{" |{и} всё время [набирае/те.шь] "_cp,
                            " |{и} весь час [набирає/те.шь] "_cp};
  constexpr Phrase kCapitalWanted{"строчную букву, а мне нужна заглавная"_cp,
                                  "маленьку літеру,|  |а мені потрібна велика"_cp};
  constexpr Phrase kSmallWanted{"заглавную букву, а мне нужна строчная"_cp,
                                "велику літеру,|  |а мені потрібна маленька"_cp};
  constexpr Phrase kAdvice{
      ".| |Возможно, нечаянно была нажата клавиша <CAPS LOCK>. [Попробуй/те]| |нажать её ещё раз.| "_cp,
      ".| |Можливо, що випадково була натиснута клавіша <CAPS LOCK>. | "
      "|[спробуй/те] натиснути на неї ще раз.| "_cp};
  const Voice& voice = console_.voice;
  const bool capital = IsCapitalLetter(CharacterOf(attempt_.target));
  presenter_.PresentText(voice.Pick(kOpening) +
                         voice.Pick(capital ? kCapitalWanted : kSmallWanted) + voice.Pick(kAdvice));
}

void KeyDictation::AnnounceResult() {
  const Profile profile = console_.voice.CurrentProfile();
  if (profile == Profile::kRussian) {
    AppendDiagnosticLog(files_,
                        "s2=" + KeyTimeAnnouncement(attempt_.score.seconds, profile).spoken);
  }
  const Announcement announcement = KeyDictationAnnouncement(
      attempt_.score, Describe(attempt_.slowest).Label, attempt_.slowest_seconds, profile);
  presenter_.ShowAndSay(announcement.shown, announcement.spoken);
}

KeyDescription KeyDictation::Describe(Key key) const {
  return DescribeKey(key, settings_.RussianLayoutExpected, console_.voice.CurrentProfile());
}

}  // namespace tutor
