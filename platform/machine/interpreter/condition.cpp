/*
 * Evaluates the condition of an IF and leaves the command after it in the text. TakeCondition
 * strips NOT, TakeTest picks the kind of test, and each step takes its own words off the same
 * view.
 */
#include "platform/machine/interpreter/condition.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "platform/machine/interpreter/command_line.h"

namespace platform {
namespace {

bool TakeKeyword(std::string_view& text, std::string_view keyword) {
  // Work on a copy leaves the text whole when the keyword is not there, so the next test can read
  // the same word.
  std::string_view rest = text;
  if (!base::EqualIgnoringCase(TakeWord(rest), keyword)) return false;
  text = rest;
  return true;
}

// Only files count; a directory is asked for by the device in it, as DIR\NUL.
bool Exists(Files& files, std::string_view pattern) {
  if (base::EqualIgnoringCase(base::FileNameOf(pattern), "NUL")) {
    // "C:\TALK\NUL" asks for the directory "C:\TALK\.", and a bare "NUL" asks for ".".
    return files.IsDirectory(std::string(base::DirectoryOf(pattern)) + '.');
  }
  // all_of is true of an empty list, so a failed or fruitless search means that nothing exists.
  return !std::ranges::all_of(files.Search(pattern).ValueOr({}), &DirEntry::IsDirectory);
}

std::optional<bool> TakeComparison(std::string_view& text) {
  const std::size_t signs = text.find("==");
  if (signs == text.npos) return std::nullopt;
  const std::string_view left = base::Trim(text.substr(0, signs), " \t");
  text.remove_prefix(signs + 2);
  // The comparison heeds case. The left side is everything before the signs, the right side only
  // one word, since the command follows it.
  return left == TakeWord(text);
}

std::optional<bool> TakeTest(std::string_view& text, int error_level, Files& files) {
  if (TakeKeyword(text, "EXIST")) return Exists(files, TakeWord(text));
  if (!TakeKeyword(text, "ERRORLEVEL")) return TakeComparison(text);
  const std::optional<int> least = base::ParseInt(TakeWord(text));
  if (!least) return std::nullopt;
  // With an error level of 2, both ERRORLEVEL 1 and ERRORLEVEL 2 hold.
  return error_level >= *least;
}

}  // namespace

std::optional<bool> TakeCondition(std::string_view& text, int error_level, Files& files) {
  const bool negated = TakeKeyword(text, "NOT");
  const std::optional<bool> holds = TakeTest(text, error_level, files);
  // A condition with no command after it is malformed too.
  if (!holds || SkipBlanks(text).empty()) return std::nullopt;
  return *holds != negated;
}

}  // namespace platform
