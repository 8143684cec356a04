// Small operations on texts that know nothing of their meaning.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The longest text that a length byte can count.
inline constexpr std::size_t kMaxTextLength = 255;

constexpr bool Contains(std::string_view text, char c) { return text.find(c) != text.npos; }
constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

std::string_view TrimLeft(std::string_view text, std::string_view blanks = " ");
std::string_view TrimRight(std::string_view text, std::string_view blanks = " ");
std::string_view Trim(std::string_view text, std::string_view blanks = " ");

// A longer text is returned whole.
std::string PadLeft(std::string_view text, std::size_t width, char filler = ' ');
std::string PadRight(std::string_view text, std::size_t width, char filler = ' ');

// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of characters between blanks and tabs.
std::vector<std::string> SplitAtBlanks(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// A text for the voice as it is shown: without the "+" that follows a stressed vowel.
std::string WithoutStress(std::string_view text);

// The whole text as a decimal number with an optional "-".
std::optional<int> ParseInt(std::string_view text);

}  // namespace base
