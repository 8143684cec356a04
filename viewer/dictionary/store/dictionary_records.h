// The stored form of the English dictionary: the records of RQ.DIC and the letter index RQ.NDX.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace viewer {

struct DictionaryEntry {
  static constexpr std::size_t kMaxWordLength = 20;
  static constexpr std::size_t kMaxTranslationLength = 72;
  static constexpr std::size_t kRecordSize = 1 + kMaxWordLength + 1 + kMaxTranslationLength;

  std::string word;         // Upper case.
  std::string translation;  // May carry stress marks.
};

DictionaryEntry DecodeDictionaryEntry(std::string_view record);
std::string EncodeDictionaryEntry(const DictionaryEntry& entry);

// For each letter, A first, the byte offset of its first entry.
using LetterIndex = std::array<std::int32_t, 26>;

// Nothing when the record is too short.
std::optional<LetterIndex> DecodeLetterIndex(std::string_view record);
std::string EncodeLetterIndex(const LetterIndex& index);

// The place of a word's first character in the index; nothing unless it is a Latin letter.
std::optional<std::size_t> IndexLetterOf(std::string_view word);

}  // namespace viewer
