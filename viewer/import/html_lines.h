// The text that a page turns into: one line under construction, wrapped as it grows and written
// with its entities replaced.
#pragma once

#include <string>
#include <string_view>

#include "base/text_lines.h"

namespace viewer {

class HtmlLines {
 public:
  explicit HtmlLines(base::LineWriter& out) : out_(out) {}

  std::string_view Line() const { return line_; }
  bool IsBlank() const { return base::Trim(line_).empty(); }

  // A line that is full is ended first, so nothing is lost.
  void Append(std::string_view text);
  // A blank, unless the line is empty or ends in one.
  void SeparateWords();
  // Writes a line that has grown too wide up to its last blank and keeps the rest.
  void Wrap(bool centred);

  void EndLine();
  void EndLineCentred();
  // Leaves the entities as they are.
  void EndLineVerbatim();
  // Ends the line, or drops it when it is blank, and begins the next with `start`.
  void StartOver(std::string_view start = {});
  // Goes out before the line under construction.
  void WriteHtmlLine(std::string_view line = {});

 private:
  base::LineWriter& out_;
  std::string line_;
};

}  // namespace viewer
