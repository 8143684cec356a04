#include "speech/input.h"

#include "speech/basics/cursors.h"
#include "speech/tests/engine_fixture.h"

namespace speech {
namespace {

using namespace std::chrono_literals;
using platform::Key;
using platform::testing::Steps;
using testing::ElementsAre;

class InputTest : public EngineFixture {
 protected:
  std::vector<std::string> WithInput(const std::function<void(Input&)>& code, const Steps& steps) {
    const auto run = [&](Engine& engine) {
      Input input(engine, keyboard, View().mouse);
      code(input);
    };
    return Hear(run, steps);
  }

  std::vector<Key> KeysOf(const Steps& steps) {
    std::vector<Key> keys;
    WithInput(
        [&](Input& input) {
          for (;;) keys.push_back(input.WaitForKey());
        },
        steps);
    return keys;
  }
};

TEST_F(InputTest, ShiftGivesCodesOfOurOwn) {
  EXPECT_THAT(KeysOf({"key Shift+Left", "key Shift+Del", "key Shift+Backspace", "key Shift+Ins",
                      "key Shift+Pad0", "key Shift+Home", "key Left", "type 0"}),
              ElementsAre(kShiftLeft, kShiftDel, kShiftBackspace, kShiftIns, kShiftIns, Key::kHome,
                          Key::kLeft, platform::CharacterKey('0')));
}

TEST_F(InputTest, ButtonsGoThroughTheTable) {
  EXPECT_THAT(KeysOf({"click right", "click middle", "down LCtrl", "click left", "down LShift",
                      "click left"}),
              ElementsAre(Key::kEsc, Key::kNone, Key::kHome, Key::kF4));
}

TEST_F(InputTest, MotionAddsUpToArrows) {
  EXPECT_THAT(KeysOf({"mouse 2 1", "mouse 3 2", "mouse 5 4", "mouse 4 4", "mouse 3 4", "down LCtrl",
                      "mouse 3 1"}),
              ElementsAre(kShiftRight, kShiftDown, kShiftLeft, kCtrlMotionUp));
}

TEST_F(InputTest, MotionWhileItsKeysAreOffIsForgotten) {
  std::vector<Key> keys;
  const auto take = [&](Input& input) {
    input.Mouse().SetMotionKeys(false);
    keys.push_back(input.WaitForKey());
    input.Mouse().SetMotionKeys(true);
    keys.push_back(input.WaitForKey());
  };
  WithInput(take, {"mouse 20 1", "click left", "mouse 20 3"});
  EXPECT_THAT(keys, ElementsAre(Key::kEnter, kShiftDown));
}

TEST_F(InputTest, EachOfTheTwoPollsAnnouncesALockOnce) {
  KeysOf({"key NumLock"});
  const auto poll = [](Input& input) {
    input.WaitForKey();
    input.PollKey();
    input.PollKey();
    input.WaitForKey();
  };
  EXPECT_THAT(WithInput(poll, {"key CapsLock", "key A", "key NumLock", "key ScrollLock"}),
              ElementsAre("БОЛЬШИ+Е.", "БОЛЬШИ+Е.", "КУРСО+Р.", "СО СКРО+ЛЛИНГОМ."));
}

TEST_F(InputTest, QueuedKeysComeAfterTheUsersAndAWaitCanRunOut) {
  std::vector<std::optional<Key>> keys;
  const auto take = [&](Input& input) {
    input.QueueKey(Key::kF2);
    keyboard.WaitForInput();
    for (int i = 0; i < 4; ++i) keys.push_back(input.WaitForKeyUntil(View().clock.Now() + 100ms));
  };
  WithInput(take, {"key F1", "wait 150", "key F3"});
  EXPECT_THAT(keys, ElementsAre(Key::kF1, Key::kF2, std::nullopt, Key::kF3));
}

TEST_F(InputTest, ThePointerInvertsACellAndTakesTheMouseAlong) {
  std::vector<int> attributes;
  const auto point = [&](Input& input) {
    MouseCursor cursor(View().screen, input.Mouse());
    cursor.SetPointerMask(7);
    cursor.ToggleMouseCursor();
    attributes.push_back(View().screen.At({1, 1}).attribute);
    cursor.MoveMouseCursor({40, 10});
    attributes.push_back(View().screen.At({40, 10}).attribute);
    cursor.ToggleMouseCursor();
    attributes.push_back(View().screen.At({40, 10}).attribute);
    EXPECT_EQ(input.GetInput(), std::nullopt);
  };
  WithInput(point, {});
  EXPECT_THAT(attributes, ElementsAre(0x07, 0x70, 0x07));
}

}  // namespace
}  // namespace speech
