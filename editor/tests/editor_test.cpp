/*
 * Turns short lists of keys into machine scripts and runs the editor on them, so that a test reads
 * as a user's session. Edit passes its items through Script; EditText first writes A.TXT, and
 * After adds the saving keys and reads the file back.
 */
#include "editor/tests/editor_test.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "editor/app/program.h"
#include "editor/files/menu_archive.h"

namespace editor {

void InstallEditor(TestMachine& machine) { machine.Install("tarlem", Main); }

Steps Script(const Steps& items) {
  Steps steps;
  for (const std::string& item : items) {
    // A small Latin letter in front marks a whole step, whose blanks stay; "F9 F9" becomes "key
    // F9" twice. front() needs an item that is not empty.
    if (item.front() >= 'a' && item.front() <= 'z') {
      steps.push_back(item);
    } else {
      for (const std::string& key : base::SplitAtBlanks(item)) steps.push_back("key " + key);
    }
  }
  return steps;
}

std::string Menu(CommandCode code) {
  static const std::vector<MenuItem> items =
      MenuArchive::OpenArchive(TestMachine().Disk().ReadBytes("C:\\TALK\\T.MEN"))->ReadPage(30);
  const auto item = std::ranges::find(items, code, &MenuItem::code);
  EXPECT_TRUE(item != items.end()) << "the menu lacks command " << code;
  // The place in the list counts the Downs: the third item gives "F10 Down Down Enter".
  return "F10 " + Times(static_cast<int>(item - items.begin()), "Down ") + "Enter";
}

std::string Times(int count, std::string_view text) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

int EditorTest::Edit(std::string_view switches, const Steps& items) {
  return Run("tarlem " + std::string(switches) + " /SS1", Script(items));
}

int EditorTest::EditText(std::string_view text, const Steps& items) {
  disk.Write("A.TXT", text);
  return Edit("/F1=A.TXT", items);
}

std::string EditorTest::After(std::string_view text, Steps items) {
  items.push_back("F9 F9");
  EditText(text, items);
  return disk.Read("D:\\A.TXT");
}

std::pair<int, int> EditorTest::Cursor() {
  const platform::Position cell = View().screen.Cursor();
  return {cell.row - 1, cell.column - 1};
}

}  // namespace editor
