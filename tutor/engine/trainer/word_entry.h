// The typing of one dictated item, with the pauses between the keystrokes measured.
#pragma once

#include <string>

#include "tutor/engine/panels/input_field.h"
#include "tutor/engine/trainer/settings.h"

namespace tutor {

class WordEntry {
 public:
  enum class Pace { kGood, kUneven, kSlow };

  WordEntry(const Console& console, const std::string& item, Key word_end);

  // How an attempt begins: the item dictated and the cursor at the field's start; the item dictated
  // again with the typing and the cursor kept; or, after a hint, straight back at the cursor.
  enum class Start { kAfresh, kAgain, kAfterHint };

  // Lets the pupil type. Returns at the word's end, ESC, F1, F3 or F4, with that key.
  Key Run(Start start);

  bool IsRight() const { return Framed(field_.Typed()) == framed_item_; }
  // Of the last Run.
  Pace PaceWithin(PaceLimits limits) const;
  // The item's character above the cursor.
  char Expected();
  void Empty() { field_.Empty(); }

 private:
  void SayWordEnd();

  Console console_;
  std::string framed_item_;
  Key word_end_;
  InputField field_;
  int longest_pause_ = 0;
  int shortest_pause_ = 0;
};

}  // namespace tutor
