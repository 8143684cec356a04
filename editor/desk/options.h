// The command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/text/line_store.h"
#include "platform/api/clock.h"

namespace editor {

// A file switch whose value would be cut short, so that it would name another file.
struct RefusedName {
  std::string switch_name;  // "/F1="
  std::string value;        // Whole, as it was given.
};

struct Options {
  bool help = false;
  int speech_device = 0;
  std::optional<int> sound_device;
  std::optional<int> tempo;
  std::optional<int> reading_rate;
  std::optional<int> voice;
  int menu_start = 0;
  platform::Duration sticky_time_out{0};

  // Names are in upper case, and empty when they were not given.
  std::string pocket_file, window1_file, window2_file;
  std::string dictionary_directory;
  std::string param_file;
  std::string bookmark_file;
  std::string first_language, second_language;
  std::string starting_language;
  // Their windows get no file from the command line.
  std::vector<RefusedName> refused_names;
};

Options ParseOptions(const std::vector<std::string>& arguments);
LineStore OptionHelp();

}  // namespace editor
