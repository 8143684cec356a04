// The English dictionary for the time of one look-up: RQ.ERD is unpacked into RQ.DIC, which is
// searched and browsed, and deleted with this object. Entries are numbered from 0.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/files.h"
#include "viewer/dictionary/store/dictionary_records.h"

namespace viewer {

// The values are the numbers of the viewer's error messages.
enum class [[nodiscard]] DictionaryError{
    kNone = 0,
    kCannotOpenIndex = 25,
    kCannotReadIndex = 26,
    kCannotOpenEntries = 27,
    kCannotOpenArchive = 29,
    kCannotCreateEntries = 30,
    kCannotUnpack = 31,
};

class DictionaryStore {
 public:
  // `directory` is where the dictionary's files lie.
  DictionaryStore(platform::Files& files, std::string_view directory);
  ~DictionaryStore();
  DictionaryStore(const DictionaryStore&) = delete;
  DictionaryStore& operator=(const DictionaryStore&) = delete;

  // Until this has succeeded there are no entries.
  DictionaryError Open();
  // Why Open could not open the archive or the index, or kNone.
  base::DosError Cause() const { return cause_; }

  std::int64_t Count() const { return count_; }
  // Nothing when there is no such entry or it cannot be read.
  std::optional<DictionaryEntry> Entry(std::int64_t number);
  // The first entry that begins with `word`, whose case and outer blanks do not count.
  std::optional<std::int64_t> Find(std::string_view word);

 private:
  std::string PathOf(std::string_view name) const;
  DictionaryError Unpack();
  DictionaryError ReadIndex();
  DictionaryError OpenEntries();

  platform::Files& files_;
  std::string directory_;
  bool created_ = false;  // RQ.DIC is this object's to delete.
  base::DosError cause_ = base::DosError::kNone;
  LetterIndex index_{};
  std::unique_ptr<platform::File> entries_;
  std::int64_t count_ = 0;
};

}  // namespace viewer
