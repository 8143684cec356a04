// A line of a dictionary file, "headword - [pronunciation - ]translation", made fit to be read out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Up to three lines, with the abbreviations written out; none when the line is no entry.
std::vector<std::string> DictionaryEntryLines(std::string_view line);

}  // namespace editor
