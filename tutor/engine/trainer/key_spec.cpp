/*
 * Turns the short text that describes an exercise into a list of keys. ParseKeySpec first looks
 * for the one-character codes anywhere in the text, then hands each character after the first "_"
 * to AddKeyGroup, which finds the row or group that begins with it. The list follows the order of
 * the code table and then that of the characters after the mark, and duplicates are kept.
 */
#include "tutor/engine/trainer/key_spec.h"

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"

namespace tutor {
namespace {

using platform::CharacterKey;
using platform::Key;

constexpr std::string_view kKeyGroupTable[] = {
    "фывапролджэ"_cp, "йцукенгшщзхъ"_cp, "ячсмитьбюё"_cp, "\"!N$%,.;()-_=+:'", "asdfghjkl",
    ";:'\"",          "qwertyuiop",      "[{]}",          "zxcvbnm",           "<,>.",
    "`~@#^&*\\",      "ієїґ'"_cp};

void AddKeyGroup(char first, bool capitals, std::vector<Key>& keys) {
  for (const std::string_view group : kKeyGroupTable) {
    if (!group.starts_with(first)) continue;
    for (const char character : group) {
      keys.push_back(CharacterKey(character));
      // The test is on the group's first character: "a" with capitals gives a, A, s, S and so on,
      // while ";" gives its group once.
      if (capitals && base::IsLetter(first)) {
        keys.push_back(CharacterKey(base::UpperLetter(character)));
      }
    }
  }
}

std::vector<Key> KeysOf(std::string_view characters) {
  std::vector<Key> keys;
  for (const char character : characters) keys.push_back(CharacterKey(character));
  return keys;
}

}  // namespace

std::vector<Key> ParseKeySpec(std::string_view spec, bool capitals) {
  using enum Key;
  const std::pair<char, std::vector<Key>> codes[] = {
      {' ', {kSpace}},
      {U'й'_cp, {kTab, kEnter}},
      {'/', KeysOf(capitals ? "/?" : "/")},
      {'`', KeysOf("|")},
      {'0', {kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10}},
      {'1', KeysOf("0123456789")},
      {'6', {kIns, kHome, kPgUp}},
      {'7', {kBackspace, kDel, kEnd, kPgDn}},
      {'8', {kUp, kLeft, kDown, kRight}},
  };
  std::vector<Key> keys;
  // A code counts once however often it is written. The text after "_" is searched too, so "_й"
  // gives Tab, Enter and then the row from й to ъ.
  for (const auto& [code, named] : codes) {
    if (base::Contains(spec, code)) keys.insert(keys.end(), named.begin(), named.end());
  }
  if (const std::size_t mark = spec.find('_'); mark != spec.npos) {
    // A character written twice after the mark adds its group twice; one that begins no group adds
    // nothing.
    for (const char first : spec.substr(mark + 1)) AddKeyGroup(first, capitals, keys);
  }
  return keys;
}

}  // namespace tutor
