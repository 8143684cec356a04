// A tool of the build: turns the help text into RQ.HLP. A line "== NUMBER TITLE" begins a topic.
// The program opens topics by number, so the numbers must run from 1 without a gap.
#include <stdexcept>

#include "base/build_tool.h"
#include "base/code_page.h"
#include "base/text.h"
#include "viewer/help/file/help_file.h"

namespace {

using viewer::HelpPage;

constexpr std::string_view kHeadingMark = "== ";

void Require(bool condition, const std::string& complaint, std::string_view line) {
  if (!condition) throw std::runtime_error(complaint + ": " + base::ToUtf8(line));
}

HelpPage BeginTopic(std::string_view heading, std::size_t number) {
  const std::string start = std::string(kHeadingMark) + std::to_string(number);
  Require(heading == start || heading.starts_with(start + ' '), "expected " + start, heading);
  return {.title = std::string(base::Trim(heading.substr(start.size())))};
}

std::string ComposeHelp(const std::vector<std::string>& lines) {
  std::vector<HelpPage> topics;
  for (const std::string& line : lines) {
    Require(line.size() <= viewer::kHelpLineLength, "too long", line);
    if (line.starts_with(kHeadingMark) || topics.empty()) {
      topics.push_back(BeginTopic(line, topics.size() + 1));
    } else {
      topics.back().lines.push_back(line);
    }
  }
  for (HelpPage& topic : topics) {
    while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();
    Require(!topic.lines.empty(), "a topic without lines", topic.title);
  }
  return viewer::EncodeHelpFile(topics);
}

}  // namespace

int main(int argc, char** argv) { return base::RunBuildTool(argc, argv, ComposeHelp); }
