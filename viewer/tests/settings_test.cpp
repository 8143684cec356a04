// The settings files, and the dialogs that change them.
#include "platform/testing/ordeals.h"
#include "viewer/settings/cfg_file.h"
#include "viewer/settings/ini_file.h"
#include "viewer/tests/viewer_test.h"

namespace viewer {
namespace {

using SettingsTest = ViewerTest;
using enum Error;

// The ini holds the named settings as text; the cfg is a binary image of fixed size that holds the
// alarms, among other things.
constexpr std::string_view kIni = "C:\\TALK\\RQ.INI";
constexpr std::string_view kCfg = "C:\\TALK\\RQ.CFG";

TEST(IniFile, TakesWhatIsValidAndReportsEachBadLine) {
  const struct {
    std::string text, written;
    std::vector<Error> errors;
  } cases[] = {
      {"; note\n[general]\n  tab = Off \n", "Tab= off", {}},
      {"[GENERAL]\nTabs=off\nTab=yes\nTab=on ; no\nWhat=on\n",
       "Tab= off",
       {kIniGeneral, kIniGeneral, kIniGeneral}},
      {"[GENERAL]\nJump=-5,20\n", "Jump= 0,20", {}},
      {"[GENERAL]\nJump=7,x\n", "Jump= 7,500", {kIniGeneral}},
      {"[GENERAL]\nTemp_Directory=c:\\temp\nTemp_Directory=C:\\NONE\n",
       "Temp_Directory= C:\\TEMP\\",
       {kIniGeneral}},
      {"[GENERAL]\nChFrag_File=C:\\TEMP\n", "ChFrag_File= ", {kIniGeneral}},
      {"[SINTEZIZER]\nTemp=272\nTemp=151\nDictor=4\n", "Temp= 16", {kIniSpeech, kIniSpeech}},
      {"[READING]\nAOS=3-40\nAOS=10-5\n", "AOS= 3-40", {kIniReading}},
      {"[OUTLOOK]\nCode=koi8\n", "Code= KOI8", {}},
      {"[COLORS]\nText=YELLOW - black\nText=red-pink\n", "Text= yellow-black", {kIniColours}},
      {"[INTERFACE]\nCode=off\n[GENERAL]\nTab=off\n[SOUND]\nx\n",
       "Code= off",
       {kIniStrayLine, kIniSound}},
      {"stray\nlast\n", "Tab= on", {kIniStrayLine}},
  };
  // The only path that exists is C:\TEMP, and only as a directory. So C:\NONE is refused, and so
  // is C:\TEMP where a file is wanted, while c:\temp passes because it is put in capitals before
  // the question.
  const PathTest exists = [](std::string_view path, PathKind kind) {
    return path == "C:\\TEMP" && kind == PathKind::kDirectory;
  };
  // A bad line leaves the value taken before it. Temp=272 is kept as a byte, 272 - 256 = 16, and
  // 151 is then refused as above 150, so 16 is written. In "Jump=7,x" the good half is still taken
  // and the other stays at 500.
  for (const auto& [text, written, errors] : cases) {
    ViewerSettings settings;
    EXPECT_EQ(ParseIni(text, settings, exists), errors) << text;
    // The line feed in front makes the match start at the beginning of a line, so the tail of a
    // longer key cannot pass for the one expected.
    EXPECT_THAT(FormatIni(settings), HasSubstr('\n' + written + "\r\n")) << text;
  }
}

TEST(CfgFile, TrustsNoLength) {
  ViewerSettings settings;
  EXPECT_FALSE(ParseCfg(std::string(kCfgSize - 1, '\xFF'), settings));
  // Each length byte in this image claims 255 characters, yet a time must be cut to the 5 that its
  // field holds.
  EXPECT_TRUE(ParseCfg(std::string(kCfgSize, '\xFF'), settings));
  EXPECT_EQ(settings.Alarms[9].AlarmTime.size(), 5);
  EXPECT_EQ(FormatCfg(settings).size(), kCfgSize);
}

TEST_F(SettingsTest, MissingFilesAreReportedAndThenWrittenAsTheShippedOnes) {
  // Both are read before they are deleted, to have something to compare the rewritten files with.
  const std::string shipped_ini = disk.Read(kIni);
  const std::string shipped_cfg = disk.ReadBytes(kCfg);
  disk.Delete(kIni);
  disk.Delete(kCfg);
  View("", "F1, Enter, X, Esc");
  EXPECT_THAT(Heard(), Tells({"открыть файл конфигурации", "ненайден файл", "файл инициализации",
                              "Нажмите энтер"}));
  EXPECT_EQ(disk.ReadBytes(kCfg), shipped_cfg);
  // The rewritten ini has two directory lines that the shipped one lacks. With these taken out,
  // the rest must be the same.
  std::string ini = base::ReplaceAll(disk.Read(kIni), "Temp_Directory= C:\\TALK\\\n", "");
  EXPECT_EQ(base::ReplaceAll(ini, "VoiceDirectory= C:\\TALK\n", ""), shipped_ini);
}

TEST_F(SettingsTest, ARootIsADirectory) {
  disk.Write(kIni, "[GENERAL]\nTemp_Directory= D:\\\n[SINTEZIZER]\nVoiceDirectory= C:\\\n");
  // The second start reads what the first one wrote, so a backslash added to a root that has one
  // already would show.
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(View("", ""), 0);
    EXPECT_THAT(disk.Read(kIni), HasSubstr("Temp_Directory= D:\\\n"));
  }
}

TEST_F(SettingsTest, DialogsStoreOnEnterAndNotOnEsc) {
  const struct {
    std::string keys;
    std::vector<std::string> lines;
  } cases[] = {
      {"1, Enter, Enter, End, Up, Space", {"InvokedMemory= Disk"}},
      {"1, Enter, 2, Enter, Down, Down, Space, Tab, Down, Space, Tab, Ctrl+Y, type D:, Tab, "
       "Ctrl+Y, "
       "type 5, Enter, type ,-9",
       {"Tab= off", "Local= Interval", "Temp_Directory= D:\\", "Jump= 5,0"}},
      {"2, Enter, Up, Space, F1, Esc, Down, Space", {"Cursor= on", "Clock= off"}},
      {"3, Enter, Space", {"Global= on"}},
      {"4, Enter, Tab, Down, Space, Tab, Left, Left", {"Dictor= 1", "Temp= 149"}},
      {"5, Enter, Up, Space, Tab, type 0, Tab, type 3, Down, type 9",
       {"Capital= on", "Empty_Delay= 50", "AOS= 3-9"}},
      {"6, Enter, Down, Space", {"EmptyBell= on"}},
      {"7, Enter, Space, Shift+Tab, Ctrl+Y, type 251, Enter, Backspace, type 0",
       {"Indent_Control= off", "Word97_StLen= 250"}},
      {"8, Enter, Down, Space, Tab, type BOOK, Enter, type .TXT, Tab, Space",
       {"Code= Windows", "User_Decode= BOOK.TXT", "Q_Printable= on"}},
  };
  // One start and exit has the viewer write the ini in its own form. Without it, the comparison
  // after Esc could fail on layout alone.
  View("", "");
  const std::string defaults = disk.Read(kIni);
  // Each case runs twice from the same defaults, first left with Esc, which must change nothing,
  // then with Enter. The typed values try the limits too: 251 is refused for Word97_StLen, then
  // Backspace and 0 turn it into 250, and a 0 typed after the 5 of Empty_Delay makes 50.
  for (const auto& [keys, lines] : cases) {
    disk.Write(kIni, defaults);
    EXPECT_EQ(Read("F10, 7, Enter, " + keys + ", Esc, Esc, Enter"), 0) << keys;
    EXPECT_EQ(disk.Read(kIni), defaults) << keys;
    EXPECT_EQ(Read("F10, 7, Enter, " + keys + ", Enter, Esc, Enter"), 0) << keys;
    for (const std::string& line : lines)
      EXPECT_THAT(disk.Read(kIni), HasSubstr('\n' + line + '\n'));
  }
}

TEST_F(SettingsTest, TheVoiceAndTheTempoReachTheDriver) {
  Set("Dictor= 2");
  Set("Temp= 30");
  // End in the tempo field sends 150 to the driver at once, so the change is heard while choosing.
  // Esc has to send the stored 30 again, or the driver would keep a tempo that the settings do not
  // hold.
  Read("F10, 7, Enter, 4, Enter, Shift+Tab, Shift+Tab, End, Esc");
  std::vector<std::string> changes = Transcript();
  std::erase_if(changes, [](const std::string& line) {
    return line.starts_with("say") || line.starts_with("tone");
  });
  EXPECT_THAT(changes, ElementsAre("voice 2", "tempo 30", "tempo 150", "tempo 30"));
}

TEST_F(SettingsTest, ADialogShowsItsValuesBeforeTheirFieldsAreReached) {
  // Each text belongs to a field that the keys do not enter, so it is on the screen only if the
  // dialog draws its values when it opens.
  for (const auto& [keys, shown] : {std::pair{"1, Enter, 2, Enter", "   C:\\TALK\\   "},
                                    {"4, Enter", "║ C:\\TALK   "},
                                    {"5, Enter", "пауза пустых: 5 "},
                                    {"7, Enter", "Word 97  - 72 "}}) {
    Read(std::string("F10, 7, Enter, ") + keys);
    EXPECT_THAT(ScreenText(), HasSubstr(shown));
  }
}

TEST_F(SettingsTest, EveryTempoStepSoundsEvenWhenTheNextKeyWaits) {
  // A waiting key cuts speech short, but the tone of each step must still sound: three Rights,
  // three rising tones.
  Read(
      "F10, 7, Enter, 4, Enter, Shift+Tab, interrupt 1 Right, interrupt 1 Right, Shift+Tab, Right");
  EXPECT_THAT(CommandTones(), ElementsAre("60 100", "90 100", "120 100"));
}

TEST(SettingsOrdeal, BothFilesStayWholeAndAFailureIsHeard) {
  platform::testing::FailEachFileOperation({
      .prepare = Prepare,
      .act = [](TestMachine& machine) { machine.Run("MURAVEL /disk", Script("Enter")); },
      .check =
          [](TestMachine& machine, const platform::testing::FileFault& fault) {
            // Whatever operation failed, each file must be complete: the cfg at its full size, and
            // the ini down to its last line, which a write cut short would lack.
            EXPECT_EQ(machine.Disk().ReadBytes(kCfg).size(), kCfgSize);
            EXPECT_THAT(machine.Disk().Read(kIni),
                        ::testing::EndsWith("Menu.Title= black-light_gray\n"));
            const std::string& path = fault.operation.path;
            // A killed run can say nothing more, and a fault in some other file need not be
            // reported with these words.
            if (!fault.killed && (path == kCfg || path == kIni)) {
              EXPECT_THAT(machine.Heard(), Tells({"Не могу"}));
            }
          },
  });
}

}  // namespace
}  // namespace viewer
