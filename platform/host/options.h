// talkdesk's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/drives/dos_files.h"
#include "platform/machine/shared/time_base.h"

namespace platform {

// Why the machine cannot start, in words for the user: written in English, and said in Russian
// (UTF-8, with stress marks) to one who cannot see a terminal.
struct StartError : std::runtime_error {
  StartError(const std::string& written, std::string_view said)
      : std::runtime_error(written), spoken(said) {}

  std::string spoken;
};

enum class FrontEndChoice { kBestAtHand, kWindow, kTerminal, kScript, kPlain };

// The texts are UTF-8, as they were given.
struct Options {
  bool help = false;
  FrontEndChoice front_end = FrontEndChoice::kBestAtHand;
  std::filesystem::path script;
  std::optional<std::filesystem::path> transcript;
  DriveRoots drives;
  std::optional<std::string> directory;
  std::optional<LocalMoment> clock;
  bool speech = true;
  std::vector<std::string> command_lines;
  std::vector<std::string> command;  // With its arguments.
};

// Throws StartError.
Options ParseOptions(std::span<const std::string> arguments);

std::string_view HelpText();

}  // namespace platform
