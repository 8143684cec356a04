/*
 * Checks the path from key events to what a program gets from its keyboard, at two levels.
 * KeyboardTest runs small programs on a whole test machine, with a list of script steps as the
 * user, and compares codes, characters, tones and moments. KeyBufferTest feeds events straight
 * into a KeyboardController and then empties the shared buffer. The machine lives as long as its
 * test, so a layout chosen in one run still holds in the next.
 */
#include <iomanip>
#include <sstream>

#include "base/code_page.h"
#include "platform/machine/keyboard_controller.h"
#include "platform/testing/machine_test.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

class KeyboardTest : public MachineTest {
 protected:
  std::vector<KeyPress> Presses(const Steps& steps) {
    std::vector<KeyPress> presses;
    Run(
        [&](const Services& machine) {
          // The loop has no exit of its own: once the steps are used up, the wait throws and the
          // run ends, with the presses so far already gathered.
          for (;;) presses.push_back(machine.keyboard.WaitForKey());
        },
        steps);
    return presses;
  }

  std::string Codes(const Steps& steps) {
    std::ostringstream codes;
    // The scan code is the high byte and the character the low one: scan 1E with 'a', 61, gives
    // 1E61. The width holds for one output, so it is set anew for each key.
    for (const KeyPress& press : Presses(steps)) {
      codes << std::hex << std::uppercase << std::setfill('0') << std::setw(4)
            << (press.scan << 8 | press.character);
    }
    return codes.str();
  }

  // Presses the keys of the US places, with a prefix such as "Shift+".
  std::string Typed(std::string_view places, const std::string& prefix = "") {
    Steps steps;
    for (const char place : places) steps.push_back("key " + prefix + place);
    std::string text;
    for (const KeyPress& press : Presses(steps)) text += press.character;
    // The characters come in the machine's code page, while the expected texts in this file are
    // UTF-8.
    return base::ToUtf8(text);
  }
};

TEST_F(KeyboardTest, KeysGiveTheirBiosEnhancedCodes) {
  // An empty code means that the program gets no key at all, as for Ctrl+1 or a Shift alone. That
  // differs from 0000, which is a key that arrives with neither scan code nor character.
  const std::pair<const char*, const char*> cases[] = {
      {"A", "1E61"},
      {"Shift+A", "1E41"},
      {"Ctrl+A", "1E01"},
      {"Alt+A", "1E00"},
      {"Alt+1", "7800"},
      {"Alt+=", "8300"},
      {"Ctrl+1", ""},
      {"Ctrl+2", "0300"},
      {"Ctrl+]", "1B1D"},
      {"Shift+Tab", "0F00"},
      {"Ctrl+Enter", "1C0A"},
      {"Ctrl+Backspace", "0E7F"},
      {"Ctrl+Esc", "011B"},
      {"Alt+Space", "3920"},
      {"F1", "3B00"},
      {"Shift+F10", "5D00"},
      {"Ctrl+F1", "5E00"},
      {"Alt+F10", "7100"},
      {"F12", "8600"},
      {"Alt+F11", "8B00"},
      {"Home", "47E0"},
      {"Shift+Ins", "52E0"},
      {"Ctrl+Up", "8DE0"},
      {"Alt+Left", "9B00"},
      {"Pad7", "4700"},
      {"Shift+Pad0", "5230"},
      {"Ctrl+Pad4", "7300"},
      {"Pad5", "4C00"},
      {"PadEnter", "E00D"},
      {"PadSlash", "E02F"},
      {"Ctrl+PadMinus", "8E00"},
      {"Ctrl+Break", "0000"},
      {"Break", ""},
      {"LShift", ""},
  };
  // Each chord has a run of its own, so a failure names the chord and a missing key cannot shift
  // the codes of the others.
  for (const auto& [name, code] : cases)
    EXPECT_EQ(Codes({std::string("key ") + name}), code) << name;
}

TEST_F(KeyboardTest, LocksChangeLettersAndTheKeypadAndIgnoreAutoRepeat) {
  // The second "down" without an "up" is an auto-repeat. If it switched the lock again, A would
  // give 1E61 instead of 1E41. The digit 1 stays 0231, since this lock changes letters alone.
  EXPECT_EQ(
      Codes({"down CapsLock", "down CapsLock", "up CapsLock", "key A", "key Shift+A", "key 1"}),
      "1E41"
      "1E61"
      "0231");
  // With NumLock on, Pad7 types a 7 and Shift turns it back into a move; the separate Home key is
  // not affected.
  EXPECT_EQ(Codes({"key NumLock", "key Pad7", "key Shift+Pad7", "key Home"}),
            "4737"
            "4700"
            "47E0");
}

