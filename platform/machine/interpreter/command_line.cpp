/*
 * Splits a command line into its parts. ParseCommandLine first cuts out the redirections and then
 * substitutes in what is left, and SplitCommand divides a command into name and tail. Both rest on
 * TakeWord, which shortens the view it is given, so the order of calls decides what each one sees.
 */
#include "platform/machine/interpreter/command_line.h"

#include "base/letters.h"
#include "base/text.h"

namespace platform {
namespace {

// Takes what follows a "%" off the text and gives what the two stand for.
std::string TakeSubstitution(std::string_view& text, const std::vector<std::string>& arguments,
                             const Environment& environment) {
  if (!text.empty() && base::IsDigit(text.front())) {
    // The digit stays in the text, so "%1" comes out unchanged.
    if (arguments.empty()) return "%";
    const std::size_t number = text.front() - '0';
    text.remove_prefix(1);
    // A number past the last argument gives nothing, not the literal text.
    return number < arguments.size() ? arguments[number] : "";
  }
  const std::size_t end = text.find_first_of("% \t");
  // A blank before the closing sign, or no such sign, makes this a plain percent: "50% OF" stays
  // as it is.
  if (end == text.npos || text[end] != '%') return "%";
  const std::string_view name = text.substr(0, end);
  text.remove_prefix(end + 1);
  // "%%" has an empty name and gives one "%"; an unknown variable gives nothing.
  return name.empty() ? "%" : environment.Get(name).value_or("");
}

std::string Substitute(std::string_view text, const std::vector<std::string>& arguments,
                       const Environment& environment) {
  std::string result;
  for (std::size_t percent; (percent = text.find('%')) != text.npos;) {
    result += text.substr(0, percent);
    text.remove_prefix(percent + 1);
    // The value goes straight to the result and is not scanned again, so a percent sign inside it
    // cannot start another substitution.
    result += TakeSubstitution(text, arguments, environment);
  }
  return result.append(text);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return base::EqualIgnoringCase(text.substr(0, start.size()), start);
}

}  // namespace

CommandLine ParseCommandLine(std::string_view line, const std::vector<std::string>& arguments,
                             const Environment& environment) {
  std::string command;
  Redirections redirections;
  for (std::size_t sign; (sign = line.find_first_of("<>")) != line.npos;) {
    command += line.substr(0, sign);
    const bool is_input = line[sign] == '<';
    const bool appends = line.substr(sign).starts_with(">>");
    // Adding the bool drops a second character for ">>".
    line.remove_prefix(sign + 1 + appends);
    // The path ends at a blank or at the next sign, so "DIR >A.TXT /B" leaves "DIR  /B" as the
    // command. Substituting after the cut lets a value with blanks stay one path. Of two outputs
    // the later wins.
    std::string path = Substitute(TakeWord(line, " \t<>"), arguments, environment);
    (is_input ? redirections.input : redirections.output) = std::move(path);
    if (!is_input) redirections.append = appends;
  }
  return {Substitute(command.append(line), arguments, environment), std::move(redirections)};
}

Command SplitCommand(std::string_view command) {
  command = SkipBlanks(command);
  // The tail starts right after the name: "cd.." gives "CD" and "..", while "ECHO." keeps its dot
  // as part of the name.
  constexpr Command kJoined[] = {{"CD", "."}, {"CD", "\\"}, {"ECHO.", ""}};
  for (const auto& [name, tail_start] : kJoined) {
    if (StartsWithIgnoringCase(command, std::string(name).append(tail_start))) {
      return {name, command.substr(name.size())};
    }
  }
  // A slash ends the name, as in "DIR/B", unless the command begins with one; then it would leave
  // the name empty.
  const std::string_view name = TakeWord(command, command.starts_with('/') ? " \t" : " \t/");
  // Only one blank goes, so further ones reach the command as part of its tail. A slash stays,
  // since it belongs to the switch.
  if (!command.empty() && !command.starts_with('/')) command.remove_prefix(1);
  return {name, command};
}

std::string_view SkipBlanks(std::string_view text) { return base::TrimLeft(text, " \t"); }

std::string_view TakeWord(std::string_view& text, std::string_view ends) {
  text = SkipBlanks(text);
  const std::string_view word = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(word.size());
  return word;
}

}  // namespace platform
