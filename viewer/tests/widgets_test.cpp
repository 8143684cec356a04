// The widgets and the file dialog by themselves, with the options that the commands do not show.
#include "viewer/dialogs/file_dialog.h"
#include "viewer/tests/viewer_test.h"
#include "viewer/ui/boxes.h"
#include "viewer/ui/choice_groups.h"
#include "viewer/ui/list_box.h"
#include "viewer/ui/menu_line.h"
#include "viewer/ui/view_line.h"

namespace viewer {
namespace {

class WidgetsTest : public ViewerTest {
 protected:
  // Runs `use` as the program of the test machine, with the steps as its input. The objects are
  // built in the order in which they need one another, and the kit is valid only until `use`
  // returns.
  void With(std::string_view steps, const std::function<void(const WidgetKit&)>& use) {
    Run(
        [&](const platform::Services& machine) {
          const ViewerSettings settings;
          Display display(machine.screen, machine.clock, settings);
          Input input(machine.keyboard, machine.mouse, machine.clock, display, settings);
          Sounds sounds(machine.sound, machine.clock, settings);
          Voice voice(machine, sounds, settings);
          const Ui ui{display, input, voice, sounds};
          HelpViewer help(ui);
          use({ui, help, settings.CycleObj});
        },
        Script(steps));
  }

  // Nothing while the dialog is still open.
  std::optional<std::vector<std::string>> Chosen(std::string_view pattern, bool may_leave,
                                                 std::string_view steps) {
    // Stays without a value unless ChooseFile returns, which tells a dialog still waiting for keys
    // from one that ended with an empty list of paths.
    std::optional<std::vector<std::string>> paths;
    With(steps, [&](const WidgetKit& kit) {
      paths = FileDialog(kit, View().files).ChooseFile(pattern, may_leave).paths;
    });
    return paths;
  }
};

TEST_F(WidgetsTest, AListHasHintsMarkedItemsAndArrowsThatEndIt) {
  std::vector<std::pair<Key, int>> endings;
  With("Down, Space, Enter", [&](const WidgetKit& kit) {
    ListBox list(kit, {"раз"_cp, "\1два"_cp});
    list.SetHints({"один"_cp, "пара"_cp}, {0, 25});
    // The list keeps its place between runs. Down moves to item 1 and ends the first run there;
    // the second starts on it and ends with kMarkedItemKey, as the \1 marks that item.
    for (int run = 0; run < 2; ++run) {
      const Key key = list.Run({{}, {Key::kDown, ListBox::kMarkedItemKey}}).key;
      endings.emplace_back(key, list.Current());
    }
  });
  EXPECT_THAT(endings,
              ElementsAre(std::pair(Key::kDown, 1), std::pair(ListBox::kMarkedItemKey, 1)));
  EXPECT_THAT(Heard(), ::testing::AllOf(Tells({"раз", "два", "пара"}), ::testing::SizeIs(3)));
  EXPECT_THAT(ScreenText(), HasSubstr("║два ║"));
  EXPECT_EQ(Row(25), std::string(37, ' ') + "пара");
}

TEST_F(WidgetsTest, SpaceTogglesABoxBeforeItEndsTheRun) {
  bool value = false;
  With("Space", [&](const WidgetKit& kit) {
    CheckGroup group(kit, {kWholeScreen, 1, 1}, {{"да"_cp, value}});
    // Space is an ending key here as well as the one that toggles. Were the run to end first,
    // Store would leave `value` false.
    group.Run({{}, {Key::kSpace}});
    group.Store();
  });
  EXPECT_TRUE(value);
}

TEST_F(WidgetsTest, AMenuLineThatDoesNotWrapStopsAtItsEnds) {
  int current = 0;
  With("Left, Right, Right, Enter", [&](const WidgetKit& kit) {
    // From item 0, Left stays, the first Right moves to 1 and the second stays there.
    MenuLine(kit, {"a", "b"}, false).Run(current, {});
  });
  EXPECT_EQ(current, 1);
}

TEST_F(WidgetsTest, ButtonsStandInTheirBoxAndMayBeSpokenFirst) {
  With("", [](const WidgetKit& kit) {
    // The second button, index 1, is current, and true has it spoken before the question.
    ButtonBar(kit, base::PadRight("вопрос"_cp, 28), {"  Да  "_cp, "  Нет  "_cp}, {1, true});
  });
  EXPECT_THAT(Heard(), Tells({"Нет", "вопрос"}));
  EXPECT_THAT(Row(14), HasSubstr("║      Да   ▄   ►  Нет  ◄▄"));
}

TEST_F(WidgetsTest, ALineWiderThanItsFieldScrolls) {
  With("End, Left, Right, Right", [](const WidgetKit& kit) {
    ViewLine(kit, {1, 1}, 4).Run("раз два"_cp, {});
  });
  EXPECT_EQ(Row(1), " два");
  EXPECT_THAT(Tones(), ElementsAre(kEdgeTone, kEdgeTone));
}

TEST_F(WidgetsTest, AConfinedFileDialogCannotBeLeftAndTakesALoneFile) {
  for (const char* path : {"SUB\\A.TXT", "SUB\\IN\\B.TXT"}) disk.Write(path, "x\n");
  using ::testing::Optional;
  EXPECT_THAT(Chosen("SUB\\*.*", false, "Ctrl+PgUp, Ctrl+\\, Alt+3, Enter, Enter, Down, Enter"),
              Optional(ElementsAre("D:\\SUB\\A.TXT")));
  EXPECT_THAT(Chosen("SUB\\IN\\*.*", false, ""), Optional(ElementsAre("D:\\SUB\\IN\\B.TXT")));
  // Where the dialog may be left, the same lone file is not taken at once: it stays open for keys.
  EXPECT_EQ(Chosen("SUB\\IN\\*.*", true, ""), std::nullopt);
}

TEST_F(WidgetsTest, ADriveWithNothingToListEndsTheFileDialog) {
  // The result is an empty list and not nullopt, so the dialog has ended by itself.
  EXPECT_THAT(Chosen("C:\\*.NON", true, "Alt+4"), ::testing::Optional(IsEmpty()));
}

}  // namespace
}  // namespace viewer