TEST_F(KeyboardTest, AltWithTheKeypadTypesACode) {
  // The digits make 160, which is A0 in hexadecimal. They give no codes themselves, and the
  // character has scan code 0.
  EXPECT_EQ(Codes({"down LAlt", "key Pad1", "key Pad6", "key Pad0", "up LAlt"}), "00A0");
}

TEST_F(KeyboardTest, CtrlShiftSwitchesAmongTheThreeLayoutsEachWithItsTone) {
  std::vector<std::string> tones;
  // The chord is run for its effect on the layout, so its presses are ignored; what counts is the
  // first tone of that run.
  const auto tap = [&](const std::string& chord) {
    Presses({"key " + chord});
    tones.push_back(Tones().at(0));
  };
  // The order of the taps matters, because each starts from the layout that the one before has
  // left.
  tap("Shift+LCtrl");
  EXPECT_EQ(Typed("`1-=\\qh]s'./"), "ё1-='йръыэю/");
  EXPECT_EQ(Typed("`1234567890-=\\q/", "Shift+"), "Ё!\"N$%,.;()_+:Й?");
  // A letter of this layout comes with scan code 0, so H gives 00E0. Ctrl and Alt chords keep the
  // codes of the Latin keys, so a program's shortcuts work in any layout.
  EXPECT_EQ(Codes({"key H", "key Ctrl+Y", "key Alt+X"}),
            "00E0"
            "1519"
            "2D00");
  tap("Shift+RCtrl");
  EXPECT_EQ(Typed("`]s'q"), "ґїієй");
  tap("Ctrl+RShift");
  EXPECT_EQ(Typed("s"), "s");
  tap("Ctrl+LShift");
  EXPECT_EQ(Typed("s"), "і");
  EXPECT_THAT(tones, ElementsAre("440 60", "770 60", "1320 60", "770 60"));
}

TEST_F(KeyboardTest, CtrlShiftWithAnotherKeyDoesNotSwitch) {
  Presses({"key Ctrl+Shift+Right"});
  // Both other layouts have й in this place, so a switch by mistake would show here.
  EXPECT_EQ(Typed("q"), "q");
}

TEST_F(KeyboardTest, AKeyKeepsTheFlagsItWasPressedWith) {
  // The flags are looked at after the run, when Shift has long been let go, so they must have been
  // stored with the press. The character typed next has no flags, which shows that Shift does not
  // linger.
  const std::vector<KeyPress> presses = Presses({"key Shift+Left", "type Я"});
  EXPECT_TRUE(presses.at(0).flags.Shift());
  EXPECT_EQ(presses.at(1), (KeyPress{U'Я'_cp, 0, {}}));
}

TEST_F(KeyboardTest, AWaitingProgramSeesALoneModifierGoDownAndUp) {
  // A modifier alone puts no key into the buffer, so only the end of the wait and the flags can
  // tell of it: one wait ends as Alt goes down, the next as it comes up.
  std::vector<bool> alt_held;
  Run(
      [&](const Services& machine) {
        while (machine.keyboard.WaitForInput()) alt_held.push_back(machine.keyboard.Flags().Alt());
      },
      {"key LAlt"});
  EXPECT_THAT(alt_held, ElementsAre(true, false));
}

TEST_F(KeyboardTest, LookingTakesNoStepAndTimedWaitsRunOutDuringAWaitStep) {
  int time_outs = 0;
  Run(
      [&](const Services& machine) {
        // The sleep uses up no step, so the "wait 1000" begins at 1 s with the first wait below.
        // Waits then run out at 1.3, 1.6 and 1.9 s, and the fourth ends with the key at 2 s.
        machine.clock.Sleep(1s);
        // If looking took a step, the wait step would be used up here and the count of time-outs
        // would change.
        EXPECT_FALSE(machine.keyboard.KeyWaiting());
        while (!machine.keyboard.WaitForInput(machine.clock.Now() + 300ms)) ++time_outs;
        EXPECT_EQ(machine.clock.Now(), 2s);
        EXPECT_EQ(machine.clock.LocalTime().second, 32);
      },
      {"wait 1000", "key A"});
  EXPECT_EQ(time_outs, 3);
}

