/*
 * Drives the viewer on a test machine and reads back what a user would meet. A script goes in as
 * keys, and the screen rows, tones, speech and files that come out are there for a test to
 * compare. Phrases are expected as the speech engine pronounces them, so a separate machine, kept
 * between calls, speaks each of them first. Texts in other code pages are made by searching a
 * translation table backwards.
 */
#include "viewer/tests/viewer_test.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/record_fields.h"
#include "speech/engine.h"
#include "viewer/app/viewer.h"

namespace viewer {

Steps Script(std::string_view steps) {
  Steps script;
  if (steps.empty()) return script;
  for (const std::string& step : base::Split(base::ReplaceAll(steps, ", ", "\n"), '\n')) {
    // "F7, type дом" becomes "key F7" and "type дом": a step that begins with a small letter
    // passes as it is. No step may be empty, since its first character is read.
    script.push_back(step.front() >= 'a' ? step : "key " + step);
  }
  return script;
}

::testing::Matcher<const std::vector<std::string>&> Tells(const std::vector<std::string>& phrases) {
  static TestMachine speaker;
  std::vector<std::string> pronounced;
  for (const std::string& phrase : phrases) {
    speaker.Run([&](const platform::Services& machine) {
      speech::Engine(machine.speech, machine.keyboard, machine.sound, machine.clock,
                     speech::kViewerProfile)
          .SayMessage(base::FromUtf8(phrase));
    });
    pronounced.push_back(speaker.Heard().at(0));
  }
  return platform::testing::SaysInOrder(pronounced);
}

void Prepare(TestMachine& machine) {
  machine.Install("MURAVEL", Main);
  machine.Disk().Write("BOOK.TXT", kBook);
}

void Set(TestMachine& machine, const std::string& line) {
  std::string ini = machine.Disk().Read("C:\\TALK\\RQ.INI");
  // The line break before the key keeps it from being found at the end of a longer one. Without a
  // match, npos + 1 is 0.
  const std::size_t start = ini.find('\n' + line.substr(0, line.find('=') + 1)) + 1;
  ASSERT_NE(start, 0) << line;
  machine.Disk().Write("C:\\TALK\\RQ.INI", ini.replace(start, ini.find('\n', start) - start, line));
}

// Letters are sought from the top and signs from the bottom, since what lies beside them may take
// them as a near form.
std::string StoredAs(std::string_view utf8, const CodeTable& table) {
  std::string stored;
  for (const char ours : base::FromUtf8(utf8)) {
    const bool letter = base::IsLetter(ours);
    int code = letter ? 0xFF : 0x80;
    while (ours >= 0x80 && code >= 0x80 && code <= 0xFF && table[code] != ours) {
      code += letter ? -1 : 1;
    }
    EXPECT_TRUE(ours < 0x80 || (code >= 0x80 && code <= 0xFF)) << "no byte for " << int{ours};
    stored += ours < 0x80 ? ours : static_cast<char>(code);
  }
  return stored;
}

std::string PeopleTable() {
  base::RecordWriter table;
  table.Bytes("\x03\x65\x03\x0F");  // Changed on 15 March 2001.
  table.Number<std::uint32_t>(2);
  // The header and two field descriptors, of 32 bytes each, and the closing \r: 97.
  table.Number<std::uint16_t>(32 * 3 + 1);
  // A leading blank and the two field widths, 15 bytes a record.
  table.Number<std::uint16_t>(1 + 6 + 8);
  table.Zeros(20);
  for (const auto& [name, type, width] : {std::tuple{"ИМЯ"_cp, 'C', 6}, {"ДАТА"_cp, 'D', 8}}) {
    table.Bytes(base::PadRight(name, 11, '\0') + type);
    table.Zeros(4);
    table.Number<std::uint8_t>(width);
    table.Zeros(15);
  }
  table.Bytes("\r Анна  19800102 Борис 19751130\x1A"_cp);
  return table.Record();
}

std::string ViewerTest::Place() const { return base::SplitAtBlanks(Row(25)).at(1); }

std::string ViewerTest::TopLine() const {
  return std::string(base::TrimRight(base::ReplaceAll(Row(3), "║", "")));
}

std::vector<std::string> ViewerTest::CommandTones() const {
  std::vector<std::string> tones = Tones();
  // The signal must have sounded: find would otherwise return the end, and + 1 would step past it.
  tones.erase(tones.begin(), std::ranges::find(tones, "250 18") + 1);
  return tones;
}

std::vector<std::string> ViewerTest::TemporaryFiles() {
  std::vector<std::string> names = disk.List("C:\\TALK");
  std::erase_if(names, [](const std::string& name) {
    return !name.ends_with(".TMP") && name != "PAGE.TXT" && name != "RQ.SCR" && name != "RQ.DIC";
  });
  return names;
}

}  // namespace viewer
