// Where the transcript is written. It is opened before the machine is set up, so that it also
// holds why the machine could not start.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/host/options.h"
#include "platform/machine/transcript.h"

namespace platform {

class TranscriptFile {
 public:
  // Nothing is written without a path. Throws StartError.
  explicit TranscriptFile(const std::optional<std::filesystem::path>& path);

  // Does `start`. A StartError that it throws is written down as what the user is told, and
  // thrown on.
  template <typename Start>
  auto Noting(Start start) -> decltype(start()) {
    try {
      return start();
    } catch (const StartError& error) {
      NoteRefusal(error);
      throw;
    }
  }

  // Throws StartError unless all of the transcript has been written.
  void Check() const;

  Transcript& Record() { return transcript_; }

 private:
  void NoteRefusal(const StartError& error);

  std::optional<std::filesystem::path> path_;
  std::ofstream file_;
  std::ostream* stream_ = &file_;
  Transcript transcript_;
};

}  // namespace platform
