/*
 * Fills and empties the slots, carrying over what has to outlast a window: its rectangle and
 * search text go to its successor, its reading position to the stored positions if Old_Posit is
 * on.
 */
#include "viewer/windows/window_slots.h"

#include <utility>

#include "viewer/stored/last_positions.h"

namespace viewer {

base::DosError WindowSlots::Open(int number, std::string_view file_name) {
  // Has to precede Close, so that a failed check leaves the old document open.
  if (const base::DosError error = loader_.CheckDocument(file_name); Failed(error)) return error;
  const DocWindow* old = At(number);
  // Copied before Close, which destroys the window that old points to.
  const Rect rect = old ? old->rect : kFullWindow;
  const std::string search_string = old ? old->SearchString : "";
  Close(number);

  DocWindow& window = slots_[number - 1].emplace(loader_.LoadDocument(file_name));
  window.rect = rect;
  window.SearchString = search_string;
  if (settings_.Old_Posit) {
    const TextPosition position = LookUpLastPosition(files_, window.paths.name);
    window.CurrentLine = position.line;
    window.Column = position.column;
  }
  return base::DosError::kNone;
}

void WindowSlots::Close(int number) {
  const DocWindow* window = At(number);
  if (window && settings_.Old_Posit) {
    StoreLastPosition(files_, window->paths.name, {window->CurrentLine, window->Column});
  }
  slots_[number - 1].reset();
}

void WindowSlots::CloseAll() {
  for (int number = 1; number <= kCount; ++number) Close(number);
}

}  // namespace viewer
