#include <iomanip>
#include <sstream>

#include "base/code_page.h"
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
          for (;;) presses.push_back(machine.keyboard.WaitForKey());
        },
        steps);
    return presses;
  }

  std::string Codes(const Steps& steps) {
    std::ostringstream codes;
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
    return base::ToUtf8(text);
  }
};

TEST_F(KeyboardTest, KeysGiveTheirBiosEnhancedCodes) {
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
  for (const auto& [name, code] : cases)
    EXPECT_EQ(Codes({std::string("key ") + name}), code) << name;
}

TEST_F(KeyboardTest, LocksChangeLettersAndTheKeypadAndIgnoreAutoRepeat) {
  EXPECT_EQ(
      Codes({"down CapsLock", "down CapsLock", "up CapsLock", "key A", "key Shift+A", "key 1"}),
      "1E41"
      "1E61"
      "0231");
  EXPECT_EQ(Codes({"key NumLock", "key Pad7", "key Shift+Pad7", "key Home"}),
            "4737"
            "4700"
            "47E0");
}

TEST_F(KeyboardTest, AltWithTheKeypadTypesACode) {
  EXPECT_EQ(Codes({"down LAlt", "key Pad1", "key Pad6", "key Pad0", "up LAlt"}), "00A0");
}

TEST_F(KeyboardTest, CtrlShiftSwitchesAmongTheThreeLayoutsEachWithItsTone) {
  std::vector<std::string> tones;
  const auto tap = [&](const std::string& chord) {
    Presses({"key " + chord});
    tones.push_back(Tones().at(0));
  };
  tap("Shift+LCtrl");
  EXPECT_EQ(Typed("`1-=\\qh]s'./"), "ё1-='йръыэю/");
  EXPECT_EQ(Typed("`1234567890-=\\q/", "Shift+"), "Ё!\"N$%,.;()_+:Й?");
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
  EXPECT_EQ(Typed("q"), "q");
}

TEST_F(KeyboardTest, AKeyKeepsTheFlagsItWasPressedWith) {
  const std::vector<KeyPress> presses = Presses({"key Shift+Left", "type Я"});
  EXPECT_TRUE(presses.at(0).flags.Shift());
  EXPECT_EQ(presses.at(1), (KeyPress{U'Я'_cp, 0, {}}));
}

TEST_F(KeyboardTest, AWaitingProgramSeesALoneModifierGoDownAndUp) {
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
        machine.clock.Sleep(1s);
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
        machine.keyboard.WaitForInput();
        machine.keyboard.WaitForInput();
      },
      {"mouse 40 12", "click right"});
  EXPECT_EQ(View().mouse.Where(), (Position{40, 12}));
  EXPECT_EQ(View().mouse.TakePresses(), kRightButton);
  EXPECT_EQ(View().mouse.TakePresses(), 0);
}

}  // namespace
}  // namespace platform::testing
