/*
 * Keeps the starting screen in a file but its cursor position in memory, so the same object must
 * do both the saving and the restoring.
 */
#include "viewer/app/caller_screen.h"

#include <tuple>

#include "viewer/stored/home_files.h"

namespace viewer {
namespace {

constexpr std::string_view kFileName = "RQ.SCR";

}  // namespace

void CallerScreen::SaveScreenCopy() {
  cursor_ = display_.Cursor();
  if (const auto file = files_.Open(HomeFile(kFileName), platform::OpenMode::kCreate)) {
    std::ignore = (*file)->Write(display_.Copy());
  }
}

void CallerScreen::RestoreScreenCopy() {
  const ScreenCopy copy = files_.ReadAll(HomeFile(kFileName), kScreenCopySize).ValueOr("");
  // A missing or cut-off file gives another size, and the screen is left as it is.
  if (copy.size() == kScreenCopySize) display_.PutBack(copy);
  std::ignore = files_.Delete(HomeFile(kFileName));
  display_.MoveCursor(cursor_);
  display_.ShowCursor(true);
}

}  // namespace viewer
