// The teaching text of one section, which the build takes from a UTF-8 file:
//
//   # A comment.
//   == hands             begins the passage that the section's script calls "hands"
//   One line, which is spoken in one breath,
//   and another.
//
//   After an empty line comes the next frame.
//
// Lines are in the markup of text/markup.h and are shown double-spaced. A frame has at most 255
// characters and a line 73, in every form of address; a test holds all lectures to that.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tutor {

// The frames of each passage, ready for the presenter.
using Lecture = std::map<std::string, std::vector<std::string>, std::less<>>;

Lecture ParseLecture(std::string_view utf8);

}  // namespace tutor
