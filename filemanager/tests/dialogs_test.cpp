// The input field and the yes/no question.
#include "filemanager/tests/manager_test.h"

namespace filemanager {
namespace {

class DialogsTest : public ManagerTest {
 protected:
  // The text that the command field gives after these steps.
  std::string Entered(Steps steps) {
    // Shift+F3 opens the command field. The steps are taken by value, so the caller's list is left
    // as it was.
    steps.insert(steps.begin(), "Shift+F3");
    steps.push_back("Enter");
    // A run that ended without a command gives an empty text, and no batch file is read.
    if (Start(steps) == kSwitchedOff) return "";
    const std::string batch = Batch();
    // Drops the first line, ECHO OFF, and the line ends around the rest: "ECHO OFF\nдва\n" gives
    // "два". Spaces are not trimmed, because the tests compare them too.
    return std::string(base::Trim(batch.substr(batch.find('\n')), "\n"));
  }
  // Throws away what is remembered between runs, the command history included. Before the first
  // run there may be no such file, hence the check.
  void Forget() {
    if (disk.Exists(kStatePath)) disk.Delete(kStatePath);
  }
};

// Ctrl+W shows the two modes. When inserting, it takes "два" out together with its space, and the
// typed letter gives "один ятри". When replacing, it puts three blanks in place of the word and
// the letter takes the first of them, so three spaces are left before "три".
TEST_F(DialogsTest, EditingStaysInsideTheFieldAndTypingCanGoOn) {
  const struct {
    std::string keys;
    std::string entered;  // From "один два три", when "я" is typed after the keys.
    std::string said;
  } kCases[] = {
      {"Backspace Left", "один два тяр", "и Эр"},
      {"Ctrl+Left Ctrl+Left Del", "один ява три", "три два Вэ"},
      {"Ctrl+Left Ctrl+Left Ctrl+W", "один ятри", "стёр слово два"},
      {"Ctrl+W", "один два трия", "курсор не указывает на слово"},
      {"Ctrl+Left Shift+Del", "один два я", "стёрто до конца"},
      {"Ctrl+Left Shift+Backspace", "ятри", "стёрто начало Тэ"},
      {"Shift+Backspace Backspace", "я", "символ игнорируется"},
      {"Ctrl+Left Ctrl+Right", "один два трия", "три три"},
      {"Ctrl+Left Ins", "один два яри", "замена"},
      {"Ctrl+Left Ctrl+Left Ins Ctrl+W", "один я   три", "стёр слово два"},
      {"Ctrl+Left Ins Backspace", "один дваятри", "замена ПР"},
      {"Ctrl+Y", "я", "поле очищено"},
      {"Ctrl+A", "один два трия", "символ игнорируется"},
      {"Home Del Shift+Del Shift+Backspace Ctrl+W", "один два три", "дво"},
      {"Home End", "один два трия", "три"},
      {"F5", "один два трия", "и один два три"},
  };
  for (const auto& [keys, entered, said] : kCases) {
    SCOPED_TRACE(keys);
    // The field opens with the latest answer already in it, so without this the text of one case
    // would run into the next.
    Forget();
    EXPECT_EQ(Entered({"type один два три", keys, "type я"}), entered);
    EXPECT_THAT(Heard(), Says(said));
  }
}

TEST_F(DialogsTest, HoldingDelLeavesAFieldThatStillTakesText) {
  Entered({"type аб"});
  // The field opens with the two letters of the earlier answer. Seven presses of Del are five more
  // than it needs, and these must do no harm to the empty field.
  EXPECT_EQ(Entered({"Del Del Del Del Del Del Del", "type я"}), "я");
  EXPECT_THAT(Tones(), testing::Contains("900 100"));
}

// The limit is 65 characters. The second run opens with the full line in the field, so the same
// text fits again only because Ctrl+Y clears it first.
TEST_F(DialogsTest, AFullLineRefusesMoreAndClearingGivesTheRoomBack) {
  const std::string full(65, 'x');
  EXPECT_EQ(Entered({"type " + full + "y"}), full);
  EXPECT_THAT(Heard(), Says("символ игнорируется"));
  EXPECT_EQ(Entered({"Ctrl+Y", "type " + full}), full);
}

// The latest answer is offered with the cursor before it, so typing "ещё " gives "ещё раз". Giving
// an old answer again moves it to the front of the history and does not store it twice. In the
// last run Down fetches "ещё раз", and the answer typed in its place takes that entry's place too,
// which leaves "два" and "раз".
TEST_F(DialogsTest, TheHistoryOffersEarlierAnswersNewestFirst) {
  Entered({"type раз"});
  EXPECT_EQ(Entered({"type ещё "}), "ещё раз");
  EXPECT_EQ(Entered({"Down Down"}), "раз");
  EXPECT_THAT(Heard(), Says("раз край да"));
  EXPECT_EQ(SavedState().CommandHistory, "|раз|ещё раз|"_cp);
  EXPECT_EQ(Entered({"Down Up Up"}), "раз");
  EXPECT_THAT(Heard(), Says("ещё раз раз край раз да"));
  Entered({"Down Ctrl+Y", "type два"});
  EXPECT_EQ(SavedState().CommandHistory, "|два|раз|"_cp);
}

TEST_F(DialogsTest, ThePromptIsSpokenThreeTimesAndTheFieldKeepsWaiting) {
  EXPECT_EQ(Entered({"wait 60000", "type я"}), "я");
  EXPECT_THAT(Heard(), testing::Contains(HasSubstr("ВВЕДИТЕ")).Times(3));
}

// Esc and Backspace end the question. The other keys leave it open, so their cases need an Esc at
// the end. The text of the question can be read with the arrow keys in the meantime.
TEST_F(DialogsTest, OnlyEnterAnswersYes) {
  Make({"НОТА"});
  const std::pair<std::string, std::string> kCases[] = {
      {"Esc", "удаление файла нота нет"},
      {"Backspace", "отказ"},
      {"Y Esc", "ошибка да это ввод"},
      {"Tab Esc", "вы уверены что хотите удалить файл нота"},
      {"Up Down PgUp Esc", "нота файл нота вы Вэ нет"},
  };
  for (const auto& [keys, said] : kCases) {
    Start({"F8", keys});
    EXPECT_THAT(Heard(), Says(said));
    EXPECT_TRUE(disk.Exists("НОТА")) << keys;
    EXPECT_EQ(CursorLine(), "НОТА");
  }
}

}  // namespace
}  // namespace filemanager
