// The record of what was said, sounded and shown, a UTF-8 line for each item. Its form is a public
// interface: tests and acceptance checks read it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/api/clock.h"
#include "platform/machine/frame.h"

namespace platform {

class Transcript {
 public:
  using LineHandler = std::function<void(const std::string& line)>;

  explicit Transcript(LineHandler write) : write_(std::move(write)) {}

  void Say(std::string_view text);
  void Tone(int hertz, Duration duration);
  void Tempo(int tempo) { write_("tempo " + std::to_string(tempo)); }
  void Voice(int voice) { write_("voice " + std::to_string(voice)); }
  void Screen(const Frame& frame);
  void Exit(std::string_view program, int code);

 private:
  LineHandler write_;
};

// The 80 glyphs of a row, in UTF-8.
std::string RowText(const Frame& frame, int row);

}  // namespace platform
