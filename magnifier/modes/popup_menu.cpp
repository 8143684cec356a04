/*
 * Builds the menus from constant tables and runs them until the user picks a command or leaves.
 * Each open menu is one call of PopupMenu::Run with its own box, and a submenu is a nested call.
 * The menu changes no settings itself: it reads them to set the check marks, and hands the chosen
 * command back through all levels to the caller.
 */
#include "magnifier/modes/popup_menu.h"

#include <span>

#include "base/code_page.h"

namespace magnifier {
namespace {

struct MenuRecord;

// With a submenu set, Enter opens that and the command is not used.
struct MenuLine {
  std::string_view text;  // Behind the place of the check mark.
  Command command;
  const MenuRecord* submenu = nullptr;
};

// Only refers to its lines, so they must outlive it, as the constant tables here do.
struct MenuRecord {
  std::string_view title;
  std::span<const MenuLine> lines;
};

constexpr MenuLine kZoomLines[] = {
    {" ПОЛН"_cp, {Action::kSplit, SplitMode::kWhole}},
    {" ПРАВ"_cp, {Action::kSplit, SplitMode::kRight}},
    {" ЛЕВ"_cp, {Action::kSplit, SplitMode::kLeft}},
    {" ВЕР"_cp, {Action::kSplit, SplitMode::kTop}},
    {" НИЗ"_cp, {Action::kSplit, SplitMode::kBottom}},
    {" ВЫК"_cp, Action::kZoomOff},
};

// Keep these in step with kLeastFactor and kGreatestFactor, since Layout refuses a factor outside
// them.
constexpr MenuLine kFactorLines[] = {
    {" 2x", {Action::kFactor, 2}}, {" 3x", {Action::kFactor, 3}}, {" 4x", {Action::kFactor, 4}},
    {" 5x", {Action::kFactor, 5}}, {" 6x", {Action::kFactor, 6}}, {" 7x", {Action::kFactor, 7}},
    {" 8x", {Action::kFactor, 8}},
};

constexpr MenuLine kWindowLines[] = {
    {" ДВИЖЕН"_cp, Action::kMoveMode},
    {" ПРОС"_cp, Action::kViewMode},
    {" СЛЕЖ"_cp, Action::kTracking},
    {" ЦЕНТР"_cp, Action::kCentering},
};

// The first two lines start a review; the others only set its speed, and the menu closes after
// either.
constexpr MenuLine kReviewLines[] = {
    {" ЭКРАН"_cp, Action::kScreenReview},      {" СТРК"_cp, Action::kLineReview},
    {" О-МЕДЛ"_cp, {Action::kReviewSpeed, 1}}, {" МЕДЛ"_cp, {Action::kReviewSpeed, 2}},
    {" С-МЕДЛ"_cp, {Action::kReviewSpeed, 3}}, {" СРЕДНЕ"_cp, {Action::kReviewSpeed, 4}},
    {" С-БЫСТ"_cp, {Action::kReviewSpeed, 5}}, {" БЫСТ"_cp, {Action::kReviewSpeed, 6}},
    {" О-БЫСТ"_cp, {Action::kReviewSpeed, 7}},
};

constexpr MenuLine kFontLines[] = {
    {" EGA", {Action::kFont, FontStyle::kEga}},
    {" ТОНК"_cp, {Action::kFont, FontStyle::kThin}},
    {" УЗКИЙ"_cp, {Action::kFont, FontStyle::kNarrow}},
    {" ГЛАДК"_cp, {Action::kFont, FontStyle::kSmooth}},
};

constexpr MenuRecord kZoomMenu = {"УВЕЛ"_cp, kZoomLines};
constexpr MenuRecord kFactorMenu = {"КРАТН"_cp, kFactorLines};
constexpr MenuRecord kWindowMenu = {"ОКНО"_cp, kWindowLines};
constexpr MenuRecord kReviewMenu = {"ПРОСМ"_cp, kReviewLines};
constexpr MenuRecord kFontMenu = {"ШРИФ"_cp, kFontLines};

constexpr MenuLine Opens(const MenuRecord& submenu) { return {submenu.title, {}, &submenu}; }

// The last line yields a real command that does nothing. It therefore closes the menu as a choice
// does, while Esc yields no command.
constexpr MenuLine kMainLines[] = {
    Opens(kZoomMenu),   Opens(kFactorMenu), Opens(kWindowMenu),
    Opens(kReviewMenu), Opens(kFontMenu),   {"ВЫХ"_cp, Action::kNothing},
};
constexpr MenuRecord kMainMenu = {"KALMIREN", kMainLines};

// The box scrolls no further than it must to show the line.
void Select(MenuBox& box, int line) {
  const int count = static_cast<int>(box.lines.size());
  // Wraps at both ends: of 6 lines, -1 becomes 5 and 6 becomes 0. Adding the count first keeps the
  // remainder from going negative.
  box.selected = (line + count) % count;
  const int nearest = std::clamp(box.selected, box.visible.from, box.visible.to - 1);
  box.visible = box.visible.Moved(box.selected - nearest, count);
}

class PopupMenu {
 public:
  PopupMenu(const Settings& settings, const Layout& layout, Dialogue& dialogue)
      : settings_(settings), layout_(layout), dialogue_(dialogue) {}

