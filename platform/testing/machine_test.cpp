/*
 * Decides whether expected phrases occur in what a program said. Both sides are reduced to bare
 * upper-case letters and digits, and each phrase is then searched for behind the one before it. A
 * single phrase is just a list of one.
 */
#include "platform/testing/machine_test.h"

#include "base/code_page.h"
#include "base/letters.h"

namespace platform::testing {
namespace {

// Works in the code page, where a letter is one char and can be tested and raised alone.
std::string LettersAndDigits(std::string_view utf8) {
  std::string kept;
  for (const char c : base::FromUtf8(utf8)) {
    if (base::IsLetter(c) || base::IsDigit(c)) kept += base::UpperLetter(c);
  }
  return kept;
}

class SaysMatcher {
 public:
  using is_gtest_matcher = void;

  explicit SaysMatcher(std::vector<std::string> phrases) : phrases_(std::move(phrases)) {}

  bool MatchAndExplain(const std::vector<std::string>& heard, std::ostream* explanation) const {
    std::string all;
    // The bar shows the borders in a failure message, but is dropped from `letters`, so a phrase
    // may run across two utterances.
    for (const std::string& utterance : heard) all += utterance + " | ";
    if (explanation) *explanation << "\n  heard: " << all;

    const std::string letters = LettersAndDigits(all);
    std::size_t place = 0;
    for (const std::string& phrase : phrases_) {
      const std::string wanted = LettersAndDigits(phrase);
      place = letters.find(wanted, place);
      if (place == letters.npos) return false;
      // Phrases can neither overlap nor swap: in "one two", "two" is found at 3 and moves the
      // place to 6, from where "one" is not found.
      place += wanted.size();
    }
    return true;
  }
  void DescribeTo(std::ostream* out) const { Describe(*out << "says"); }
  void DescribeNegationTo(std::ostream* out) const { Describe(*out << "does not say"); }

 private:
  void Describe(std::ostream& out) const {
    for (const std::string& phrase : phrases_) out << " \"" << phrase << '"';
  }

  std::vector<std::string> phrases_;
};

}  // namespace

::testing::Matcher<const std::vector<std::string>&> Says(std::string_view words) {
  return SaysInOrder({std::string(words)});
}

::testing::Matcher<const std::vector<std::string>&> SaysInOrder(std::vector<std::string> phrases) {
  return SaysMatcher(std::move(phrases));
}

}  // namespace platform::testing
