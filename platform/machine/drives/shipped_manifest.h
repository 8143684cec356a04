// What the host put on drive C:, by name and content, so that an update can tell the files that
// are still as shipped from those that the user changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A file's content in 64 bits. Not proof against a forger: it only has to notice an edit.
using ContentHash = std::uint64_t;

ContentHash HashOf(std::string_view content);
// Nothing when the file cannot be read.
std::optional<ContentHash> HashOfFile(const std::filesystem::path& path);

// One line for each file: its hash in hexadecimal, a blank, and its path below the system folder
// with "/", as shipped. Lines that make no sense are passed over.
class ShippedManifest {
 public:
  static constexpr std::string_view kFileName = "SHIPPED.LST";

  // Empty when the file is missing or unreadable.
  static ShippedManifest Read(const std::filesystem::path& file);
  // Whole or not at all. False when it could not be written.
  bool Write(const std::filesystem::path& file) const;

  std::optional<ContentHash> Find(const std::string& name) const;
  void Set(const std::string& name, ContentHash hash) { hashes_[name] = hash; }

  bool operator==(const ShippedManifest&) const = default;

 private:
  std::map<std::string, ContentHash> hashes_;
};

}  // namespace platform
