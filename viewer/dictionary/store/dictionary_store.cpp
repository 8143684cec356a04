/*
 * Unpacks the dictionary archive to a plain file of fixed-size records and looks words up in it.
 * Open runs three steps and stops at the first failure: unpack, read the letter index, open the
 * records. Find takes a starting offset from the index and scans forward through Entry, which also
 * serves reading by number. count_ stays 0 until the last step succeeds, so Entry returns before
 * touching the null entries_. The destructor deletes the unpacked file.
 */
#include "viewer/dictionary/store/dictionary_store.h"

#include <tuple>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "platform/api/explode.h"

namespace viewer {
namespace {

using platform::Failed;
using platform::OpenFile;
using platform::OpenMode;

constexpr std::string_view kArchiveName = "RQ.ERD";
constexpr std::string_view kEntriesName = "RQ.DIC";
constexpr std::string_view kIndexName = "RQ.NDX";
constexpr std::int64_t kRecordSize = DictionaryEntry::kRecordSize;

}  // namespace

DictionaryStore::DictionaryStore(platform::Files& files, std::string_view directory)
    : files_(files), directory_(directory) {}

DictionaryStore::~DictionaryStore() {
  // An open file may refuse deletion, so the reader is closed first.
  entries_.reset();
  if (created_) std::ignore = files_.Delete(PathOf(kEntriesName));
}

DictionaryError DictionaryStore::Open() {
  DictionaryError error = Unpack();
  if (error == DictionaryError::kNone) error = ReadIndex();
  if (error == DictionaryError::kNone) error = OpenEntries();
  return error;
}

std::optional<DictionaryEntry> DictionaryStore::Entry(std::int64_t number) {
  if (number < 0 || number >= count_) return std::nullopt;
  if (Failed(entries_->Seek(number * kRecordSize))) return std::nullopt;
  std::string record(kRecordSize, '\0');
  if (entries_->Read(record).ValueOr(0) != record.size()) return std::nullopt;
  return DecodeDictionaryEntry(record);
}

std::optional<std::int64_t> DictionaryStore::Find(std::string_view word) {
  const std::string sought = base::UpperLetters(base::Trim(word));
  const std::optional<std::size_t> letter = IndexLetterOf(sought);
  // An empty word has no letter and is turned away here; as a prefix it would match every entry.
  if (!letter || index_[*letter] < 0) return std::nullopt;
  // 0 says that no letter follows.
  const std::int64_t next_letter = *letter + 1 < index_.size() ? index_[*letter + 1] : 0;

  std::int64_t offset = index_[*letter];
  // Offset 282 is record 3 at 94 bytes each. An offset beyond the file ends the loop, since Entry
  // then gives nothing.
  while (const std::optional<DictionaryEntry> entry = Entry(offset / kRecordSize)) {
    if (entry->word.starts_with(sought)) return offset / kRecordSize;
    offset += kRecordSize;
    if (next_letter != 0 && offset > next_letter) break;
  }
  return std::nullopt;
}

std::string DictionaryStore::PathOf(std::string_view name) const {
  return base::JoinPath(directory_, name);
}

DictionaryError DictionaryStore::Unpack() {
  OpenFile archive = files_.Open(PathOf(kArchiveName), OpenMode::kRead);
  if (!archive) {
    cause_ = archive.Error();
    return DictionaryError::kCannotOpenArchive;
  }
  OpenFile entries = files_.Open(PathOf(kEntriesName), OpenMode::kCreate);
  if (!entries) return DictionaryError::kCannotCreateEntries;
  // Set before unpacking, so that a half-written file is deleted too.
  created_ = true;
  const bool unpacked = platform::Explode(**archive, **entries) == platform::ExplodeResult::kDone;
  if (!unpacked || Failed((*entries)->Close())) return DictionaryError::kCannotUnpack;
  return DictionaryError::kNone;
}

DictionaryError DictionaryStore::ReadIndex() {
  OpenFile file = files_.Open(PathOf(kIndexName), OpenMode::kRead);
  if (!file) {
    cause_ = file.Error();
    return DictionaryError::kCannotOpenIndex;
  }
  std::string record(sizeof(LetterIndex), '\0');
  // Cut to what was read, so that the decoder refuses a short file or a failed read instead of
  // taking the filler for offsets.
  record.resize((*file)->Read(record).ValueOr(0));
  const std::optional<LetterIndex> index = DecodeLetterIndex(record);
  if (!index) return DictionaryError::kCannotReadIndex;
  index_ = *index;
  return DictionaryError::kNone;
}

DictionaryError DictionaryStore::OpenEntries() {
  OpenFile file = files_.Open(PathOf(kEntriesName), OpenMode::kRead);
  if (!file) return DictionaryError::kCannotOpenEntries;
  entries_ = std::move(*file);
  // A trailing part of a record is not counted.
  count_ = entries_->Size().ValueOr(0) / kRecordSize;
  return DictionaryError::kNone;
}

}  // namespace viewer
