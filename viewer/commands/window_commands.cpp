/*
 * Carries out the user's commands on the numbered window slots: loading files into them, closing,
 * choosing from a list and moving with the arrow keys. The slots own the notion of a current
 * window, so the commands change it through them and then speak the result. Moving is a loop that
 * redraws the window, reads a key and applies it until Enter or Esc.
 */
#include "viewer/commands/window_commands.h"

#include <utility>

#include "viewer/sound/phrases.h"
#include "viewer/ui/list_box.h"

namespace viewer {
namespace {

// An arrow moves the window; with Shift it moves only the right or the bottom edge.
Rect Moved(const Rect& rect, const KeyEvent& event) {
  // The difference of two comparisons is 1, -1 or 0, so a key that is no arrow leaves the
  // rectangle alone. From {10, 5, 40, 15}, Left gives {9, 5, 39, 15}, and with Shift {10, 5, 39,
  // 15}.
  const int dx = (event.key == Key::kRight) - (event.key == Key::kLeft);
  const int dy = (event.key == Key::kDown) - (event.key == Key::kUp);
  if (event.With(Held::kShift)) return {rect.x1, rect.y1, rect.x2 + dx, rect.y2 + dy};
  return {rect.x1 + dx, rect.y1 + dy, rect.x2 + dx, rect.y2 + dy};
}

}  // namespace

void WindowCommands::OpenFiles() {
  const std::vector<std::string> paths = questions_.AskFilesToOpen();
  if (paths.empty()) return;
  kit_.SayOkay();
  const int first = slots_.CurrentNumber();
  int number = first;
  for (const std::string& path : paths) {
    // Files left over after the last slot are not opened.
    if (number > WindowSlots::kCount) break;
    const base::DosError error = slots_.Open(number, path);
    if (!Failed(error)) {
      // Advances only on success, so the next file tries the slot where one has failed. It also
      // makes number > first mean that something was loaded.
      ++number;
      continue;
    }
    kit_.SignalEdge();
    kit_.voice.Say(UnreadableDocumentWords(error));
  }
  if (number > first) kit_.voice.Say("загру+жено."_cp);
}

void WindowCommands::CloseCurrentWindow(DocWindow&) {
  slots_.Close(slots_.CurrentNumber());
  kit_.voice.Say("Закры+то."_cp);
}

void WindowCommands::SelectWindow(int number) {
  slots_.Select(number);
  kit_.voice.Say("акно+ "_cp + std::to_string(number));
}

void WindowCommands::WindowList() {
  std::vector<int> numbers;
  std::vector<std::string> labels;
  for (int number = 1; number <= WindowSlots::kCount; ++number) {
    const DocWindow* window = slots_.At(number);
    // Empty windows are left out, so a place in the list is not a window number. With windows 2
    // and 5 listed, index 1 stands for window 5, which numbers translates.
    if (!window || window->LineCount() == 0) continue;
    numbers.push_back(number);
    labels.push_back(std::to_string(number) + "       " + window->FileName());
  }
  if (numbers.empty()) return;
  ListBox list(kit_, std::move(labels));
  if (list.Run({HelpTopic::kWindowList}).key == Key::kEsc) return kit_.SayCancelled();
  slots_.Select(numbers[list.Current()]);
  SayWindowNumber(kit_.voice, slots_.CurrentNumber());
  kit_.voice.Say(slots_.Current()->FileName());
}

void WindowCommands::MoveResizeWindow(DocWindow& window) {
  const Rect before = window.rect;
  kit_.display.ShowCursor(false);
  for (KeyEvent event; !IsEnterOrEsc(event.key);) {
    kit_.display.ClearArea(kWholeScreen);
    painter_.DrawMovingWindow(window);
    kit_.display.MoveCursor({window.rect.x1, window.rect.y1 + 1});
    event = kit_.ReadKey(HelpTopic::kMoveResize, {.clicks = Clicks::kIgnored});
    // Esc puts back the starting rectangle. Enter gives no movement, so the last position stays.
    window.SetWindowRect(event.key == Key::kEsc ? before : Moved(window.rect, event));
  }
}

}  // namespace viewer
