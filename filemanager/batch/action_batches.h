// The batch file of each action. These lines are the manager's contract with the installation, so
// their spelling and their blanks matter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filemanager/batch/batch_writer.h"
#include "platform/api/files.h"

namespace filemanager {

struct Places {
  // The panels' directory, without a final "\".
  std::string curdir;
  // The current directory of the program's drive.
  std::string origdir;
};

Places CurrentPlaces(const platform::Files& files);

ExitRequest GoodbyeBatch();
// Runs a program or a batch file, and hands any other file to ENTER.BAT.
ExitRequest OpenBatch(std::string_view file, const Places& places);
ExitRequest EditBatch(std::string_view file, const Places& places);
ExitRequest EditNamedBatch(std::string_view name);
ExitRequest EditMarksBatch();
ExitRequest ViewOutputBatch(const Places& places);
// These two have their output shown and spoken.
ExitRequest CapturedCommandBatch(std::string_view command);
ExitRequest UserBatch(int number, std::string_view file, const Places& places);
ExitRequest CommandBatch(std::string_view command);

ExitRequest RenameDirectoryBatch(std::string_view old_name, std::string_view new_name,
                                 const Places& places);
ExitRequest DeleteTreeBatch(std::string_view name);
// Here and below, `marks` are paths as the mark list has them.
ExitRequest DeleteMarkedTreesBatch(const std::vector<std::string>& marks);

enum class Transfer { kCopy, kMove };

// The last name of a mark, be it a file's or a directory's.
std::string_view PathTail(std::string_view mark);
// The target of every directory must exist already.
ExitRequest TransferBatch(Transfer transfer, const std::vector<std::string>& marks,
                          const Places& places);

struct Packing {
  Transfer transfer = Transfer::kCopy;
  std::string archive;
  std::string size_option;
  // Which of the archiver's two list files hold something.
  bool has_files = false;
  bool has_directories = false;
};

ExitRequest PackBatch(const Packing& packing, const Places& places);

struct Unpacking {
  std::string archive;
  // Made for this archive; without one its files go into the current directory.
  std::optional<std::string> subdirectory;
  bool keep_paths = false;
  std::string mask;
};

ExitRequest UnpackBatch(const std::vector<Unpacking>& archives, const Places& places);

}  // namespace filemanager
