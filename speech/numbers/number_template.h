// The templates that name a number's noun. Their forms are described in numbers.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

class NumberTemplate {
 public:
  explicit NumberTemplate(std::string_view text);

  // Counted from 0; empty when there are not that many.
  std::string Field(std::size_t number) const;

  // The rest is for templates that begin with a head.
  std::string Prefix() const;
  bool IsFeminine() const;
  bool IsNeuter() const;
  bool IsSilent() const;
  bool WantsNumber() const;
  // The number and its noun, or the one of them that the options ask for.
  std::string Phrase(std::string_view number, std::string_view noun) const;

 private:
  std::string_view Head() const;

  std::vector<std::string> fields_;
};

// Whether a template's options hold "мо" or "молчи".
bool AsksForSilence(std::string_view options);

}  // namespace speech
