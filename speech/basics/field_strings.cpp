/*
 * Keeps lists inside a single string and finds entries by scanning for delimiters. FindField
 * returns a view into that string, and MatchField and DeleteField both rely on it. Nothing is
 * indexed, so field numbers shift after each insertion or deletion.
 */
#include "speech/basics/field_strings.h"

#include "base/letters.h"
#include "base/text.h"

namespace speech {
namespace {

// Blanks are skipped on both sides before each pair of characters. The loop ends with the word, so
// "AB" matches "a b ".
bool FieldEquals(std::string_view field, std::string_view word) {
  while (!word.empty()) {
    field = base::TrimLeft(field);
    word = base::TrimLeft(word);
    if (field.empty() || word.empty()) break;
    if (base::UpperTable[field.front()] != base::UpperTable[word.front()]) return false;
    field.remove_prefix(1);
    word.remove_prefix(1);
  }
  return field.empty() && word.empty();
}

}  // namespace

std::optional<std::string_view> FindField(std::string_view fields, int number, char delimiter) {
  for (; number > 0; --number) {
    const auto opening = fields.find(delimiter);
    if (opening == fields.npos) return std::nullopt;
    // For field 2 of "|new|old|" this leaves "new|old|", then "old|", and the result is "old".
    fields.remove_prefix(opening + 1);
  }
  const auto closing = fields.find(delimiter);
  // Two delimiters at the very end hold no field.
  if (closing == fields.npos || fields.size() == 1) return std::nullopt;
  return fields.substr(0, closing);
}

int MatchField(std::string_view fields, std::string_view word, char delimiter) {
  for (int number = 1; const auto field = FindField(fields, number, delimiter); ++number) {
    if (FieldEquals(*field, word)) return number;
  }
  return 0;
}

void DeleteField(std::string& fields, int number, char delimiter) {
  if (const auto field = FindField(fields, number, delimiter)) {
    // The view's address gives the offset. Deleting field 1 of "|a|b|" erases "a|" and leaves
    // "|b|".
    fields.erase(field->data() - fields.data(), field->size() + 1);
  }
}

void InsertField(std::string& fields, std::string_view text, char delimiter) {
  const std::string entry = delimiter + std::string(text);
  // An empty list first becomes "|", so that inserting "|a" gives "|a|", closed on both sides.
  if (!base::Contains(fields, delimiter)) fields += delimiter;
  fields.insert(fields.find(delimiter), entry);
  if (fields.size() > base::kMaxTextLength) fields.resize(base::kMaxTextLength);
}

}  // namespace speech
