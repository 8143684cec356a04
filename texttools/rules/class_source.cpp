/*
 * Fills 256 character sets, looked up by class name, either from a built-in list or from the lines
 * of a class file. ParseMembers reads the range notation for both, and the built-in sets are
 * worked out at compile time.
 */
#include "texttools/rules/class_source.h"

#include <utility>

#include "base/code_page.h"

namespace texttools {
namespace {

using base::CharSet;

// "x..y" stands for the characters from x to y.
constexpr CharSet ParseMembers(std::string_view text) {
  CharSet members;
  while (!text.empty()) {
    // A range takes four characters: "a..cx" gives a to c, then x alone. A cut range such as "a.."
    // is read as single characters, here "a" and ".".
    const bool is_range = text.size() >= 4 && text.substr(1, 2) == "..";
    members = members | CharSet::Range(text[0], text[is_range ? 3 : 0]);
    text.remove_prefix(is_range ? 4 : 1);
  }
  return members;
}

constexpr CharSet AllBut(const CharSet& set) {
  CharSet others;
  // The counter is an int because a char cannot reach 256, and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    if (!set.Has(static_cast<char>(code))) others.Add(static_cast<char>(code));
  }
  return others;
}

constexpr CharSet kDigits = ParseMembers("0..9");
constexpr CharSet kPunctuation = CharSet("!(),.:;?");
constexpr CharSet kLatin = ParseMembers("A..Za..z");
// The small letters need two ranges and a separate ё, since they do not lie in one run in the code
// page.
constexpr CharSet kLowerCyrillic = ParseMembers("а..пр..яё"_cp);
constexpr CharSet kUpperCyrillic = ParseMembers("А..ЯЁ"_cp);

// Some classes divide an alphabet between them: k and m the small Latin letters, 10 + 16 = 26, and
// b and d the small Cyrillic ones, 10 + 23 = 33. The capital names do the same for capitals.
constexpr std::pair<char, CharSet> kBuiltInClasses[] = {
    {'#', kDigits},
    {'*', AllBut(kDigits)},
    {'?', CharSet::Range('!', 0xFF)},
    {'!', kPunctuation},
    {'_', AllBut(kPunctuation)},
    {'\\', kLatin},
    {'/', AllBut(kLatin)},
    {'l', ParseMembers("a..z")},
    {'L', ParseMembers("A..Z")},
    {'k', ParseMembers("a..j")},
    {'K', ParseMembers("A..J")},
    {'m', ParseMembers("k..z")},
    {'M', ParseMembers("K..Z")},
    {'c', kLowerCyrillic},
    {'C', kUpperCyrillic},
    {'+', kLowerCyrillic | kUpperCyrillic},
    {'-', AllBut(kLowerCyrillic | kUpperCyrillic)},
    {'b', CharSet("абгдежифхц"_cp)},
    {'B', CharSet("АБГДЕЖИФХЦ"_cp)},
    {'d', CharSet("взйклмнопрстучшщъыьэюяё"_cp)},
    {'D', CharSet("ВЗЙКЛМНОПРСТУЧШЩЪЫЬЭЮЯЁ"_cp)},
};

}  // namespace

ClassSource ClassSource::BuiltIn() {
  ClassSource source;
  // Must come before the loop, which overwrites the sets of the known names; filling afterwards
  // would wipe them out.
  source.classes_.fill(AllBut({}));
  for (const auto& [name, members] : kBuiltInClasses) source.classes_[name] = members;
  return source;
}

ClassSource ClassSource::FromClassMask(const std::vector<std::string>& lines) {
  ClassSource source;
  for (const std::string& line : lines) source.AddClassLine(line);
  return source;
}

void ClassSource::AddClassLine(std::string_view line) {
  // Skips a line without ":" in second place. The size check also keeps line[1] and substr(2)
  // within the line.
  if (line.size() < 2 || line[1] != ':') return;
  // Adds to what the class already holds, so "z:a" and a later "z:b" together give a and b.
  classes_[line[0]] = Members(line[0]) | ParseMembers(line.substr(2));
}

}  // namespace texttools
