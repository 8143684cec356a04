// DOS paths as texts. Nothing here looks at a disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// Of "C:\".
inline constexpr std::size_t kRootLength = 3;

// "c:\x" gives 'C'.
std::optional<char> DriveOf(std::string_view path);
// "C:\DOC\A.TXT" gives "C:\DOC\"; "A.TXT" gives "".
std::string_view DirectoryOf(std::string_view path);
// "C:\DOC\A.TXT" gives "A.TXT".
std::string_view FileNameOf(std::string_view path);
// From the last "." of the file name on: ".TXT", or "".
std::string_view ExtensionOf(std::string_view path);
// Puts one "\" between the two unless the directory is empty or ends in one.
std::string JoinPath(std::string_view directory, std::string_view name);

bool HasWildcards(std::string_view text);

// Command lines are unquoted. DOS splits them at blanks, "," ";" and "=", and reads a "%", a
// redirection or a pipe, so a text with any of these never reaches a command whole. It may be a
// pattern.
bool IsOneArgument(std::string_view text);
// A path or name of one item, which also reaches a program's switch whole: the value of a switch
// such as "/F1=" ends at "[", "]" and "?" too, and a "*" would make it a pattern.
bool IsWholeName(std::string_view name);
// DOS rules, case-blind: name and extension match apart, "*" stands for the rest of its part and
// "?" for one character or, at the end, none. So "*" matches only names without an extension.
bool MatchesMask(std::string_view name, std::string_view mask);

}  // namespace base
