#include "platform/machine/drives/short_names.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"

namespace platform {
namespace {

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::size_t kAliasHashLength = 3;
constexpr std::size_t kLongerAliasHashLength = 6;
constexpr char kAliasMark = '~';
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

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
std::string TakeDigits(std::uint64_t& hash, std::size_t count) {
  std::string digits;
  for (; digits.size() < count; hash /= kDigits.size()) digits += kDigits[hash % kDigits.size()];
  return digits;
}

std::string Alias(std::string_view usable, std::string_view digits, std::string_view extension) {
  std::string alias(usable.substr(0, kStemLength - 1 - digits.size()));
  alias += kAliasMark;
  alias += digits;
  alias += extension;
  return alias;
}

// A quick test that nearly all other names fail.
bool MayBeAliasOf(std::string_view linux_name, std::string_view upper_name) {
  if (!base::Contains(upper_name, kAliasMark)) return false;
  const std::string_view stem = upper_name.substr(0, upper_name.find('.'));
  std::uint64_t hash = Hash(linux_name);
  return stem.ends_with(TakeDigits(hash, kAliasHashLength)) ||
         stem.ends_with(TakeDigits(hash, kLongerAliasHashLength));
}

bool IsSpelt(std::string_view linux_name, std::string_view upper_name) {
  for (const char wanted : upper_name) {
    if (linux_name.empty()) return false;
    const std::optional<char> code = base::FromUnicode(base::TakeUtf8(linux_name));
    if (!code || base::UpperLetter(*code) != wanted) return false;
  }
  return linux_name.empty();
}

// Empty unless the name is fit for DOS as it stands.
std::string OwnName(std::string_view linux_name) {
  constexpr std::size_t kMaxBytes = 2 * (kStemLength + kExtensionLength) + 1;
  if (linux_name.size() > kMaxBytes) return "";
  const std::string name = base::UpperLetters(base::FromUtf8Exactly(linux_name).value_or(""));
  return IsShortName(name) && !IsDeviceName(name) ? name : "";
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

ShortNames ShortNamesOf(std::string_view linux_name) {
  // The dot of ".profile" begins no extension.
  const std::size_t dot = linux_name.rfind('.');
  const bool has_extension = dot != linux_name.npos && dot != 0;
  const std::string extension = has_extension ? AliasExtension(linux_name.substr(dot + 1)) : "";
  std::string usable =
      UsableCharacters(has_extension ? linux_name.substr(0, dot) : linux_name, kStemLength);
  if (usable.empty()) usable = "_";

  std::uint64_t hash = Hash(linux_name);
  return {OwnName(linux_name), Alias(usable, TakeDigits(hash, kAliasHashLength), extension),
          Alias(usable, TakeDigits(hash, kLongerAliasHashLength), extension)};
}

bool AnswersTo(std::string_view linux_name, std::string_view upper_name) {
  if (IsSpelt(linux_name, upper_name)) return true;
  return MayBeAliasOf(linux_name, upper_name) &&
         std::ranges::count(ShortNamesOf(linux_name), upper_name) > 0;
}

}  // namespace platform
