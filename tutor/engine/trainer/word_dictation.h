// The tutor dictates words, numbers or phrases from its file, each until it is typed right. A
// lesson of the small tutor is the same, with options in the file.
#pragma once

#include <optional>
#include <string>

#include "platform/api/files.h"
#include "tutor/engine/dialogue/questions.h"
#include "tutor/engine/trainer/dictation_file.h"
#include "tutor/engine/trainer/word_entry.h"

namespace tutor {

class WordDictation {
 public:
  WordDictation(const Console& console, Presenter& presenter, Questions& questions,
                platform::Files& files, TrainerSettings& settings)
      : console_(console),
        presenter_(presenter),
        questions_(questions),
        files_(files),
        settings_(settings) {}

  // The result of the last attempt; nothing when that was declined or broken off, or the dictation
  // is missing.
  std::optional<Score> Run(int number);

 private:
  struct Attempt {
    Score score{0, 0};
    int repetitions = 1;
    bool explaining = false;
  };

  // How far the pupil is with one item.
  struct Progress {
    int start;
    int right_in_a_row = 0;
    bool was_wrong = false;
  };

  std::optional<Dictation> Load(int number);
  // These two give false when the pupil breaks off.
  bool Dictate(const Dictation& dictation);
  bool DictateItem(const std::string& item, Key word_end);
  void Judge(WordEntry& entry, Progress& progress);
  void Hint(char expected);
  void ToggleControl();
  void SetRhythm(std::string_view level);
  void SetExplaining(bool explaining);

  Console console_;
  Presenter& presenter_;
  Questions& questions_;
  platform::Files& files_;
  TrainerSettings& settings_;
  Attempt attempt_;
};

}  // namespace tutor
