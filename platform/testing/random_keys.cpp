/*
 * Acts as an erratic but repeatable user, who hands out one script line per call until the count
 * is used up. All choices come from one seeded generator, so their sequence depends on the seed
 * and on the draws made before.
 */
#include <cstdlib>
#include <memory>
#include <random>

#include "base/code_page.h"
#include "platform/testing/ordeals.h"

namespace platform::testing {
namespace {

// A name listed several times is picked more often: Enter three times as often as Tab.
constexpr std::string_view kKeyNames =
    "Enter Enter Enter Esc Esc Tab Backspace Space Up Up Down Down Down Left Right Right Home End "
    "PgUp PgDn Ins Del F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 A B C D E F G H I J K L M N O P Q R "
    "S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9 - = [ ] \\ ; ' , . / ` Pad0 Pad2 Pad4 Pad5 Pad7 PadPlus "
    "PadMinus PadStar PadSlash PadEnter PadDot CapsLock NumLock ScrollLock LShift RCtrl LAlt";

class RandomUser {
 public:
  RandomUser(std::uint32_t seed, int count, Steps favourites)
      : random_(seed), steps_left_(count), favourites_(std::move(favourites)) {}

  std::optional<std::string> Next() {
    if (steps_left_ <= 0) return std::nullopt;
    --steps_left_;
    // About one step in three is a favourite. Without favourites nothing is drawn here, so the
    // same seed then gives other steps.
    if (!favourites_.empty() && Below(3) == 0) return Pick(favourites_);
    const int percent = Below(100);
    // Of 100 other steps about 75 are keys, 17 typed characters, 3 interruptions, 4 mouse lines
    // and 1 a wait.
    if (percent < 75) return "key " + Chord();
    if (percent < 92)
      return "type " + base::ToUtf8(std::string(1, static_cast<char>(' ' + Below(224))));
    if (percent < 95) return "interrupt " + Number(1, 3) + ' ' + Pick(key_names_);
    if (percent < 97) return "mouse " + Number(1, kScreenColumns) + ' ' + Number(1, kScreenRows);
    if (percent < 99) return "click " + Pick({"left", "right", "middle"});
    return "wait " + Number(0, 5000);
  }

 private:
  // The limit must not be 0, so Pick needs a list that is not empty.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  std::string Number(int low, int high) { return std::to_string(low + Below(high - low + 1)); }
  std::string Pick(const std::vector<std::string>& choices) {
    return choices[Below(choices.size())];
  }
  std::string Chord() {
    // Four of the seven choices are empty, so more than half of the keys come without a modifier.
    const std::string modifier = Pick({"", "", "", "", "Shift+", "Ctrl+", "Alt+"});
    return modifier + Pick(key_names_);
  }

  std::mt19937 random_;
  int steps_left_;
  Steps favourites_;
  std::vector<std::string> key_names_ = base::SplitAtBlanks(kKeyNames);
};

}  // namespace

StepSource RandomKeys(std::uint32_t seed, int count, const Steps& favourites) {
  // The variable overrides the caller's count, unless it does not parse as a number.
  if (const char* asked = std::getenv("TALKDESK_RANDOM_KEYS")) {
    count = base::ParseInt(asked).value_or(count);
  }
  // Copying a std::function copies its captures; through the pointer all copies still draw from
  // one user.
  return [user = std::make_shared<RandomUser>(seed, count, favourites)] { return user->Next(); };
}

}  // namespace platform::testing