TEST_F(KeyboardTest, TheMouseEndsAWaitAndItsClickIsKept) {
  Run(
      [&](const Services& machine) {
        // One wait for each step: the first ends with the move, the second with the click.
        machine.keyboard.WaitForInput();
        machine.keyboard.WaitForInput();
      },
      {"mouse 40 12", "click right"});
  EXPECT_EQ(View().mouse.Where(), (Position{40, 12}));
  // The click is still there after the program has ended, and taking it clears it, so the second
  // call gives 0.
  EXPECT_EQ(View().mouse.TakePresses(), kRightButton);
  EXPECT_EQ(View().mouse.TakePresses(), 0);
}

// What a program did with each key, and when.
struct Acted {
  // The moment when the program took the key, before it spent any time on it.
  Instant at;
  Key key;
};

// A program that spends `cost` on each key, as on an edge tone that keys do not cut, and stops at
// a Tab.
std::vector<Acted> ActedOn(TestMachine& machine, Duration cost, const Steps& steps) {
  std::vector<Acted> acted;
  machine.Run(
      [&](const Services& program) {
        // The sleep stands in the loop's last part, so it follows each key, the Tab included,
        // before the condition is checked.
        for (Key key = Key::kNone; key != Key::kTab; program.clock.Sleep(cost)) {
          key = program.keyboard.WaitForKey().Meaning();
          acted.push_back({program.clock.Now(), key});
        }
      },
      steps);
  return acted;
}

// In a window a repeat is the key going down again; in a terminal, the key typed again.
constexpr std::string_view kHolds[] = {"hold", "terminal-hold"};

TEST_F(KeyboardTest, AProgramThatKeepsUpSeesEveryRepeatOfAHeldKey) {
  for (const std::string_view hold : kHolds) {
    // At no cost per key, the program takes each repeat before the next one comes, so none is
    // dropped. The repeats fall at 660, 700 and so on to 1980 ms, which makes 34.
    const std::vector<Acted> acted =
        ActedOn(*this, 0ms, {std::string(hold) + " Down 2000", "key Tab"});
    // The press, and repeats from 660 ms on, 25 a second.
    EXPECT_EQ(std::ranges::count(acted, Key::kDown, &Acted::key), 1 + 34) << hold;
    EXPECT_EQ(acted.back().key, Key::kTab) << hold;
  }
}

TEST_F(KeyboardTest, AHeldKeyLeavesASlowProgramNoBacklog) {
  for (const std::string_view hold : kHolds) {
    // Taken from the machine's clock, so that the second round of the loop need not begin at zero.
    const Instant start = View().clock.Now();
    const Instant release = start + 2000ms;
    // Repeats come every 40 ms but each key takes 250 ms. If all were kept, the 35 moves would
    // take 8.75 s, far beyond the 2 s hold.
    const std::vector<Acted> acted =
        ActedOn(*this, 250ms, {std::string(hold) + " Down 2000", "wait 3000", "key Tab"});
    const auto moves_after_release = std::ranges::count_if(
        acted, [&](const Acted& act) { return act.key == Key::kDown && act.at > release; });
    // It went on moving while the key was held; once let go, at most the repeat it had in hand.
    EXPECT_GE(std::ranges::count(acted, Key::kDown, &Acted::key), 6) << hold;
    EXPECT_LE(moves_after_release, 1) << hold;
    // The Tab, pressed three seconds after the last move, is acted on as it comes.
    EXPECT_EQ(acted.back().key, Key::kTab) << hold;
    // At the release the program may be busy with one move and have one more waiting, so two costs
    // can pass before it reaches the "wait 3000".
    EXPECT_LE(acted.back().at, release + 2 * 250ms + 3000ms) << hold;
  }
}

TEST_F(KeyboardTest, MovesThatATerminalSendsAtOnceAllReachASlowProgram) {
  // As a tool, a paste or a slow line sends them: one read.
  const std::vector<Acted> acted = ActedOn(*this, 250ms, {"terminal Left Left Left", "key Tab"});
  // None is dropped although the program is still busy with the first, unlike the repeats of a
  // held key.
  EXPECT_EQ(std::ranges::count(acted, Key::kLeft, &Acted::key), 3);
  EXPECT_EQ(acted.back().key, Key::kTab);
}

