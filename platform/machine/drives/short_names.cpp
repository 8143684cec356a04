#include "platform/machine/drives/short_names.h"

#include <algorithm>
#include <cstdint>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"

namespace platform {
namespace {

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::size_t kAliasHashLength = 3;
constexpr std::size_t kLongerAliasHashLength = 6;

// None of these means anything in an unquoted batch line.
bool IsNameCharacter(char c) {
  return base::IsLetter(c) || base::IsDigit(c) || base::Contains("_-!#$&'()@^{}~", c);
}

bool IsNamePart(std::string_view part, std::size_t max_length) {
  return !part.empty() && part.size() <= max_length && std::ranges::all_of(part, IsNameCharacter);
}

std::string UsableCharacters(std::string_view utf8, std::size_t count) {
  std::string usable;
  while (!utf8.empty() && usable.size() < count) {
    const std::optional<char> code = base::FromUnicode(base::TakeUtf8(utf8));
    if (code && IsNameCharacter(*code)) usable += base::UpperLetter(*code);
  }
  return usable;
}

// With its dot. A document such as "notes.comments" must not come to look like a program.
std::string AliasExtension(std::string_view extension) {
  std::string cut = UsableCharacters(extension, kExtensionLength);
  const bool runnable = cut == "BAT" || cut == "COM" || cut == "EXE";
  if (runnable && extension.size() != kExtensionLength) cut.back() = '_';
  return cut.empty() ? cut : '.' + cut;
}

// Aliases are stored in the user's lists and settings, so this must never change. It is FNV-1a
// with a final mix, which spreads names that differ only in their last byte.
std::uint64_t Hash(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  hash = (hash ^ hash >> 33) * 0xFF51AFD7ED558CCD;
  return hash ^ hash >> 33;
}

// Uses up the lowest digits of the hash.
std::string AliasStem(std::string_view usable, std::size_t hash_length, std::uint64_t& hash) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string stem(usable.substr(0, kStemLength - 1 - hash_length));
  stem += kAliasMark;
  for (std::size_t i = 0; i < hash_length; ++i, hash /= kDigits.size()) {
    stem += kDigits[hash % kDigits.size()];
  }
  return stem;
}

}  // namespace

bool IsShortName(std::string_view dos_name) {
  const std::size_t dot = dos_name.find('.');
  return IsNamePart(dos_name.substr(0, dot), kStemLength) &&
         (dot == dos_name.npos || IsNamePart(dos_name.substr(dot + 1), kExtensionLength));
}

bool IsDeviceName(std::string_view dos_name) {
  constexpr std::string_view kDevices[] = {"AUX", "CLOCK$", "COM1", "COM2", "COM3", "COM4",
                                           "CON", "LPT1",   "LPT2", "LPT3", "NUL",  "PRN"};
  return std::ranges::any_of(kDevices, [&](std::string_view device) {
    return device.size() == dos_name.size() && base::EqualIgnoringCase(device, dos_name);
  });
}

std::optional<std::string> CaseBlindForm(std::string_view linux_name) {
  std::optional<std::string> name = base::FromUtf8Exactly(linux_name);
  if (name) std::ranges::transform(*name, name->begin(), base::UpperLetter);
  return name;
}

ShortNames ShortNamesOf(std::string_view linux_name) {
  std::string own = CaseBlindForm(linux_name).value_or("");
  if (!IsShortName(own) || IsDeviceName(own)) own.clear();

  // The dot of ".profile" begins no extension.
  const std::size_t dot = linux_name.rfind('.');
  const bool has_extension = dot != linux_name.npos && dot != 0;
  const std::string extension = has_extension ? AliasExtension(linux_name.substr(dot + 1)) : "";
  std::string usable =
      UsableCharacters(has_extension ? linux_name.substr(0, dot) : linux_name, kStemLength);
  if (usable.empty()) usable = "_";

  std::uint64_t hash = Hash(linux_name);
  return {std::move(own), AliasStem(usable, kAliasHashLength, hash) + extension,
          AliasStem(usable, kLongerAliasHashLength, hash) + extension};
}

}  // namespace platform
