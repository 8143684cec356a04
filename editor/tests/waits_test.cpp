// What the editor does while it waits for the user: the timed copies of its texts.
#include <algorithm>

#include "editor/tests/editor_test.h"

namespace editor {
namespace {

class Waits : public EditorTest {
 protected:
  long CopyTones() { return std::ranges::count(Tones(), "80 100"); }
};

// The user walks away wherever he is, and the power goes: the script ends at the last wait.
TEST_F(Waits, EveryChangedTextGetsItsTimedCopyWhereverTheEditorWaits) {
  const struct {
    std::string where;
    Steps keys;
  } cases[] = {
      {"window 2", {"Alt+2", "wait 310000"}},
      {"the pocket", {"Alt+0", "wait 310000"}},
      {"slot 4 of window 2", {"Alt+4", "wait 310000"}},
      {"the menu", {"F10", "wait 310000"}},
      {"a dialog", {"F10 Enter", "wait 310000"}},
      {"a question unanswered", {"Alt+F9", "wait 620000"}},
      {"window 1", {"wait 310000"}},
  };
  for (const auto& [where, keys] : cases) {
    TestMachine machine;
    InstallEditor(machine);
    machine.Disk().Write("A.TXT", "старый текст\n");
    Steps steps = {"type ЯМ1Ж"};
    steps.insert(steps.end(), keys.begin(), keys.end());
    machine.Run("tarlem /F1=A.TXT /SS1", Script(steps));
    EXPECT_EQ(machine.Disk().Read("A.RAB"), "ЯМ1Жстарый текст \n") << where;
    EXPECT_THAT(machine.Disk().Read("C:\\TALK\\RAB.LST"), HasSubstr("A.RAB|")) << where;
    EXPECT_EQ(std::ranges::count(machine.Tones(), "80 100"), 1) << where;
  }
}

TEST_F(Waits, BothWindowsTextsAreCopiedWhicheverIsCurrent) {
  disk.Write("A.TXT", "раз\n");
  disk.Write("B.TXT", "два\n");
  Edit("/F1=A.TXT /F2=B.TXT", {"type ЯМ1Ж", "Alt+2", "type ЖМ2Я", "F10", "wait 310000"});
  EXPECT_EQ(disk.Read("A.RAB"), "ЯМ1Жраз \n");
  EXPECT_EQ(disk.Read("B.RAB"), "ЖМ2Ядва \n");
  EXPECT_EQ(CopyTones(), 2);
}

}  // namespace
}  // namespace editor
