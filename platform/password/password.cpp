/*
 * Hashes passwords with yescrypt through libcrypt. The stored string carries its own cost and
 * salt, so a check hashes the password again with that string as the setting and compares the
 * results.
 */
#include "platform/api/password.h"

#include <crypt.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>

namespace platform {
namespace {

constexpr char kYescrypt[] = "$y$";
// The cost shows in the hash's prefix: change it and kMark must change too, after which hashes
// with the earlier mark are refused.
constexpr unsigned long kCost = 5;
// The mark includes the cost, so that a damaged file cannot ask for hours or gigabytes.
constexpr std::string_view kMark = "$y$j9T$";

std::optional<std::string> Crypt(std::string_view password, const std::string& setting) {
  const auto scratch = std::make_unique<crypt_data>();
  const char* hash =
      crypt_rn(std::string(password).c_str(), setting.c_str(), scratch.get(), sizeof(crypt_data));
  if (!hash) return std::nullopt;
  return hash;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  char setting[CRYPT_GENSALT_OUTPUT_SIZE];
  // With no random bytes given, libcrypt draws the salt itself.
  if (crypt_gensalt_rn(kYescrypt, kCost, nullptr, 0, setting, sizeof setting)) {
    if (const auto hash = Crypt(password, setting)) return *hash;
  }
  throw std::system_error(errno, std::generic_category(), "cannot hash a password");
}

bool IsPasswordHash(std::string_view stored) { return stored.starts_with(kMark); }

bool MatchesPasswordHash(std::string_view password, std::string_view hash) {
  return IsPasswordHash(hash) && Crypt(password, std::string(hash)) == hash;
}

}  // namespace platform
