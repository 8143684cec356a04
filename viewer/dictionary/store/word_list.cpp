/*
 * Parses the word list into sorted entries, then makes two files from them: the imploded records
 * and an index of where each letter begins. Both must come from the same sorted entries, because
 * the index just counts the records that precede a letter.
 */
#include "viewer/dictionary/store/word_list.h"

#include <algorithm>
#include <stdexcept>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"
#include "platform/explode/implode.h"

namespace viewer {
namespace {

DictionaryEntry ParseEntry(std::string_view line) {
  const std::vector<std::string> sides = base::Split(line, '=');
  const DictionaryEntry entry = {.word = base::UpperLetters(base::Trim(sides.front())),
                                 .translation = std::string(base::Trim(sides.back()))};
  // A line without "=" has one side, which is both front and back, and "a=b=c" has three, so the
  // count rejects both. ComposeDictionaryIndex relies on the letter check when it dereferences
  // IndexLetterOf.
  if (sides.size() != 2 || !IndexLetterOf(entry.word) ||
      entry.word.size() > DictionaryEntry::kMaxWordLength ||
      entry.translation.size() > DictionaryEntry::kMaxTranslationLength) {
    throw std::runtime_error("a malformed or too long entry: " + base::ToUtf8(line));
  }
  return entry;
}

}  // namespace

std::vector<DictionaryEntry> ParseWordList(const std::vector<std::string>& lines) {
  std::vector<DictionaryEntry> entries;
  for (const std::string& line : lines) {
    if (!line.empty() && !line.starts_with('#')) entries.push_back(ParseEntry(line));
  }
  // Stable, so entries for the same word keep their source order.
  std::ranges::stable_sort(entries, {}, &DictionaryEntry::word);
  return entries;
}

std::string ComposeDictionaryArchive(const std::vector<DictionaryEntry>& entries) {
  std::string records;
  for (const DictionaryEntry& entry : entries) records += EncodeDictionaryEntry(entry);
  return platform::implode::Implode(records);
}

// A letter without words gets the offset of the next one that has some.
std::string ComposeDictionaryIndex(const std::vector<DictionaryEntry>& entries) {
  LetterIndex index{};
  for (const DictionaryEntry& entry : entries) {
    // Offsets count unpacked records: two words under letter 0 and one under letter 1 put index[1]
    // at two records and index[2] onwards at three.
    for (std::size_t later = *IndexLetterOf(entry.word) + 1; later < index.size(); ++later) {
      index[later] += DictionaryEntry::kRecordSize;
    }
  }
  return EncodeLetterIndex(index);
}

}  // namespace viewer