// The key controller alone, as the window and the terminal feed it.
class KeyBufferTest : public ::testing::Test {
 protected:
  // Hands over all events before it takes a key, so each one meets the earlier keys still waiting,
  // as with a busy program. Taking them all leaves the buffer empty for the next case, but the
  // same controller serves every case.
  std::vector<Key> Buffered(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
      if (const auto* change = std::get_if<KeyChange>(&event)) keyboard_.Handle(*change);
      if (const auto* typed = std::get_if<KeyTyped>(&event)) keyboard_.Handle(*typed);
    }
    std::vector<Key> keys;
    while (const std::optional<KeyPress> press = state_->keys.Take())
      keys.push_back(press->Meaning());
    return keys;
  }

  // On the heap because the key buffer alone has room for 16384 presses. It must be declared
  // before the two members below, which refer to it and are built after it.
  std::unique_ptr<SharedState> state_ = std::make_unique<SharedState>();
  ResidentSlot resident_{*state_, false, [](std::optional<Instant>) {}};
  KeyboardController keyboard_{*state_, resident_, [](Layout) {}};
};

TEST_F(KeyBufferTest, RepeatsDoNotPileUpAndPressesAndCharactersAreKept) {
  const auto down = [](KeyPlace place) { return KeyChange{place, true}; };
  const auto up = [](KeyPlace place) { return KeyChange{place, false}; };
  const auto typed = [](KeyPlace place, ShiftFlags flags = {}) {
    return KeyTyped{*TranslateKey(place, flags, Layout::kEnglish)};
  };
  // The next key of the same read.
  const auto with_it = [&](KeyPlace place) { return KeyTyped{typed(place).press, true}; };
  const KeyTyped letter{TypedCharacter('a')};
  const InputEvent enter = typed(place::kEnter);
  const ShiftFlags ctrl{ShiftFlags::kCtrl};
  // A key of the same read shares the fate of the same move before it. After a Left that is kept,
  // two joined Lefts are kept as well; after a Left dropped as a repeat, the joined Left is
  // dropped too, while the Up behind it enters. Characters and Enter from a terminal are kept even
  // when they repeat.
  const struct {
    const char* story;
    std::vector<InputEvent> events;
    std::vector<Key> buffered;
  } cases[] = {
      {"window: repeats behind a waiting key",
       {down(place::kDown), down(place::kDown), down(place::kDown)},
       {Key::kDown}},
      {"window: a held Backspace too",
       {down(place::kBackspace), down(place::kBackspace)},
       {Key::kBackspace}},
      {"window: a key pressed anew",
       {down(place::kDown), up(place::kDown), down(place::kDown), up(place::kDown)},
       {Key::kDown, Key::kDown}},
      {"window: another key while one is held",
       {down(place::kDown), down(place::kTab), down(place::kTab)},
       {Key::kDown, Key::kTab}},
      {"terminal: the same move again",
       {typed(place::kDown), typed(place::kDown), typed(place::kDown)},
       {Key::kDown}},
      {"terminal: the same move, sent in one read",
       {typed(place::kLeft), with_it(place::kLeft), with_it(place::kLeft)},
       {Key::kLeft, Key::kLeft, Key::kLeft}},
      {"terminal: a read behind the same move, still waiting from the read before",
       {typed(place::kLeft), typed(place::kLeft), with_it(place::kLeft), with_it(place::kUp)},
       {Key::kLeft, Key::kUp}},
      {"terminal: paging and Ctrl moves",
       {typed(place::kPgDn), typed(place::kPgDn), typed(place::kRight, ctrl),
        typed(place::kRight, ctrl)},
       {Key::kPgDn, Ctrl(Key::kRight)}},
      {"terminal: moves between other keys",
       {typed(place::kDown), typed(place::kUp), typed(place::kDown), letter, typed(place::kDown)},
       {Key::kDown, Key::kUp, Key::kDown, CharacterKey('a'), Key::kDown}},
      {"terminal: characters and Enter",
       {letter, letter, letter, enter, enter},
       {CharacterKey('a'), CharacterKey('a'), CharacterKey('a'), Key::kEnter, Key::kEnter}},
  };
  for (const auto& c : cases) EXPECT_EQ(Buffered(c.events), c.buffered) << c.story;
}

}  // namespace
}  // namespace platform::testing
