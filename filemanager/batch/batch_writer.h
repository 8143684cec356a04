// The manager starts nothing itself. It leaves a batch file and ends with a code; the outer loop
// runs the file and starts the manager again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace filemanager {

enum class ExitCode {
  kProgram = 0,
  kCommand = 1,
  kHousekeeping = 3,
  // These use the marks up.
  kCopy = 11,
  kMove = 12,
  kDelete = 13,
  kArchive = 14,
  kUnpack = 15,
  // The outer loop stops.
  kLeave = 33,
};

constexpr bool UsesMarks(ExitCode code) {
  return code >= ExitCode::kCopy && code <= ExitCode::kUnpack;
}

struct ExitRequest {
  std::vector<std::string> batch;
  ExitCode code = ExitCode::kLeave;
  // The batch starts on the program's drive instead of in the panels' directory.
  bool on_program_drive = false;
};

class BatchWriter {
 public:
  void WriteBatchLine(std::string line) { lines_.push_back(std::move(line)); }
  ExitRequest Finish(ExitCode code) const { return {lines_, code}; }

  // A labelled batch is a head, then items, then a tail. The ERRORLEVEL that an item leaves
  // decides: 0 goes on, 1 runs the item again, 2 abandons the rest.

  // Goes to the program's directory, so that the batch files there need no path.
  void WriteBatchHead();
  // Stays where the batch starts.
  void WriteShortHead();
  // Ends an item.
  void WriteRetryChecks();
  // Ends an item that is never run again.
  void WriteAbandonCheck();
  // `message` is spoken when the batch is abandoned. The program's drive gets `origdir` back.
  ExitRequest WriteBatchTail(std::string_view message, ExitCode code, std::string_view origdir);

 private:
  void WriteItemLabel();

  std::vector<std::string> lines_ = {"ECHO OFF"};
  int item_ = 0;
};

// "C:\TALK", without its final "\".
std::string BareProgramDir();

}  // namespace filemanager
