/*
 * Sorts the arguments into switches and file names, comparing in upper case but keeping the names
 * as typed.
 */
#include "viewer/app/command_line.h"

#include "viewer/text/strings.h"

namespace viewer {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    const std::string word = UpperStr(argument);
    if (!word.starts_with('/')) line.files.push_back(argument);
    // The last memory switch wins: /high /disk gives kDisk.
    if (word == "/HIGH") line.memory = MemoryKind::kHigh;
    if (word == "/LOW") line.memory = MemoryKind::kLow;
    if (word == "/DISK") line.memory = MemoryKind::kDisk;
    if (word == "/R") line.start_reading = true;
  }
  return line;
}

}  // namespace viewer
