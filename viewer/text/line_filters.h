// What is done to a stored line besides translating its code page.
#pragma once

#include <string>
#include <string_view>

namespace viewer {

// "=E9" becomes one byte, and the "=?charset" of a mail header is dropped.
std::string DecodeQuotedPrintable(std::string line);
// A tab becomes five blanks, or fewer where five would push text off the end of a full line.
void ExpandTabs(std::string& line);
// The tab stays, and a zero byte becomes a blank, which is what the screen shows for it.
void RemoveControlCharacters(std::string& line);

}  // namespace viewer
