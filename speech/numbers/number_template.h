// The templates that name a number's noun. Their forms are described in numbers.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "speech/numbers/wording.h"

namespace speech {

// The option words of a template. They count wherever they stand, so "молчи" is "мо".
struct TemplateOptions {
  explicit TemplateOptions(std::string_view words);

  // What goes to the screen, given the number in its written form.
  std::string Printed(std::string_view written) const;

  bool silent;
  bool print;
  bool end_line;
  bool without_number;
  bool without_noun;
  bool give_noun;
  bool give_ending;
};

class NumberTemplate {
 public:
  explicit NumberTemplate(std::string_view text);

  // Counted from 0; empty when there are not that many.
  std::string Field(std::size_t number) const;

  // The rest is for templates that begin with a head.
  std::string Prefix() const;
  bool IsFeminine() const;
  bool IsNeuter() const;
  TemplateOptions Options() const { return TemplateOptions(Head()); }

 private:
  std::string_view Head() const;

  std::vector<std::string> fields_;
};

// A count before the options of its template have been applied.
struct Count {
  double value;
  std::string prefix;
  // The spoken prefix and number, as one phrase or more; the noun joins the last.
  std::vector<std::string> number;
  std::string noun;
};

Wording WithOptions(const Count& count, const TemplateOptions& options);

}  // namespace speech
