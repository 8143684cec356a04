// The help file RQ.HLP: text records of one size, the first of which say which records belong to
// each topic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"

namespace viewer {

inline constexpr std::size_t kHelpLineLength = 70;

// The text of one topic.
struct HelpPage {
  std::string title;               // May be blank.
  std::vector<std::string> lines;  // At least one.
};

class HelpFile {
 public:
  // A help without topics.
  HelpFile() = default;
  explicit HelpFile(std::string bytes);

  bool Opened() const { return !topics_.empty(); }
  // Topics are numbered from 1.
  std::optional<HelpPage> Topic(int number) const;

 private:
  struct HelpTopicRange {
    std::int32_t first;
    std::int32_t last;
  };

  std::vector<HelpTopicRange> ReadIndex() const;
  std::int64_t RecordCount() const;
  std::string Record(std::int64_t number) const;

  std::string bytes_;
  std::vector<HelpTopicRange> topics_;
};

// A file that is missing or damaged gives a help that is not Opened.
HelpFile OpenHelpFile(platform::Files& files, std::string_view path);

// The bytes of a help file with these topics.
std::string EncodeHelpFile(const std::vector<HelpPage>& topics);

}  // namespace viewer
