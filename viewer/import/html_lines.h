// The text that a page turns into: one line under construction, wrapped as it grows. Each
// reference in it is replaced as soon as it ends, so that the line is as wide as what it shows and
// never ends inside a reference.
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
  // Ends the line, or drops it when it is blank, and begins the next with `start`.
  void StartOver(std::string_view start = {});
  // Goes out before the line under construction, with its references replaced.
  void WriteHtmlLine(std::string_view line = {});

 private:
  void ReplaceEndingReference();
  // Where a reference begins that the page has not finished yet, or the line's end.
  std::size_t UnfinishedReference() const;
  // A line without a blank is written whole, but for a reference that it ends in, which goes on.
  void EndLineBeforeReference();
  void Keep(std::size_t from);

  base::LineWriter& out_;
  std::string line_;      // as it shows, with kOursMark, but for a reference that has not ended
  std::size_t done_ = 0;  // No reference begins within these first bytes of the line, replaced.
};

}  // namespace viewer
