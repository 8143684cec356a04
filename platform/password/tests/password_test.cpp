/*
 * Checks that one password gives a different hash each time, and that a damaged hash simply
 * matches nothing.
 */
#include "platform/api/password.h"

#include <gtest/gtest.h>

#include "base/code_page.h"

namespace platform {
namespace {

TEST(PasswordTest, AHashIsSaltedAndMatchesOnlyItsPassword) {
  const std::string hash = HashPassword("пароль 1"_cp);
  EXPECT_TRUE(IsPasswordHash(hash));
  EXPECT_NE(hash, HashPassword("пароль 1"_cp));
  EXPECT_TRUE(MatchesPasswordHash("пароль 1"_cp, hash));
  EXPECT_FALSE(MatchesPasswordHash("Пароль 1"_cp, hash));
  EXPECT_FALSE(MatchesPasswordHash(hash, hash));
}

TEST(PasswordTest, ADamagedHashMatchesNothing) {
  const std::string hash = HashPassword("1");
  const std::string costly = "$y$jZT$" + hash.substr(7);
  // In turn: the mark alone, a hash cut short, one with a stray zero byte at its end, and one
  // whose mark names another cost.
  for (const std::string& damaged : {hash.substr(0, 7), hash.substr(0, 40), hash + '\0', costly}) {
    EXPECT_FALSE(MatchesPasswordHash("1", damaged)) << damaged;
  }
}

}  // namespace
}  // namespace platform
