/*
 * Reads edited lines from the keyboard and hands them out in pieces that fit the caller's buffer,
 * keeping the rest in unread_ for the next Read. Output goes to the screen, and a bell character
 * in it also sounds a tone.
 */
#include "platform/machine/console.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Tone kBell = {.hertz = 880, .duration = 150ms};

}  // namespace

Result<std::size_t> Console::Read(std::span<char> buffer) {
  if (unread_.empty()) unread_ = TypeLine();
  const std::size_t count = unread_.copy(buffer.data(), buffer.size());
  unread_.erase(0, count);
  return count;
}

DosError Console::Write(std::string_view bytes) {
  screen_.Teletype(bytes);
  if (base::Contains(bytes, '\a')) sound_.Play(kBell);
  return DosError::kNone;
}

std::string Console::TypeLine() {
  std::string line;
  for (;;) {
    const Key key = keyboard_.WaitForKey().Meaning();
    // On an empty line this makes Read return 0, the end of input; after text, the mark follows
    // it.
    if (key == Ctrl('Z')) return line.empty() ? line : line + base::kEndOfFileMark;
    if (key == Key::kEnter) {
      screen_.Teletype(base::kLineEnd);
      return line.append(base::kLineEnd);
    }
    if (key == Key::kBackspace && !line.empty()) {
      line.pop_back();
      screen_.Teletype("\b \b");
    } else if (CharacterOf(key) >= ' ') {
      line += CharacterOf(key);
      screen_.Teletype(std::string(1, line.back()));
    }
  }
}

}  // namespace platform
