/*
 * Turns a lecture file into frames by passage, collecting lines until an empty line or a passage
 * mark closes the frame. Comment lines are skipped without closing it.
 */
#include "tutor/engine/lessons/lecture.h"

#include "base/code_page.h"
#include "base/text.h"

namespace tutor {
namespace {

// A lone sign after a key name would be spoken by its name.
std::string ShownLine(const std::string& line) {
  // "<F1>." becomes "|<F1>. | ", where the added blank keeps the sign from ending the line.
  const bool sign_after_key = line.size() >= 2 && line[line.size() - 2] == '>';
  return '|' + line + (sign_after_key ? " | " : "| ");
}

}  // namespace

Lecture ParseLecture(std::string_view utf8) {
  constexpr std::string_view kPassageMark = "== ";
  Lecture lecture;
  std::string passage;
  bool in_frame = false;
  for (const std::string& line : base::Split(base::FromUtf8(utf8), '\n')) {
    if (line.starts_with('#')) continue;
    if (line.starts_with(kPassageMark)) passage = line.substr(kPassageMark.size());
    if (line.empty() || line.starts_with(kPassageMark)) {
      in_frame = false;
      continue;
    }
    if (!in_frame) lecture[passage].push_back(" ");
    in_frame = true;
    lecture[passage].back() += ShownLine(line);
  }
  return lecture;
}

}  // namespace tutor
