#include "platform/host/transcript_file.h"

#include <iostream>

#include "platform/host/spoken_error.h"

namespace platform {

TranscriptFile::TranscriptFile(const std::optional<std::filesystem::path>& path)
    : path_(path), transcript_([this](const std::string& line) {
        if (path_) *stream_ << line << std::endl;
      }) {
  if (!path) return;
  // Opening these anew would empty a log that they lead to, and fails on a socket.
  if (*path == "/dev/stdout" || *path == "/dev/stderr") {
    stream_ = *path == "/dev/stdout" ? &std::cout : &std::cerr;
  } else {
    file_.open(*path);
  }
  Check();
}

void TranscriptFile::Check() const {
  if (path_ && !*stream_) {
    throw StartError("cannot write " + path_->string(), "Нельзя+ записа+ть протоко+л.");
  }
}

void TranscriptFile::NoteRefusal(const StartError& error) {
  transcript_.Say(WhyNotStarted(error.spoken));
}

}  // namespace platform
