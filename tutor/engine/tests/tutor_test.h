// The fixture of the tutor's tests, and ways to tell what a pupil does and hears.
#pragma once

#include <string>
#include <vector>

#include "platform/testing/machine_test.h"
#include "tutor/engine/pupils/pupil_record.h"
#include "tutor/engine/speech/normaliser.h"

namespace tutor {

using platform::testing::kSwitchedOff;
using platform::testing::Steps;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// For Heard(): these texts are said in this order, however the normaliser has written them.
template <typename... Texts>
auto Said(const Texts&... texts) {
  return platform::testing::SaysInOrder({base::ToUtf8(Normalise(base::FromUtf8(texts)))...});
}

inline Steps operator+(Steps first, const Steps& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline Steps Times(int count, const Steps& steps) {
  Steps all;
  while (count-- > 0) all.insert(all.end(), steps.begin(), steps.end());
  return all;
}

inline Steps Answer(const std::string& text) { return {"type " + text, "key Enter"}; }

// The password is stored in the clear, as in an old file.
inline PupilRecord Pupil(int number, std::string_view name, std::string_view password) {
  return {.PupilName = base::FromUtf8(name),
          .Password = std::string(password),
          .RegistrationNumber = number};
}

// A teacher, a free slot, and two pupils.
inline std::string School() {
  return Pupil(0, "Рулик", "vintol").Encode() + Pupil(1, "", "").Encode() +
         Pupil(2, "Анна", "22").Encode() + Pupil(3, "Борис", "33").Encode();
}

class TutorTest : public platform::testing::MachineTest {
 protected:
  using MachineTest::MachineTest;

  PupilRecord Stored(int number) {
    return PupilRecord::Decode(disk.ReadBytes("zv.stu").substr(number * kPupilRecordSize));
  }
  PupilRecord HandedOver() { return PupilRecord::Decode(disk.ReadBytes("zv.dru")); }
  void HandOver(const PupilRecord& pupil) { disk.WriteBytes("zv.dru", pupil.Encode()); }

  int TimesHeard(std::string_view text) {
    const auto matcher = Said(text);
    int count = 0;
    for (const std::string& utterance : Heard()) count += matcher.Matches({utterance});
    return count;
  }
};

}  // namespace tutor
