/*
 * Keeps pupils as records of equal size in one file, which is read whole, changed in memory and
 * saved whole. Save and Remove both go through Write, which checks the password of whoever holds
 * the place before it replaces the record. The hand-over is a file of its own with a single
 * record, gone once it has been taken.
 */
#include "tutor/engine/pupils/pupil_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/api/password.h"

namespace tutor {
namespace {

// A record stores its number in 16 signed bits, so the last usable number is 32766.
constexpr int kMaxRecords = std::numeric_limits<std::int16_t>::max();
// A file that was deleted or put back from a copy may end before a pupil's record. A number much
// further off comes from a damaged hand-over.
constexpr int kLargestGap = 1000;

// A broken tail is not counted: 4000 bytes hold 2 records, and 568 bytes are left over.
int CountOf(std::string_view records) {
  return static_cast<int>(records.size() / kPupilRecordSize);
}

PupilRecord RecordAt(std::string_view records, int number) {
  PupilRecord record = PupilRecord::Decode(records.substr(number * kPupilRecordSize));
  // The place decides the number, whatever the stored bytes say.
  record.RegistrationNumber = number;
  return record;
}

// One of the two may still be in the clear.
bool SamePassword(std::string_view one, std::string_view other) {
  // Two hashes or two clear passwords are compared as they are; of a mixed pair, the clear one is
  // checked against the hash.
  if (platform::IsPasswordHash(one) == platform::IsPasswordHash(other)) return one == other;
  return platform::MatchesPasswordHash(one, other) || platform::MatchesPasswordHash(other, one);
}

}  // namespace

bool PasswordMatches(std::string_view typed, std::string_view stored) {
  return platform::IsPasswordHash(stored) ? platform::MatchesPasswordHash(typed, stored)
                                          : typed == stored;
}

PupilStore::PupilStore(platform::Files& files, std::string initial_record_password)
    : files_(files), initial_record_password_(std::move(initial_record_password)) {}

bool PupilStore::CreateIfMissing() {
  if (files_.IsFile(kPupilFile)) return true;
  const PupilRecord teacher{.PupilName = "Рулик"_cp,
                            .Password = platform::HashPassword(initial_record_password_),
                            .RegistrationNumber = 0,
                            .address = {.informal = true}};
  return !Failed(files_.Save(kPupilFile, teacher.Encode()));
}

std::optional<std::string> PupilStore::ReadRecords() {
  constexpr std::size_t kLargestFile = kMaxRecords * kPupilRecordSize;
  const auto entry = files_.Find(kPupilFile);
  // A file too large counts as unreadable, so Write gives up and leaves it alone.
  if (!entry || std::cmp_greater(entry->size, kLargestFile)) return std::nullopt;
  auto records = files_.ReadAll(kPupilFile, kLargestFile);
  if (!records) return std::nullopt;
  return std::move(*records);
}

std::optional<PupilRecord> PupilStore::Read(int number) {
  const auto records = ReadRecords();
  if (!records || number < 0 || number >= CountOf(*records)) return std::nullopt;
  return RecordAt(*records, number);
}

std::optional<int> PupilStore::FreeNumber() {
  const auto records = CreateIfMissing() ? ReadRecords() : std::nullopt;
  if (!records) return std::nullopt;
  // Place 0 is the teacher's. A freed place is given out again before the file grows.
  for (int number = 1; number < CountOf(*records); ++number) {
    if (!RecordAt(*records, number).IsRegistered()) return number;
  }
  return CountOf(*records);
}

bool PupilStore::Save(const PupilRecord& record) { return Write(record, record.Password); }

bool PupilStore::Remove(PupilRecord record) {
  // The empty password frees the slot, while the old one still has to prove to Write whose slot it
  // is.
  const std::string password = std::exchange(record.Password, "");
  return Write(record, password);
}

bool PupilStore::Write(const PupilRecord& record, std::string_view owner_password) {
  const int number = record.RegistrationNumber;
  auto records = CreateIfMissing() ? ReadRecords() : std::nullopt;
  if (!records || number < 0) return false;
  const int count = CountOf(*records);
  // With 5 records in the file, numbers up to 1004 are accepted.
  if (number >= std::min(count + kLargestGap, kMaxRecords)) return false;
  if (number < count) {
    const PupilRecord present = RecordAt(*records, number);
    if (present.IsRegistered() && !SamePassword(present.Password, owner_password)) return false;
  } else {
    // Cut to whole records first, or a broken tail would end up inside the new slots. The second
    // call fills the gap with zero bytes.
    records->resize(count * kPupilRecordSize);
    records->resize((number + 1) * kPupilRecordSize);
  }
  records->replace(number * kPupilRecordSize, kPupilRecordSize, record.Encode());
  return !Failed(files_.Save(kPupilFile, *records));
}

std::optional<PupilRecord> PupilStore::TakeHandOver() {
  const auto bytes = files_.ReadAll(kHandOverFile, kPupilRecordSize);
  // Deleted even when it could not be used, so that a later start does not meet it again.
  static_cast<void>(files_.Delete(kHandOverFile));  // Most often there is none.
  // Decode would fill a short record with zeros, so the length is checked here.
  if (!bytes || bytes->size() < kPupilRecordSize) return std::nullopt;
  return PupilRecord::Decode(*bytes);
}

bool PupilStore::SaveHandOver(const PupilRecord& record) {
  return !Failed(files_.Save(kHandOverFile, record.Encode()));
}

}  // namespace tutor
