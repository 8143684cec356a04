// The steps of a script, and their written form, which is a public interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/machine/input_event.h"

namespace platform {

struct InputStep {
  std::vector<InputEvent> events;
  // A lone modifier comes up only at the next wait, or no program could see it held.
  std::vector<InputEvent> at_next_wait;
};

// A key held down for a time on the clock, whatever the program does meanwhile; it repeats as a
// desktop's keyboard does. The script goes on once it is let go.
struct HoldStep {
  std::vector<InputEvent> downs;
  // A window sees the key go down again; a terminal, the key typed again.
  InputEvent repeat;
  Duration duration;
  std::vector<InputEvent> ups;
};

struct WaitStep {
  Duration duration;
};

struct InterruptStep {
  int utterances_to_go;
  std::vector<InputEvent> events;
};

// Input at a moment of the clock, counted from the start of the script, whatever the program is
// doing then: speaking, showing a message, sounding a tone or waiting. So a fast typist types on.
struct TimedStep {
  Duration after_start;
  std::vector<InputEvent> events;
};

struct ScreenStep {};

struct PictureStep {
  std::string linux_path;
};

using ScriptStep =
    std::variant<InputStep, HoldStep, WaitStep, InterruptStep, TimedStep, ScreenStep, PictureStep>;

// The steps that a UTF-8 line stands for: none for an empty one. Nothing when it is malformed.
std::optional<std::vector<ScriptStep>> ParseScriptLine(std::string_view line);

}  // namespace platform
