// A batch file that is being run. It is read once, so it may be rewritten or deleted meanwhile.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"

namespace platform {

class BatchFile {
 public:
  // `name` is how it was called, and becomes %0.
  static Result<BatchFile> Load(Files& files, std::string_view path, std::string_view name,
                                std::string_view command_tail);

  // The next line that is neither empty nor a label.
  std::optional<std::string> NextCommand();
  // False when there is no such label.
  bool GoTo(std::string_view label);
  void Stop() { next_ = lines_.size(); }

  const std::vector<std::string>& Arguments() const { return arguments_; }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> arguments_;
  std::size_t next_ = 0;
};

}  // namespace platform
