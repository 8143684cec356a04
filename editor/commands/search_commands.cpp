#include "editor/commands/search_commands.h"

#include "editor/ui/dialogs.h"
#include "editor/ui/help_window.h"
#include "speech/basics/field_strings.h"

namespace editor {

SearchCommands::SearchCommands(Console& console, TextWindows& windows, Histories& histories)
    : console_(console),
      windows_(windows),
      histories_(histories),
      context_(speech::FindField(histories.contexts, 1).value_or("")) {}

bool SearchCommands::AskContext() {
  const Answer answer = editor::AskContext(console_, histories_.contexts);
  if (answer.Entered()) context_ = answer.text;
  return answer.Entered();
}

void SearchCommands::SearchAgain() {
  const TextWindow& window = windows_.Current();
  Place from = window.text.cursor;
  if (!window.SearchHit) from.column -= static_cast<int>(direction_);
  FindContext(from);
}

void SearchCommands::FindContext(Place from) {
  TextWindow& window = windows_.Current();
  const auto search = direction_ == Direction::kUp ? SearchBackward : SearchForward;
  const std::optional<Place> match = search(window.text, context_, mode_, from);
  if (!match) {
    MessageBox(console_, "Контекст не найден "_cp);
    return;
  }
  window.SearchHit = true;
  window.text.cursor = *match;
  window.found = {match->column, match->column + Length(context_)};
  console_.display.RedrawWindow(window);
  console_.speech.SendSpeech(std::to_string(match->line) + ' ' + PauseCode(3) + "  " +
                             std::to_string(match->column));
}

void SearchCommands::GoToLine() {
  const LineStore& text = windows_.Current().text;
  const std::optional<int> line = AskLine();
  if (line) GoTo({*line, text.cursor.column}, *line >= 1 && *line <= text.Count());
}

void SearchCommands::GoToLineAndColumn() {
  const std::optional<int> line = AskLine();
  if (!line) return;
  const auto column = AskNumber(" Какая позиция? "_cp, " позицию курсора "_cp, histories_.columns);
  if (!column) return;
  GoTo({*line, *column},
       *column >= 1 && *column <= Length(windows_.Current().text.LineText(*line)));
}

std::optional<int> SearchCommands::AskLine() {
  return AskNumber(" Какая строка? "_cp, " номер строки "_cp, histories_.line_numbers);
}

std::optional<int> SearchCommands::AskNumber(std::string_view title, std::string_view what,
                                             std::string& history) {
  const Answer answer =
      InputLine(console_, {std::string(title), "Задайте "_cp + what, " :", 23}, {}, history);
  return answer.Entered() ? std::optional(base::ParseInt(answer.text).value_or(0)) : std::nullopt;
}

void SearchCommands::GoTo(Place place, bool exists) {
  if (exists) {
    windows_.Current().text.cursor = place;
  } else {
    MessageBox(console_, " Позиции с заданными координатами в тексте нет "_cp);
  }
}

}  // namespace editor
