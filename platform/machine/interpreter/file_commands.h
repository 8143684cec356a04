// The interpreter's own commands for files and directories. They tell of their failures on
// standard output, where the file manager's user will hear them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api/file_copy.h"
#include "platform/api/files.h"
#include "platform/machine/interpreter/standard_streams.h"

namespace platform {

// "Файл не найден - A.TXT".
std::string FailureMessage(DosError error, std::string_view path);

class FileCommands {
 public:
  FileCommands(Files& files, StandardStreams& streams, BetweenBlocks breathe)
      : files_(files), streams_(streams), breathe_(std::move(breathe)) {}

  // The name is in upper case; "D:" is one too.
  static bool Knows(std::string_view name);
  void Run(std::string_view name, std::string_view command_tail);

 private:
  struct Arguments {
    std::vector<std::string> paths;
    std::vector<std::string> switches;  // In upper case.
  };
  struct Definition;
  struct Match {
    std::string path;
    DirEntry entry;
  };

  static const Definition* DefinitionOf(std::string_view name);

  void ChangeDirectory(const Arguments& arguments);
  void MakeDirectory(const Arguments& arguments);
  void RemoveDirectory(const Arguments& arguments);
  void Delete(const Arguments& arguments);
  void Rename(const Arguments& arguments);
  void Copy(const Arguments& arguments);
  void Type(const Arguments& arguments);
  void List(const Arguments& arguments);

  // What a name or a mask stands for; it tells the user when that is nothing.
  std::vector<Match> Matches(const std::string& pattern);
  // Tells the user of a failure, and is true when there was none.
  bool Check(DosError error, std::string_view path);

  Files& files_;
  StandardStreams& streams_;
  BetweenBlocks breathe_;
};

}  // namespace platform
