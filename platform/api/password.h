// Passwords as they are stored: salted one-way hashes, in printable text. Link `platform_password`.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Every call takes a new salt. The result has fewer than 128 characters.
std::string HashPassword(std::string_view password);
// Whether a stored text bears the mark of HashPassword.
bool IsPasswordHash(std::string_view stored);
// False for anything that is not a sound hash of this password.
bool MatchesPasswordHash(std::string_view password, std::string_view hash);

}  // namespace platform
