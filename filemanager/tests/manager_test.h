// The fixture of the tests that meet one run of the manager as its user does.
#pragma once

#include <string>
#include <vector>

#include "base/code_page.h"
#include "filemanager/program.h"
#include "filemanager/state/manager_state.h"
#include "platform/testing/key_steps.h"
#include "platform/testing/machine_test.h"

namespace filemanager {

using platform::testing::KeySteps;
using platform::testing::kSwitchedOff;
using platform::testing::Says;
using platform::testing::SaysInOrder;
using platform::testing::Steps;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

inline constexpr char kStatePath[] = R"(C:\TALK\ZL_VANT.PRM)";
inline constexpr char kMarksPath[] = R"(C:\TALK\ZL_VANT.LST)";
inline constexpr char kUsedMarksPath[] = R"(C:\TALK\ZL_VANT.LS1)";
inline constexpr char kBatchPath[] = R"(C:\TALK\ZL_VANT.BAT)";

class ManagerTest : public platform::testing::MachineTest {
 protected:
  explicit ManagerTest(const platform::testing::TestMachineOptions& options = {})
      : MachineTest(options) {
    Install("ZL_VANT", Main);
  }

  // Files that hold their own names; a name that ends in "\" is a directory.
  void Make(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      name.ends_with('\\') ? disk.MakeDirectory(name) : disk.Write(name, name);
    }
  }
  // F0000001.TXT and so on.
  void MakeNumbered(int count, const std::string& directory = "") {
    for (int number = 1; number <= count; ++number) {
      disk.Write(directory + "F" + base::PadLeft(std::to_string(number), 7, '0') + ".TXT", "");
    }
  }

  int Start(const Steps& items = {}) {
    return Run("ZL_VANT", [this, steps = KeySteps(items), next = std::size_t{0}]() mutable {
      cursor_line_ = LineUnderPointer();
      return next < steps.size() ? std::optional(steps[next++]) : std::nullopt;
    });
  }
  // A first start in D:\.
  int StartAfresh(const Steps& items) {
    for (const char* path : {kStatePath, kMarksPath, kBatchPath}) {
      if (disk.Exists(path)) disk.Delete(path);
    }
    EXPECT_FALSE(Failed(View().files.ChangeDirectory("D:\\")));
    return Start(items);
  }

  ManagerState SavedState() { return DecodeState(disk.ReadBytes(kStatePath)).value(); }
  std::string Batch() { return disk.Read(kBatchPath); }
  // The lines below the heading.
  std::string Marks(const char* path = kMarksPath) {
    const std::string text = disk.Read(path);
    return text.substr(text.find('\n') + 1);
  }

  // Of the list in which the manager last waited for a key.
  const std::string& CursorLine() const { return cursor_line_; }

 private:
  std::string LineUnderPointer() {
    const platform::Screen& screen = View().screen;
    platform::Position at = View().mouse.Where();
    const auto in_frame = [&] { return !base::Contains("│║"_cp, screen.At(at).character); };
    while (in_frame() && at.column > 0) --at.column;
    std::string text;
    for (++at.column; in_frame() && IsOnScreen(at); ++at.column) text += screen.At(at).character;
    return base::ToUtf8(base::TrimRight(text));
  }

  std::string cursor_line_;
};

}  // namespace filemanager
