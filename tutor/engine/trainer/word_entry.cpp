/*
 * Takes the typing of one dictated item and times the keystrokes. Run is one attempt: it starts
 * the field in the way asked, passes editing keys on to it and returns the key that ended the
 * attempt. IsRight, PaceWithin and Expected then read what Run left behind. The typed text stays
 * until Empty is called, which lets a later Run carry on with it.
 */
#include "tutor/engine/trainer/word_entry.h"

#include <algorithm>

#include "tutor/engine/text/characters.h"

namespace tutor {
namespace {

constexpr int kFieldLine = 4;
// With no keystroke the longest pause stays 0, and 0 - 100 is within a rhythm limit such as 1, so
// such an attempt has a good pace.
constexpr int kNoPauseYet = 100;

PanelLines ItemPanel(const std::string& item, Profile profile) {
  const std::size_t width = std::min(item.size() + 5, LineWidth(profile) - 2);
  const std::string border = Framed(std::string(width, ' '));
  return {border, Framed(item), border, Framed(""), border};
}

}  // namespace

WordEntry::WordEntry(const Console& console, const std::string& item, Key word_end)
    : console_(console),
      framed_item_(Framed(item)),
      word_end_(word_end),
      field_(console, ItemPanel(item, console.voice.CurrentProfile()), kFieldLine) {}

Key WordEntry::Run(Start start) {
  // Going on after a hint starts the pauses anew too, so the pace covers just the typing since the
  // hint.
  longest_pause_ = 0;
  shortest_pause_ = kNoPauseYet;
  switch (start) {
    case Start::kAfresh: field_.Begin(InputField::Cursor::kToStart); break;
    case Start::kAgain: field_.Begin(InputField::Cursor::kWhereItWas); break;
    case Start::kAfterHint: field_.Resume(); break;
  }
  for (;;) {
    // Taken anew for each key, once F5 or F6 has been served, so those keys add no pause. The key
    // that ends the word is not timed either.
    const int stamp = console_.timer.Stamp();
    const Key key = console_.keys.ReadKeyCode();
    if (key == word_end_) SayWordEnd();
    if (key == word_end_ || key == Key::kEsc || key == Key::kF1 || key == Key::kF3 ||
        key == Key::kF4) {
      HidePanel(console_.screen);
      return key;
    }
    if (key == Key::kF5) {
      console_.voice.SayLessonLine(framed_item_);
    } else if (key == Key::kF6 && !console_.voice.SelfStudy()) {
      console_.voice.SpellWordByCallWords(framed_item_, field_.Panel().CursorColumn());
    } else {
      const int pause = console_.timer.SecondsSince(stamp);
      longest_pause_ = std::max(longest_pause_, pause);
      shortest_pause_ = std::min(shortest_pause_, pause);
      field_.HandleEditKey(key);
    }
  }
}

void WordEntry::SayWordEnd() {
  Voice& voice = console_.voice;
  voice.SayLessonLine(word_end_ == Key::kEnter ? "энтэр"_cp
                                               : voice.Pick({"пробел"_cp, "пробіл"_cp}));
}

WordEntry::Pace WordEntry::PaceWithin(PaceLimits limits) const {
  // Slowness is judged first. Under limits 3 and 2, pauses from 1 to 3 seconds are good, from 0 to
  // 3 uneven, and one of 4 is slow.
  if (longest_pause_ > limits.SpeedLimit) return Pace::kSlow;
  return longest_pause_ - shortest_pause_ > limits.RhythmLimit ? Pace::kUneven : Pace::kGood;
}

char WordEntry::Expected() { return CharacterAt(framed_item_, field_.Panel().CursorColumn()); }

}  // namespace tutor
