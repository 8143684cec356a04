// A question that is answered with a text, in a field that remembers earlier answers.
#pragma once

#include <string>
#include <string_view>

#include "filemanager/dialogs/line_editor.h"
#include "filemanager/lists/console.h"

namespace filemanager {

inline constexpr std::size_t kMaxHistoryLength = 160;

struct InputQuestion {
  std::string title;
  std::string prompt;
  std::string field_line;
  int first_column = 10;
  int last_column = 34;
  // Without one the field opens with the newest entry of the history.
  std::string initial_text;
  EntryRules rules;
};

struct InputAnswer {
  bool Accepted() const { return closing_key == Key::kEnter; }

  // Enter, Esc, Tab, Shift-Tab or F2.
  Key closing_key = Key::kEsc;
  // Without blanks at its ends; empty unless it was accepted.
  std::string text;
};

// An accepted text becomes the newest entry of the history.
InputAnswer InputDialog(const Console& console, const InputQuestion& question,
                        std::string& history);

}  // namespace filemanager
