/*
 * Finds a line by stepping through a window's lines one at a time, or takes its number from the
 * user. A new search asks for text and options and may start on the current line; a repeated one
 * starts a line further on. The text is kept in each window's SearchString, from which Find
 * rebuilds the pattern, while the options are shared by all windows. A hit changes the window's
 * CurrentLine and is then announced.
 */
#include "viewer/commands/search.h"

#include "viewer/dialogs/history_line.h"
#include "viewer/sound/phrases.h"
#include "viewer/ui/boxes.h"
#include "viewer/ui/choice_groups.h"

namespace viewer {
namespace {

constexpr Rect kSearchFrame{21, 8, 60, 16};
constexpr Field kSearchField{{31, 9}, 28, kMaxLineLength};
constexpr Rect kLineFrame{27, 11, 54, 13};
constexpr Field kLineField{{43, 12}, 10, 10};
constexpr int kHighestClickHertz = 10000;

}  // namespace

void Search::NewSearch(DocWindow& window) {
  if (!AskSearchText(window)) return;
  // The edge depends on the direction: in 200 lines a forward search starts at 1, a backward one
  // at 200.
  const LineNumber edge = options_.forward ? 1 : window.LineCount();
  Find(window, options_.from_edge ? edge : window.CurrentLine, OptionsDirection());
}

void Search::SearchOn(DocWindow& window, Direction direction) {
  // The step past the current line keeps a repeated search from finding the same hit again.
  if (!IsBlank(pattern_)) return Find(window, window.CurrentLine + StepOf(direction), direction);
  kit_.voice.Say("Строка+ по+иска не+ за+дана."_cp);
  NewSearch(window);
}

bool Search::AskSearchText(DocWindow& window) {
  // Taken before the box is drawn, so that PutBack can restore what it covers.
  const ScreenCopy behind = kit_.display.Copy();
  kit_.display.DrawBox(kSearchFrame);
  kit_.display.WriteTitle(kSearchFrame, " Поиск "_cp, kit_.display.Colours().Title);
  kit_.display.WriteAt({22, 9}, "Строка - "_cp, kit_.display.Colours().Message);
  // These two boxes ask the opposite of what the options store, so they work on inverted locals
  // that are turned back after Enter.
  bool from_current = !options_.from_edge;
  bool at_line_start = !options_.anywhere;
  CheckGroup boxes(kit_, {kSearchFrame, 1, 2},
                   {{"  Искать в прямом направлении  "_cp, options_.forward},
                    {"  Различать регистр  "_cp, options_.case_matters},
                    {"  Начать поиск с текущей строки  "_cp, from_current},
                    {"  Искать начало строки  "_cp, at_line_start},
                    {"  Сообщать позицию  "_cp, options_.say_place}});
  HistoryLine line(kit_, files_, Question::kSearchText, kSearchField);
  line.StartWithUnlessHistory(window.SearchString);
  kit_.voice.Say("По+иск."_cp);
  pattern_ = window.SearchString;

  const RunKeys keys = {HelpTopic::kSearch, {Key::kTab}};
  Key key;
  // Tab goes back and forth between the text line and the boxes. Enter or Esc in either one ends
  // the dialog, and key tells afterwards which it was.
  while (!IsEnterOrEsc(key = line.Run(keys, "строка+:"_cp))) {
    kit_.voice.Say("устано+вки."_cp);
    if (IsEnterOrEsc(key = boxes.Run(keys))) break;
  }
  kit_.display.PutBack(behind);
  if (key == Key::kEsc) {
    kit_.SayCancelled();
    return false;
  }
  line.Remember(line.Text());
  window.SearchString = line.Text();
  // Must come before the two locals are read, because they get the boxes' answers here.
  boxes.Store();
  options_.from_edge = !from_current;
  options_.anywhere = !at_line_start;
  kit_.SayOkay();
  return true;
}

void Search::Find(DocWindow& window, LineNumber from, Direction direction) {
  pattern_ = window.SearchString;
  if (!options_.case_matters) MakeLower(pattern_);
  // An empty pattern would match every line. A count of 0 skips the loop and leads straight to the
  // notice.
  const LineNumber count = pattern_.empty() ? 0 : window.LineCount();
  for (LineNumber line = from; line >= 1 && line <= count; line += StepOf(direction)) {
    if (UserGivesUp()) return;
    kit_.sounds.Click(kHighestClickHertz);
    if (const std::optional<int> column = Match(window.GetLine(line))) {
      window.CurrentLine = line;
      return Announce(line, *column);
    }
  }
  NoticeBox(kit_, "           Строка не найдена          "_cp);
}

std::optional<int> Search::Match(std::string line) const {
  // Cutting the line to the pattern's length leaves column 1 as the only possible hit: for "abc"
  // the line "xabc" becomes "xab" and fails. The minimum keeps resize from padding shorter lines
  // with null characters.
  if (!options_.anywhere) line.resize(std::min(line.size(), pattern_.size()));
  if (!options_.case_matters) MakeLower(line);
  const std::size_t hit = line.find(pattern_);
  return hit == line.npos ? std::nullopt : std::optional(static_cast<int>(hit) + 1);
}

bool Search::UserGivesUp() {
  // Takes one key per line searched. Keys other than Esc are dropped, and a "no" lets the search
  // go on.
  const std::optional<KeyEvent> event = kit_.input.TakeKey();
  return event && event->key == Key::kEsc && YesNoBox(kit_, "       Прервать поиск?       "_cp);
}

void Search::Announce(LineNumber line, int column) {
  kit_.sounds.Play(EventSound::kFound);
  if (!options_.say_place) return;
  kit_.voice.SayOrdinal(line, R"(\ая\ строка+)"_cp);
  // Left out when only line starts are searched, since the column is then 1.
  if (options_.anywhere) kit_.voice.SayOrdinal(column, R"(\ая\ пози+ция.)"_cp);
}

void Search::GoToLine(DocWindow& window) {
  kit_.display.DrawBox(kLineFrame);
  kit_.display.WriteAt({28, 12}, "Номер строки - "_cp, kit_.display.Colours().Message);
  kit_.voice.Say("но+мер строки+."_cp);
  // The text outlives each round, so a rejected entry can be corrected. Any key but Enter that
  // ends the editing cancels.
  for (std::string text; EditLine(kit_, kLineField, text, {HelpTopic::kGoToLine}) == Key::kEnter;) {
    const std::optional<std::int32_t> line = ParseNumber(text);
    if (line && *line >= 1 && *line <= window.LineCount()) {
      window.CurrentLine = *line;
      return SayLineNumber(kit_.voice, *line);
    }
    // Text that is no number is called an error; a number outside 1 to LineCount, such as 121 of
    // 120, is called a missing line.
    kit_.voice.Say(line ? "тако+й строки+ несуществу+ет."_cp : "оши+бка."_cp);
    kit_.sounds.Play(Signal::kBadInput);
  }
  kit_.SayCancelled();
}

}  // namespace viewer
