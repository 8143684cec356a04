// The options of the lists and the dialogs, apart from the manager's own use of them.
#include "filemanager/dialogs/input_dialog.h"
#include "filemanager/dialogs/questions.h"
#include "filemanager/lists/continuous_reading.h"
#include "filemanager/tests/manager_test.h"

namespace filemanager {
namespace {

class ConsoleTest : public platform::testing::MachineTest {
 protected:
  // Runs the code on a machine of its own, with a console and without the manager. The
  // ConsoleOwner is a temporary that lives until the code returns, so the code must not keep the
  // Console. Results have to go into variables of the caller.
  void With(const std::function<void(const Console&)>& code, const Steps& items = {}) {
    Run([&](const platform::Services& machine) { code(ConsoleOwner(machine).Get()); },
        KeySteps(items));
  }

  // The keys go straight to the view and not through the keyboard. The buffer belongs to the
  // caller, so its cursor can be looked at after the view is gone.
  void Press(LineBuffer& lines, ListWindow window, const std::vector<Key>& keys) {
    With([&](const Console& console) {
      ListView view(console, lines, window);
      for (const Key key : keys) view.ListViewKeys(key);
    });
  }
};

TEST_F(ConsoleTest, PagesCanBeginAtMarkers) {
  using enum Key;
  const struct {
    std::vector<Key> keys;
    int line;
    Steps tones;
  } kCases[] = {
      {{kPgUp}, 1, {}},
      {{kPgDn}, 3, {}},
      {{kPgDn, kPgDn, kPgDn}, 5, {"500 150"}},
      {{Ctrl(kPgDn), kPgUp, kPgUp}, 3, {}},
      {{kPgDn, kPgUp}, 3, {"500 150"}},
  };
  ListWindow window = PlainWindow(5, 30, 4);
  window.PageByMarkers = true;
  for (const auto& [keys, line, tones] : kCases) {
    LineBuffer lines(ListMode::kText, {"a", "b", "#СТРАНИЦА=1"_cp, "c", " #СТРАНИЦА=2"_cp, "d"});
    Press(lines, window, keys);
    EXPECT_EQ(lines.CursorLine, line);
    EXPECT_EQ(Tones(), tones);
  }
}

// The keys visit the empty second line, go to the end and mark it. In an edited text the cursor
// ends at column 4, one past the three letters of "end", where typing can go on. The other modes
// leave it at column 1.
TEST_F(ConsoleTest, TheModeDecidesTheColoursTheSpeechAndWhereTheListEnds) {
  using enum ListMode;
  const struct {
    ListMode mode;
    int marked_colour, plain_colour;
    bool names_empty_line;
    int last_column;
  } kCases[] = {
      {kText, 0x24, 0x70, true, 1},        {kPlainChoice, 0x17, 0x70, false, 1},
      {kChoice, 0x17, 0x24, false, 1},     {kQuestion, 0x17, 0x70, false, 1},
      {kEditedText, 0x24, 0x70, false, 4}, {kPlainText, 0x24, 0x70, true, 1},
  };
  ListWindow window = PlainWindow(5, 30, 4);
  window.WholeLineSpeech = false;
  for (const auto& [mode, marked_colour, plain_colour, names_empty_line, last_column] : kCases) {
    SCOPED_TRACE(static_cast<int>(mode));
    LineBuffer lines(mode, {"a", "", "end"});
    Press(lines, window, {Key::kDown, Ctrl(Key::kPgDn), Key::kIns});
    EXPECT_EQ(View().screen.At({5, 12}).attribute, marked_colour);
    EXPECT_EQ(View().screen.At({20, 12}).attribute, plain_colour);
    EXPECT_EQ(testing::Value(Heard(), Says("пусто")), names_empty_line);
    EXPECT_EQ(lines.CursorColumn, last_column);
  }
}

// The text has two empty lines in a row. With kAfterAnotherEmptyLine the second one alone is a
// pause, of 250 ms, which leaves 500 of the 750 ms of kAll to the first. The times can be compared
// exactly because the clock belongs to the test machine, and the speech adds nothing to them.
TEST_F(ConsoleTest, EmptyLinesAreSilencesAsThePolicySays) {
  using namespace std::chrono_literals;
  using enum PausePolicy;
  constexpr auto kClosingTone = 200ms;
  for (const auto& policy :
       {std::pair{kAll, 750ms}, {kAfterAnotherEmptyLine, 250ms}, {kNone, 0ms}}) {
    LineBuffer lines(ListMode::kText, {"a", "", "", "b"});
    const platform::Instant start = View().clock.Now();
    With([&](const Console& c) { ReadContinuously(lines, c.voice, c.keys, policy.first); });
    EXPECT_EQ(View().clock.Now() - start, policy.second + kClosingTone);
  }
}

TEST_F(ConsoleTest, AMessageHasRowsAndIsRepeatedUntilAKey) {
  const auto show = [](const Console& console) { MessageWindow(console, "раз|два"_cp, 3); };
  With(show);
  EXPECT_THAT(Heard(), testing::SizeIs(3));

  With(
      [&](const Console& console) {
        // Enter ends this wait. Space then breaks in at the second utterance of the message, so
        // the third repetition is not heard.
        console.keys.WaitForKey({1, 1});
        show(console);
      },
      {"interrupt 2 Space", "Enter"});
  EXPECT_THAT(Heard(), testing::SizeIs(2));
}

TEST_F(ConsoleTest, BackspaceRefusesToAnswer) {
  // Starts as kYes, so a question that gave no answer would fail the test.
  Answer answer = Answer::kYes;
  With([&](const Console& console) { answer = AskQuestion(console, {}); }, {"Backspace"});
  EXPECT_EQ(answer, Answer::kRefusal);
}

TEST_F(ConsoleTest, AFieldTakesOnlyWhatItsRulesAllow) {
  // A rule gives the column of the first bad character, counted from 1, or nothing when the text
  // is accepted.
  const auto no_zero = [](std::string_view text) -> std::optional<int> {
    return base::Contains(text, '0') ? std::optional<int>(text.find('0') + 1) : std::nullopt;
  };
  const InputQuestion question{.rules = {base::CharSet::Range('0', '9'), no_zero}};
  std::string answer, history;
  // The letter is not a digit and is ignored, which leaves "102". The first Enter is refused
  // because of the zero at column 2, and the cursor is put there. Del therefore removes just that
  // zero, and the second Enter gives "12".
  With([&](const Console& console) { answer = InputDialog(console, question, history).text; },
       {"type 1я02", "Enter Del Enter"});
  EXPECT_EQ(answer, "12");
  EXPECT_THAT(Heard(),
              SaysInOrder({"символ игнорируется", "недопустимое слово курсор установлен"}));
}

// The 97 letters become 98 with "x" at the beginning and 99 with "y" at the end, and then "z" is
// refused. The text given back has a space after them, 100 characters in all. Three tones match
// the three keys that can do nothing: Right and Del at the end, and "z".
TEST_F(ConsoleTest, AWholeLineIsEditedFromEndToEndUpToItsLimit) {
  FieldLine line(std::string(97, 'a'));
  With([&](const Console& console) {
    LineEditor editor(line, console);
    editor.EditLineKey(platform::CharacterKey('x'));
    for (const Key key : {Key::kEnd, Key::kRight, Key::kDel}) editor.EditLineKey(key);
    for (const char c : "yz"_cp) editor.EditLineKey(platform::CharacterKey(c));
  });
  EXPECT_EQ(line.Text(), "x" + std::string(97, 'a') + "y ");
  EXPECT_THAT(Tones(), ElementsAre("900 50", "900 100", "700 100"));
}

}  // namespace
}  // namespace filemanager
