/*
 * Translates dictionary entries and the letter index between memory and their stored bytes, and
 * maps a word to its place in that index. Reading and writing step through the fields in the same
 * order.
 */
#include "viewer/dictionary/store/dictionary_records.h"

#include "base/letters.h"
#include "base/record_fields.h"

namespace viewer {

DictionaryEntry DecodeDictionaryEntry(std::string_view record) {
  base::RecordReader fields(record);
  // Braced initializers are evaluated from left to right, so the word is read before the
  // translation, as it was written.
  return {.word = fields.Text(DictionaryEntry::kMaxWordLength),
          .translation = fields.Text(DictionaryEntry::kMaxTranslationLength)};
}

std::string EncodeDictionaryEntry(const DictionaryEntry& entry) {
  base::RecordWriter fields;
  fields.Text(entry.word, DictionaryEntry::kMaxWordLength);
  fields.Text(entry.translation, DictionaryEntry::kMaxTranslationLength);
  return fields.Record();
}

std::optional<LetterIndex> DecodeLetterIndex(std::string_view record) {
  base::RecordReader fields(record);
  LetterIndex index;
  for (std::int32_t& offset : index) offset = fields.Number<std::int32_t>();
  // A whole index takes 26 offsets of 4 bytes, 104 in all.
  return fields.Sound() ? std::optional(index) : std::nullopt;
}

std::string EncodeLetterIndex(const LetterIndex& index) {
  base::RecordWriter fields;
  for (const std::int32_t offset : index) fields.Number<std::int32_t>(offset);
  return fields.Record();
}

std::optional<std::size_t> IndexLetterOf(std::string_view word) {
  if (word.empty() || !base::IsLatinLetter(word.front())) return std::nullopt;
  return base::UpperLetter(word.front()) - 'A';
}

}  // namespace viewer
