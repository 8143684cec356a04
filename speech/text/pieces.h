// Collects transcribed text into the pieces that go to the driver, each opening with a blank.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

class Pieces {
 public:
  // `text` stays in one piece if any can hold it: a full piece is closed first.
  void Append(std::string_view text);
  // One blank between what comes before and after, unless the open piece ends with one.
  void AppendBlank() {
    if (!pieces_.back().ends_with(' ')) Append(" ");
  }
  // A place where a piece may end; it does once it is long enough.
  void AllowBreak();

  // Of the open piece.
  std::size_t Length() const { return pieces_.back().size(); }
  // The last piece may be the blank alone.
  std::vector<std::string> Take() && { return std::move(pieces_); }

 private:
  void Close() { pieces_.emplace_back(" "); }

  std::vector<std::string> pieces_ = {" "};
};

}  // namespace speech
