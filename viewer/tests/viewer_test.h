// What the viewer's tests share: a machine with a small book, short scripts and a matcher.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/testing/machine_test.h"
#include "viewer/text/code_pages.h"

namespace viewer {

using platform::testing::Steps;
using platform::testing::TestMachine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

inline constexpr std::string_view kBook =
    "   Глава первая. Был у деда дом, и была кни-\n"
    "га о море. Он читал her house весь день!\n"
    "\n"
    "   Второй абзац; он короткий.\n"
    "   - Дом, - сказал дед.\n"
    "   Третий абзац: конец\n";

inline constexpr std::string_view kLeave = "Esc, Enter";
inline const std::string kEdgeTone = "2000 15";

// Steps joined by ", ", with "key" left out: "F7, type дом, Enter".
Steps Script(std::string_view steps);

// For Heard(): the phrases are said in this order, as the speech library pronounces them.
::testing::Matcher<const std::vector<std::string>&> Tells(const std::vector<std::string>& phrases);

// Installs the viewer and writes BOOK.TXT.
void Prepare(TestMachine& machine);
// Replaces the first line of RQ.INI that has the key of `line`, such as "Line= on".
void Set(TestMachine& machine, const std::string& line);

// A table of two people, with no displacements in its descriptors.
std::string PeopleTable();

// `utf8` as a code page that `table` translates stores it.
std::string StoredAs(std::string_view utf8, const CodeTable& table);

class ViewerTest : public platform::testing::MachineTest {
 protected:
  explicit ViewerTest(const platform::testing::TestMachineOptions& options = {})
      : MachineTest(options) {
    Prepare(*this);
  }

  using MachineTest::View;
  int View(const std::string& arguments, std::string_view steps) {
    return Run("MURAVEL " + arguments, Script(steps));
  }
  int Read(std::string_view steps) { return View("BOOK.TXT", steps); }
  void Set(const std::string& line) { viewer::Set(*this, line); }

  // "line:column", from the status line.
  std::string Place() const;
  // The text of the current line, from the screen.
  std::string TopLine() const;
  // Those since the signal with which the viewer starts.
  std::vector<std::string> CommandTones() const;
  std::vector<std::string> TemporaryFiles();
};

}  // namespace viewer
