// What QVR and QVRTALK both do with files: read a table, and rewrite a text by it line by line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"
#include "platform/api/sound.h"
#include "texttools/rules/rule_table.h"

namespace texttools {

inline constexpr std::string_view kRewrittenExtension = ".qvr";

// The lines of a table or class file without their trailing blanks, less the empty ones. Nothing
// unless all of the file could be read.
std::optional<std::vector<std::string>> LoadLineList(platform::Files& files, std::string_view path);

// Refuses to empty a file that the run reads.
platform::OpenFile CreateOutput(platform::Files& files, std::string_view output,
                                std::string_view input, std::string_view table);

struct RewriteOptions {
  bool trim_lines = false;                      // Trailing blanks go before the rules apply.
  std::optional<std::int64_t> max_empty_lines;  // In a row.
  int lines_per_beep;
  platform::Tone beep;
};

enum class RewriteResult { kDone, kReadFailed, kWriteFailed };

// Closes `output`, which after a failure holds the text as far as it got.
RewriteResult Rewrite(base::ByteSource& input, platform::File& output, const RuleTable& table,
                      const RewriteOptions& options, platform::Sound& sound);

}  // namespace texttools
