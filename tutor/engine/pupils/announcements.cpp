/*
 * Words the results of a dictation twice: to be shown, with figures, and to be spoken, with
 * numbers as words. Each announcement starts from a heading and a duration in the profile's
 * language, and AddErrors appends the same count to both texts. The one for key dictations builds
 * on the one for key time.
 */
#include "tutor/engine/pupils/announcements.h"

#include "tutor/engine/text/numbers.h"

namespace tutor {
namespace {

// The ending agrees with the number of errors, and the space at the end lets participles be
// joined: "Была допущена " for one error, "Было допущено " for five.
std::string Participle(int errors, std::string_view stem) {
  return NounForCount(errors, stem, "а"_cp, "о"_cp, "о"_cp) + ' ';
}

std::string WereMade(int errors) {
  return Participle(errors, "Был"_cp) + Participle(errors, "допущен"_cp);
}

void AddErrors(Announcement& text, const std::string& verb, int errors, Profile profile) {
  // Only the stem depends on the language, since the endings are the same in both: "ошибка",
  // "ошибки", "ошибок" and "помилка", "помилки", "помилок". The noun is feminine, hence the
  // feminine number word in the spoken text.
  const std::string_view stem = Phrase{"ошиб"_cp, "помил"_cp}.In(profile);
  const std::string noun = ' ' + NounForCount(errors, stem, "ка"_cp, "ки"_cp, "ок"_cp) + '.';
  text.shown += verb + std::to_string(errors) + noun;
  // The leading space parts this sentence from the full stop before it. The shown text needs none,
  // because callers end it with a bar first.
  text.spoken += ' ' + verb + ' ' + CountWordFeminine(errors, profile) + noun;
}

}  // namespace

Announcement DictationAnnouncement(Score score, Profile profile) {
  constexpr Phrase kHeading{" |Продолжительность диктанта:| |"_cp, " |Тривалість диктанту:| "_cp,
                            " |Продолжительность выполнения заданий:| |"_cp};
  constexpr Phrase kFaultless{"Ошибок не было.| "_cp, "Помилок не було.| "_cp};
  Announcement text{kHeading.In(profile) + DurationShort(score.seconds, profile) + ".| |",
                    kHeading.In(profile) + DurationInWords(score.seconds, profile) + '.'};
  if (score.errors > 0) {
    const bool ukrainian = profile == Profile::kUkrainian;
    AddErrors(text, ukrainian ? "Зроблено "_cp : WereMade(score.errors), score.errors, profile);
  } else {
    text.shown += kFaultless.In(profile);
    // The self-study sentence brings its own space after the heading's full stop, and has no bar
    // at its end.
    text.spoken += profile == Profile::kSelfStudy ? " Ошибок не было."_cp : kFaultless.In(profile);
  }
  return text;
}

Announcement KeyTimeAnnouncement(int seconds, Profile profile) {
  constexpr Phrase kHeading{"Диктант закончен.|Суммарное время обработки клавиш: |"_cp,
                            "Диктант закінчено.|Сумарний час обробки клавіш: |"_cp};
  return {kHeading.In(profile) + DurationShort(seconds, profile) + ".|",
          kHeading.In(profile) + DurationInWords(seconds, profile) + '.'};
}

// The slowest key comes after the total time, and the errors last. Unlike DictationAnnouncement,
// this says nothing of errors when there were none.
Announcement KeyDictationAnnouncement(Score score, std::string_view slowest_label,
                                      int slowest_seconds, Profile profile) {
  constexpr Phrase kSlowest{"Дольше всех обрабатывалась клавиша "_cp,
                            "Найдовше оброблялась клавіша "_cp};
  Announcement text = KeyTimeAnnouncement(score.seconds, profile);
  text.shown +=
      kSlowest.In(profile) + slowest_label + ":|" + DurationShort(slowest_seconds, profile) + '.';
  text.spoken += ' ' + kSlowest.In(profile) + ' ' + std::string(slowest_label) + ": " +
                 DurationInWords(slowest_seconds, profile) + '.';
  if (score.errors > 0) {
    const bool ukrainian = profile == Profile::kUkrainian;
    text.shown += '|';
    // The Ukrainian participle agrees with the number here, "Зроблена" for one error, where
    // DictationAnnouncement has the fixed "Зроблено".
    AddErrors(text, ukrainian ? Participle(score.errors, "Зроблен"_cp) : WereMade(score.errors),
              score.errors, profile);
  }
  return text;
}

}  // namespace tutor
