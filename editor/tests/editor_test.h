// The fixture of the tests that meet the editor as its user does.
#pragma once

#include <string>
#include <string_view>

#include "editor/app/command_codes.h"
#include "platform/testing/machine_test.h"

namespace editor {

using platform::testing::Says;
using platform::testing::SaysInOrder;
using platform::testing::Steps;
using platform::testing::TestMachine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

void InstallEditor(TestMachine& machine);
// An item is a step of a script, or the names of keys between blanks: {"type да", "F9 F9"}.
Steps Script(const Steps& items);
// The keys that choose a command from the linear menu.
std::string Menu(CommandCode code);
std::string Times(int count, std::string_view text);

class EditorTest : public platform::testing::MachineTest {
 protected:
  EditorTest() { InstallEditor(*this); }

  // With its tones on the beeper, where they keep their pitch.
  int Edit(std::string_view switches, const Steps& items);
  // Opens A.TXT with this text.
  int EditText(std::string_view text, const Steps& items);
  // The same, and gives what F9 F9 then saves.
  std::string After(std::string_view text, Steps items);

  // Line and column, while the text is not scrolled.
  std::pair<int, int> Cursor();
};

}  // namespace editor
