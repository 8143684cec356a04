/*
 * Each test runs the program with a line of switches, compares the text it prints, then looks at
 * the screen and at the keys that got through to see what the switches really changed. The steps
 * within a test share one machine, so each one starts from what the steps before it left
 * installed.
 */
#include "magnifier/tests/magnifier_fixture.h"

namespace magnifier {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

class StartTest : public MagnifierTest {
 protected:
  // Output is redirected to a file and read back from the disk. The exit code stays in `code` only
  // until the next call.
  std::string Answer(const std::string& switches) {
    code = Run("KALMIREN " + switches + ">OUT");
    return disk.Read("OUT");
  }

  int code = 0;
};

TEST_F(StartTest, ItInstallsOnceTakesNewSwitchesAndUnloads) {
  EXPECT_EQ(Answer("/U"), "Нельзя  снять  KALMIREN.  \n");
  // Wrong switches must not install the program: the plain screen, and the success of the next run
  // without switches, show it.
  EXPECT_EQ(Answer("/M:3 /X"), "Ошибка в  параметрах  KALMIREN:\nневерный параметр программы   \n");
  EXPECT_TRUE(ShowsPlainText());

  EXPECT_EQ(Answer(""),
            "KALMIREN установлен в память.        \nНажмите [Alt] [Ins] для вызова меню.   \n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Answer(""), "KALMIREN уже установлен!   \n");
  EXPECT_EQ(code, 1);

  Start("/ZR:30 -m:3");
  EXPECT_TRUE(ShowsFrom(3, {15, 0}, {{50, 80}, {0, 25}}));
  // The view must stand at 5, so a later /M does not win over an earlier one.
  Answer("/ZF /M:5 /M:9");
  EXPECT_TRUE(ShowsFrom(5, {15, 0}));

  EXPECT_EQ(Answer("/u"), "KALMIREN успешно выгружен из памяти.   \n");
  // Once the program is unloaded, its menu key must pass through to whoever reads the keyboard.
  Press({"key Alt+Ins"});
  EXPECT_TRUE(ShowsPlainText());
  EXPECT_THAT(received, ElementsAre(platform::Alt(platform::Key::kIns)));
}

TEST_F(StartTest, EachWrongSwitchHasItsMessage) {
  Start();
  const std::pair<const char*, const char*> cases[] = {
      {"/WX /B: /VM /vt /FS /C:15:7:0:0/R:7", "обработал параметры.   \n"},
      {"/S:123", "параметр программы   \n"},
      {"/WX:1", "параметр программы   \n"},
      {"/ZT:25", "разбиения  экрана\n"},
      {"/ZQ", "код увеличения\n"},
      {"/M3", "кратности     \n"},
      {"/WT:2", "окна       \n"},
      {"/R:0", "просмотра\n"},
      {"/F:E", "шрифта   \n"},
      {"/K KEYS", "файл клавиш \n"},
      {"/C:1:8:1:1", "цвета\n"},
      {"/M:2 /U", "KALMIREN.  \n"},
      {"/S:19", "скорости\n"},
      {"/VX", "видео-параметр\n"},
      {"/B:3", "поведения\n"},
  };
  for (const auto& [switches, ending] : cases)
    EXPECT_THAT(Answer(switches), EndsWith(ending)) << switches;
}

TEST_F(StartTest, ABadLineOfTheKeysFileIsNamedAndChangesNoKey) {
  Start();
  const std::pair<std::string, char> cases[] = {
      {"; note\n\nLarger = Numpad+ x", '3'},
      {"Larger = Alt Ctrl", '1'},
      {"Larger = Alt F1\r\n  \r\n", '2'},
      {"Larger = Alt F1\rLarger = Alt F1\nLarger = Alt F2", '3'},
      {"Larger = Alt F1\nView = Alt F1\nSmaller = Alt F2\nZoomOn = Alt F2\nZoomOff = Alt 0", '4'},
      {";" + std::string(127, 'x'), '2'},
  };
  for (const auto& [bytes, line] : cases) {
    disk.WriteBytes("KEYS", bytes);
    EXPECT_THAT(Answer("/KKEYS"), EndsWith(std::string("строка     ") + line + '\n')) << bytes;
  }
  // Several of the refused files begin with a good line for Alt+F1. The unchanged view shows that
  // a file with one bad line is dropped whole.
  Press({"key Alt+F1"});
  EXPECT_TRUE(ShowsFrom(2, {0, 0}));
}

TEST_F(StartTest, AKeysFileRebindsItsCommandsAndEndsTheSwitches) {
  // The byte 1Ah ends the text, so the junk after it is no error.
  disk.WriteBytes("KEYS.TXT", "larger = [Ctrl] [LShift] [L] ; so\nScrollDown\t=\tAlt 1\n\x1Ajunk");
  Start("/Kkeys.txt /M:8");
  // Alt+PadPlus, which the file does not name, reaches the reader as 4Eh, while Alt+Right still
  // scrolls. The view at 3 shows that /M:8 after the file name was not obeyed.
  Press({"key Ctrl+Shift+L", "key Alt+PadPlus", "key Alt+1", "key Alt+Right", "key Q"});
  EXPECT_TRUE(ShowsFrom(3, {1, 1}));
  EXPECT_THAT(received, ElementsAre(platform::ExtendedKey(0x4E), platform::CharacterKey('q')));
}

}  // namespace
}  // namespace magnifier
