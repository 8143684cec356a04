// The characters that a page may name, as "&laquo;" names "«": those of HTML 4, and "&apos;".
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace viewer {

inline constexpr std::size_t kLongestCharacterName = 8;

struct NamedCharacter {
  std::string_view name;
  char32_t point;
};

// `name` is what stands between "&" and ";".
std::optional<char32_t> NamedCharacterOf(std::string_view name);
std::span<const NamedCharacter> NamedCharacters();

}  // namespace viewer
