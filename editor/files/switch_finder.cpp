/*
 * Looks up switches by a search that only moves forward: a value that is found shifts the start of
 * the next search, even if it then proves to be no number. Callers must therefore ask for switches
 * in the order in which they stand. A name without a value leaves the start alone.
 */
#include "editor/files/switch_finder.h"

#include <charconv>
#include <cstdint>

namespace editor {
namespace {

template <typename Number>
std::optional<Number> LeadingNumber(std::optional<std::string_view> word) {
  if (!word) return std::nullopt;
  // from_chars accepts a minus sign but no plus.
  if (word->starts_with('+')) word->remove_prefix(1);
  Number number{};
  const auto result = std::from_chars(word->data(), word->data() + word->size(), number);
  // What follows the number is ignored: 12abc gives 12. As a 16-bit value 40000 overflows and
  // gives nothing.
  return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<std::string_view> SwitchFinder::FindSwitchWord(std::string_view name) {
  const std::size_t at = rest_.find(name);
  if (at == rest_.npos) return std::nullopt;
  const std::string_view after = rest_.substr(at + name.size());
  const std::optional<Word> word = delimiters_.WordAt(after, 0, Seek::kFirst);
  if (!word) return std::nullopt;
  rest_ = after.substr(word->last - 1);
  return word->In(after);
}

std::optional<int> SwitchFinder::FindSwitchInt(std::string_view name) {
  return LeadingNumber<std::int16_t>(FindSwitchWord(name));
}

std::optional<double> SwitchFinder::FindSwitchReal(std::string_view name) {
  return LeadingNumber<double>(FindSwitchWord(name));
}

}  // namespace editor