  std::optional<Command> Run(const MenuRecord& menu);

 private:
  MenuBox BoxOf(const MenuRecord& menu) const;
  bool IsChecked(Command command) const;

  const Settings& settings_;
  const Layout& layout_;
  Dialogue& dialogue_;
};

std::optional<Command> PopupMenu::Run(const MenuRecord& menu) {
  MenuBox box = BoxOf(menu);
  for (;;) {
    // Fetched anew in each round, because the selection may have moved.
    const MenuLine& line = menu.lines[box.selected];
    switch (dialogue_.ShowAndWaitKey(box)) {
      case Scan::kEsc: return std::nullopt;
      case Scan::kEnter:
        // Esc in a submenu gives nothing, so the loop goes on and shows this menu again with its
        // selection kept. A plain line always gives a command and so ends all levels.
        if (const auto chosen = line.submenu ? Run(*line.submenu) : line.command) return chosen;
        break;
      case Scan::kSpace:
      case Scan::kDown: Select(box, box.selected + 1); break;
      case Scan::kUp: Select(box, box.selected - 1); break;
      default: dialogue_.Click();
    }
  }
}

MenuBox PopupMenu::BoxOf(const MenuRecord& menu) const {
  // The lines that fit at the present factor. On a screen of 25 rows at factor 4, 7 enlarged rows
  // cover it and 5 are left for lines, so a longer menu scrolls.
  const int room = CellsToCover(kScreenCells.y, layout_.Factor()) - 2;
  MenuBox box = {.title = std::string(menu.title),
                 .visible = {0, std::min<int>(room, menu.lines.size())}};
  for (const MenuLine& line : menu.lines) {
    // The mark or a blank takes one place, which keeps the texts aligned. Marks are set once per
    // box, as a choice closes the menu.
    box.lines.push_back((IsChecked(line.command) ? U'√'_cp : ' ') + std::string(line.text));
  }
  return box;
}

// Commands that carry a value are checked when it is the present one, switches when they are on.
// The rest have no state to show.
bool PopupMenu::IsChecked(Command command) const {
  switch (command.action) {
    case Action::kSplit: return command.value == static_cast<int>(layout_.Split());
    case Action::kFactor: return command.value == layout_.Factor();
    case Action::kTracking: return settings_.TrackingOn;
    case Action::kCentering: return settings_.CenteringOn;
    case Action::kReviewSpeed: return command.value == settings_.ReviewSpeed;
    case Action::kFont: return command.value == static_cast<int>(settings_.look.font_style);
    default: return false;
  }
}

}  // namespace

std::optional<Command> RunPopupMenu(const Settings& settings, const Layout& layout,
                                    Dialogue& dialogue) {
  return PopupMenu(settings, layout, dialogue).Run(kMainMenu);
}

}  // namespace magnifier
