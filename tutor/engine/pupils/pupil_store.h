// The tutor's two files of records, in the current directory: the pupil file, in which a pupil's
// number is the place of the record, and the hand-over from one program to the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api/files.h"
#include "tutor/engine/pupils/pupil_record.h"

namespace tutor {

inline constexpr std::string_view kPupilFile = "zv.stu";
inline constexpr std::string_view kHandOverFile = "zv.dru";

// `stored` is the Password of a record.
bool PasswordMatches(std::string_view typed, std::string_view stored);

// What writes tells whether it succeeded, and leaves the file as it was when not.
class PupilStore {
 public:
  // The password is that of record 0, the teacher's, in a pupil file that has to be made.
  PupilStore(platform::Files& files, std::string initial_record_password);

  [[nodiscard]] bool CreateIfMissing();
  // Nothing when there is no such record or the file cannot be read.
  std::optional<PupilRecord> Read(int number);
  // The number for a newcomer; nothing when the file cannot be read.
  std::optional<int> FreeNumber();
  // Refuses when the record's number is that of another pupil.
  [[nodiscard]] bool Save(const PupilRecord& record);
  // Makes the record's slot a free one.
  [[nodiscard]] bool Remove(PupilRecord record);

  // Reads and deletes it.
  std::optional<PupilRecord> TakeHandOver();
  [[nodiscard]] bool SaveHandOver(const PupilRecord& record);

 private:
  std::optional<std::string> ReadRecords();
  bool Write(const PupilRecord& record, std::string_view owner_password);

  platform::Files& files_;
  std::string initial_record_password_;
};

}  // namespace tutor
