// Texts that hold a list, such as the input histories: "|newest|older|". Field 0 is what stands
// before the first delimiter and field n follows the nth; a field counts only when a delimiter
// closes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace speech {

inline constexpr char kHistoryDelimiter = '|';

// The text of field `number`, as a view into `fields`.
std::optional<std::string_view> FindField(std::string_view fields, int number,
                                          char delimiter = kHistoryDelimiter);

// The number, from 1, of the first field that equals `word`, whatever the case and the blanks
// inside or before the two; 0 when there is none. A field that ends in more than the word does,
// if only in a blank, does not match.
int MatchField(std::string_view fields, std::string_view word, char delimiter = kHistoryDelimiter);

// Takes out a field and its closing delimiter, if it is there.
void DeleteField(std::string& fields, int number, char delimiter = kHistoryDelimiter);

// Makes `text` field 1. The result is cut at 255 characters.
void InsertField(std::string& fields, std::string_view text, char delimiter = kHistoryDelimiter);

}  // namespace speech
