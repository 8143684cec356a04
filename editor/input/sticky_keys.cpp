/*
 * Keeps track of double taps on Shift, Ctrl and Alt, and works out what a key means while one of
 * them is latched. Update sees the held modifiers and turns their changes into latches; Latched
 * then gives the flags that StickyTranslate needs. Translation goes back from the key press to a
 * place on the keyboard and forward again with one modifier. Release ends all latches at once.
 */
#include "editor/input/sticky_keys.h"

#include <utility>

#include "base/letters.h"
#include "platform/api/layouts.h"

namespace editor {
namespace {

using platform::Key;
using platform::KeyPlace;
using platform::KeyPress;
using platform::Layout;
using platform::ShiftFlags;

constexpr Duration kGapBetweenHums = 30ms;

// A row of the StickyKeyTable, whose columns the layouts give.
struct StickyKey {
  KeyPlace place;
  Layout layout;
};

// Only letters and the keys that were pressed plain have one.
std::optional<StickyKey> StickyKeyTableRow(const KeyPress& press) {
  const bool letter = !IsExtended(press.Meaning()) && base::IsLetter(press.character);
  // Without a scan code only the character is known, so its place is looked up in the Russian
  // layout and then in the Ukrainian one. A letter counts in either case; another character counts
  // only if it is typed without Shift.
  if (press.scan == 0) {
    for (const Layout layout : {Layout::kRussian, Layout::kUkrainian}) {
      const auto stroke = StrokeOf(press.character, layout);
      if (stroke && (letter || !stroke->shifted)) return StickyKey{stroke->place, layout};
    }
    return std::nullopt;
  }
  const bool pad_enter = press.scan == KeyPress::kGreyMark && press.Meaning() == Key::kEnter;
  const KeyPlace place = pad_enter ? platform::place::kPadEnter
                                   : KeyPlace{press.scan, press.character == KeyPress::kGreyMark};
  const std::optional<KeyPress> plain = TranslateKey(place, {}, Layout::kEnglish);
  // If the bare place gives something else, a modifier was already at work in this press, and the
  // key keeps its own meaning.
  if (!letter && (!plain || plain->Meaning() != press.Meaning())) return std::nullopt;
  return StickyKey{place, Layout::kEnglish};
}

}  // namespace

Key StickyTranslate(const KeyPress& press, ShiftFlags latched) {
  if (latched.bits == 0) return press.Meaning();
  const std::optional<StickyKey> row = StickyKeyTableRow(press);
  if (!row) return press.Meaning();
  // Only one modifier is applied, even when several are latched.
  const ShiftFlags column{latched.Ctrl()    ? ShiftFlags::kCtrl
                          : latched.Shift() ? ShiftFlags::kLeftShift
                                            : ShiftFlags::kAlt};
  // Where the layout has nothing for this modifier, the key stays what it was.
  const Key key = TranslateKey(row->place, column, row->layout).value_or(press).Meaning();
  // Ctrl with H or M must not act as Backspace or Enter.
  const bool passes_for_another = latched.Ctrl() && (key == Key::kBackspace || key == Key::kEnter);
  return passes_for_another ? platform::Ctrl('A') : key;
}

void StickyModifiers::Update(ShiftFlags held, platform::Instant now) {
  for (Modifier& modifier : modifiers_) {
    // A latched modifier counts as down, so tapping it further changes nothing until Release.
    UpdateStickyModifier(modifier, modifier.latched || (held.bits & modifier.bits), now);
  }
}

void StickyModifiers::UpdateStickyModifier(Modifier& modifier, bool down, platform::Instant now) {
  // Only changes matter; a key that stays down is not a second tap.
  if (std::exchange(modifier.was_down, down) == down) return;
  modifier.changed = now;
  // With a time-out of 500 ms, presses at 0 and 300 ms latch. If the second comes at 600 ms, it
  // only clears the first, and the press after it begins a new pair. A time-out of zero has run
  // out at the next change, so no pair is ever completed.
  if (modifier.first_press && now - *modifier.first_press >= time_out_) {
    modifier.first_press.reset();
  } else if (down && modifier.first_press) {
    modifier.first_press.reset();
    modifier.latched = true;
    tones_.PlayTone({modifier.hertz, 70ms, 60});
  } else if (down) {
    modifier.first_press = now;
  }
}

ShiftFlags StickyModifiers::Latched() const {
  ShiftFlags latched;
  for (const Modifier& modifier : modifiers_) latched.bits |= modifier.latched ? modifier.bits : 0;
  return latched;
}

void StickyModifiers::Release() {
  // Keeps the bits and the pitch, and resets the rest. A modifier that is still held then counts
  // as a fresh first press at the next Update.
  for (Modifier& modifier : modifiers_) modifier = {modifier.bits, modifier.hertz};
}

std::optional<platform::Instant> StickyModifiers::Hum(const platform::Clock& clock) {
  bool any_on = false;
  for (const Modifier& modifier : modifiers_) {
    // On the beeper nothing hums, so no further call is asked for either.
    if (!modifier.was_down || tones_.UsesBeeper()) continue;
    any_on = true;
    // A modifier that went down less than 30 ms ago stays silent for now, but still asks for the
    // next call.
    if (clock.Now() - modifier.changed >= kGapBetweenHums)
      tones_.PlayTone({modifier.hertz, 70ms, 30});
  }
  return any_on ? std::optional(clock.Now() + kGapBetweenHums) : std::nullopt;
}

}  // namespace editor
