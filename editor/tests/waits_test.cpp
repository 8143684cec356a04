// What the editor does while it waits for the user, and with what he types before it asks: the
// timed copies of its texts, and the keys of a fast typist.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/tests/editor_test.h"

namespace editor {
namespace {

class Waits : public EditorTest {};

// A step that presses a key at a moment of the clock, counted from the start of the run, whatever
// the editor is doing then.
std::string At(int milliseconds, std::string_view step) {
  return "at " + std::to_string(milliseconds) + " " + std::string(step);
}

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

// Reading on takes time only in a script whose keys come by the clock. The copy's tone comes before
// the one that ends the reading.
TEST_F(Waits, AChangedTextIsCopiedWhileItIsReadOnForLong) {
  std::string text;
  for (int line = 1; line <= 400; ++line) {
    text += "строка длинного текста " + std::to_string(line) + "\n";
  }
  disk.Write("A.TXT", text);
  Edit("/F1=A.TXT", {"type ЯМ1Ж", "Alt+F5", At(400000, "key Esc")});
  EXPECT_THAT(disk.Read("A.RAB"), StartsWith("ЯМ1Жстрока"));
  const std::vector<std::string> tones = Tones();
  EXPECT_LT(std::ranges::find(tones, "80 100"), std::ranges::find(tones, "1000 150"));
}

TEST_F(Waits, BothWindowsTextsAreCopiedWhicheverIsCurrent) {
  disk.Write("A.TXT", "раз\n");
  disk.Write("B.TXT", "два\n");
  Edit("/F1=A.TXT /F2=B.TXT", {"type ЯМ1Ж", "Alt+2", "type ЖМ2Я", "F10", "wait 310000"});
  EXPECT_EQ(disk.Read("A.RAB"), "ЯМ1Жраз \n");
  EXPECT_EQ(disk.Read("B.RAB"), "ЖМ2Ядва \n");
  EXPECT_EQ(std::ranges::count(Tones(), "80 100"), 2);
}

// Long enough for every opening below to have been spoken.
constexpr int kLater = 15000;

// A touch typist starts a new text and types on while the editor tells him about it, or shows it
// without a voice.
TEST_F(Waits, NothingTypedWhileANewTextOpensIsLost) {
  for (const bool speech : {true, false}) {
    for (const int start : {0, 300, 1000, 2000, 3500}) {
      TestMachine machine({.speech = speech});
      InstallEditor(machine);
      machine.Run("tarlem /F1=NEW.TXT /SS1", Script({At(start, "every 250 type abcdefgh"),
                                                     "wait " + std::to_string(kLater), "F9 F9"}));
      EXPECT_THAT(machine.Disk().Read("NEW.TXT"), StartsWith("abcdefgh \n")) << start;
      if (speech) {
        EXPECT_THAT(machine.Heard(), SaysInOrder({"эй", "би", "си", "ди", "и", "эф", "джи", "эйч"}))
            << start;
      }
    }
  }
}

// F9 F9 saves, and what is typed after it, while "Файл сохранен" opens and is spoken, or after
// Alt+2 while "О 2" and the window's title are, goes into the text.
TEST_F(Waits, NothingTypedAfterACommandIsLostWhileItsMessageOrTitleIsSpoken) {
  const struct {
    std::string command;
    int second_key;  // After the first; 0 for none.
    std::string file;
  } commands[] = {{"key F9", 500, "A.TXT"}, {"key Alt+2", 0, "B.TXT"}};
  for (const auto& [command, second_key, file] : commands) {
    for (const int after : {0, 20, 100, 300, 700, 1200}) {
      TestMachine machine;
      InstallEditor(machine);
      machine.Disk().Write("A.TXT", "раз\n");
      machine.Disk().Write("B.TXT", "два\n");
      Steps steps = {At(3000, command)};
      if (second_key) steps.push_back(At(3000 + second_key, command));
      const int last_command = 3000 + second_key;
      steps.push_back(At(last_command + after, "type q"));
      steps.push_back(At(kLater, "key F9"));
      steps.push_back(At(kLater + 1000, "key F9"));
      machine.Run("tarlem /F1=A.TXT /F2=B.TXT /SS1", Script(steps));
      EXPECT_THAT(machine.Disk().Read(file), StartsWith("q")) << command << " " << after;
    }
  }
}

// A question hears its own title out first: Enter typed before that answers nothing.
TEST_F(Waits, AQuestionTakesNoKeyTypedBeforeItsTitleWasHeard) {
  for (const auto& [enter_after, saved] : {std::pair{0, false}, {50, false}, {4000, true}}) {
    TestMachine machine;
    InstallEditor(machine);
    machine.Disk().Write("A.TXT", "раз\n");
    machine.Run("tarlem /F1=A.TXT /SS1", Script({At(2000, "type я"), At(3000, "key Alt+X"),
                                                 At(3000 + enter_after, "key Enter")}));
    EXPECT_EQ(machine.Disk().Read("A.TXT") == "яраз \n", saved) << enter_after;
  }
}

}  // namespace
}  // namespace editor
