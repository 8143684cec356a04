/*
 * Fingerprints file contents and keeps the table of names and fingerprints as lines of text. Write
 * prints the hash as sixteen hexadecimal digits, a blank and the name, and Read takes such a line
 * apart again at its first blank, so a name may hold blanks of its own. Find then answers from the
 * table in memory, without touching the disk.
 */
#include "platform/machine/drives/shipped_manifest.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "platform/machine/drives/replacement_file.h"

namespace platform {

ContentHash HashOf(std::string_view content) {
  // 64-bit FNV-1a.
  constexpr ContentHash kOffsetBasis = 0xCBF29CE484222325;
  constexpr ContentHash kPrime = 0x100000001B3;
  ContentHash hash = kOffsetBasis;
  // The cast matters for bytes above 127: a signed char of 0xFF would widen to 64 set bits and
  // change the hash.
  for (const char c : content) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
  return hash;
}

std::optional<ContentHash> HashOfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string content{std::istreambuf_iterator<char>(file), {}};
  if (!file.is_open() || file.bad()) return std::nullopt;
  return HashOf(content);
}

ShippedManifest ShippedManifest::Read(const std::filesystem::path& file) {
  ShippedManifest manifest;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t blank = line.find(' ');
    if (blank == line.npos || blank + 1 == line.size()) continue;
    ContentHash hash = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + blank, hash, 16);
    // The whole field must be a number. For "12G4 X" the parse ends at the G, short of the blank,
    // and the line is dropped.
    if (error == std::errc() && end == line.data() + blank)
      manifest.Set(line.substr(blank + 1), hash);
  }
  return manifest;
}

bool ShippedManifest::Write(const std::filesystem::path& file) const {
  std::ostringstream text;
  for (const auto& [name, hash] : hashes_) {
    text << std::hex << std::setw(16) << std::setfill('0') << hash << ' ' << name << '\n';
  }
  const OpenFile replacement = OpenReplacement(file);
  // Close is checked as well as Write, since the new content takes the name only there.
  return replacement && !Failed((*replacement)->Write(text.view())) &&
         !Failed((*replacement)->Close());
}

std::optional<ContentHash> ShippedManifest::Find(const std::string& name) const {
  const auto found = hashes_.find(name);
  return found == hashes_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace platform
