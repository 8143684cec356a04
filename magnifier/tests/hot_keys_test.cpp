#include "magnifier/keys/key_filter.h"
#include "magnifier/tests/magnifier_fixture.h"
#include "platform/testing/ordeals.h"

namespace magnifier {
namespace {

using platform::Alt;
using platform::Key;
using ::testing::ElementsAre;

TEST_F(MagnifierTest, EveryFactorEnlargesTheScreenAndNeverCutsItsLastCell) {
  Start();
  for (int factor = 2; factor <= 8; ++factor) {
    PutCursor({0, 0});
    EXPECT_TRUE(ShowsFrom(factor, {0, 0}));
    PutCursor({79, 24});
    EXPECT_TRUE(Shows(Text(), factor, {640 * (factor - 1), 350 * (factor - 1)}, FullPixels));
    Press({"key Alt+PadPlus"});
  }
  PutCursor({0, 0});
  EXPECT_TRUE(ShowsFrom(8, {0, 0}));
}

TEST_F(MagnifierTest, HotKeysRoamWithoutReachingTheApplicationAndJumpsSkipNoText) {
  Start("/M:3");
  Press({"key Alt+End", "key Alt+PgDn", "key Alt+Right", "key Alt+Pad8", "key Alt+Shift+Left",
         "key X"});
  EXPECT_TRUE(ShowsFrom(3, {27, 7}));
  EXPECT_THAT(received, ElementsAre(Alt(Key::kLeft), platform::CharacterKey('x')));
}

TEST_F(MagnifierTest, OfTheHotKeysOfOneUpdatePeriodOnlyTheFirstActs) {
  Start("/S:18");
  Work({"key Alt+Right", "key Alt+Down", "wait 300"});
  EXPECT_FALSE(ShowsFrom(2, {1, 0}));
  Work({"wait 2000"});
  EXPECT_TRUE(ShowsFrom(2, {1, 0}));
}

TEST_F(MagnifierTest, TrackingAndCenteringAreSwitchedWithoutTouchingTheLocks) {
  Start("/M:4");
  Press({"key Alt+NumLock"});
  PutCursor({50, 12});
  EXPECT_TRUE(ShowsFrom(4, {0, 0}));
  Press({"key Alt+Pad5"});
  EXPECT_TRUE(ShowsFrom(4, {40, 9}));
  EXPECT_EQ(View().keyboard.Flags().bits, 0);

  PutCursor({0, 26});
  EXPECT_TRUE(ShowsFrom(4, {40, 9}));
}

TEST_F(MagnifierTest, WhileItIsOffOnlyZoomOnIsCaughtAndNotInsideAKeypadCode) {
  Start();
  Press({"key Alt+Del", "key Alt+Del", "down LAlt", "key Pad8", "key Pad0", "up LAlt"});
  EXPECT_TRUE(ShowsPlainText());
  EXPECT_THAT(received, ElementsAre(Alt(Key::kDel), platform::CharacterKey('P')));
  Press({"key Alt+Ins"});
  EXPECT_TRUE(ShowsFrom(2, {0, 0}));

  Start("/ZO /B:1");
  Press({"down LAlt", "key Pad8", "key Pad0"});
  EXPECT_TRUE(ShowsFrom(2, {0, 0}));
}

TEST(KeyFilter, ACommandQueuesSevenKeysAndTakesTheUnreadOnesWithIt) {
  const Settings settings;
  KeyFilter filter(settings);
  const auto press = [&](Scan key) { return filter.Swallows({static_cast<std::uint8_t>(key)}); };
  {
    const KeyFilter::Capture capture(filter);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(press(Scan::kDown));
    int queued = 0;
    for (; filter.KeyWaiting(); ++queued) filter.TakeKey();
    EXPECT_EQ(queued, 7);
    press(Scan::kEsc);
  }
  EXPECT_FALSE(filter.KeyWaiting());
  EXPECT_FALSE(filter.TakeCommand());
}

TEST_F(MagnifierTest, OnlyAChangedScreenIsDrawnAgain) {
  Start();
  const platform::Picture black;
  View().residence.ShowPicture(black);
  Work({"wait 2000"});
  EXPECT_TRUE(Seen() == black);
  View().screen.Put({1, 1}, {0, 0});
  Press({});
  EXPECT_TRUE(ShowsFrom(2, {0, 0}));
}

TEST_F(MagnifierTest, AClosingMachineReachesTheProgramThatTheMenuHeld) {
  Start();
  bool told = false;
  Run(
      [&](const platform::Services& machine) {
        machine.keyboard.WaitForInput();
        try {
          machine.clock.Sleep(std::chrono::seconds(1));
        } catch (const platform::MachineClosing&) {
          told = true;
        }
      },
      {"key Alt+Ins", "close"});
  EXPECT_TRUE(told);
}

TEST_F(MagnifierTest, RandomKeysBreakNothing) {
  Start("/R:7");
  Install("Idle", [](const platform::Services& machine) -> int {
    for (;;) machine.keyboard.WaitForKey();
  });
  Run("Idle",
      platform::testing::RandomKeys(
          1, 300, {"key Alt+Ins", "wait 60", "wait 60", "key Enter", "key Down", "key Esc"}));
}

}  // namespace
}  // namespace magnifier
