// Standard input and output while they are not redirected: the keyboard and the screen.
#pragma once

#include <string>

#include "base/byte_streams.h"
#include "platform/api/services.h"

namespace platform {

class Console final : public base::ByteSource, public base::ByteSink {
 public:
  Console(Screen& screen, Keyboard& keyboard, Sound& sound)
      : screen_(screen), keyboard_(keyboard), sound_(sound) {}

  // A line at a time, typed with echo and Backspace. Ctrl+Z ends the input.
  Result<std::size_t> Read(std::span<char> buffer) override;
  DosError Write(std::string_view bytes) override;

 private:
  std::string TypeLine();

  Screen& screen_;
  Keyboard& keyboard_;
  Sound& sound_;
  std::string unread_;
};

}  // namespace platform
