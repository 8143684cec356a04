// Any bytes may stand in the pupil file, the hand-over and the dictation files. The first byte
// chooses which of them gets the rest.
#include <cstdint>
#include <cstdlib>

#include "platform/testing/test_machine.h"
#include "tutor/engine/pupils/pupil_record.h"
#include "tutor/programs/belvik/belvik.h"
#include "tutor/programs/zv2/zv2.h"
#include "tutor/programs/zvmenu/zvmenu.h"

namespace tutor {
namespace {

using platform::testing::TestMachine;

std::string Record(int number, std::string_view password) {
  return PupilRecord{.Password = std::string(password), .RegistrationNumber = number}.Encode();
}

// Turns input of any length into exactly one record's worth of bytes: longer input is cut, shorter
// input is filled up with FF.
std::string WholeRecord(std::string bytes) {
  bytes.resize(kPupilRecordSize, '\xFF');
  return bytes;
}

void TryHandOver(TestMachine& machine, const std::string& bytes) {
  const std::string others = Record(0, "teacher's own") + Record(1, "pupil's own");
  machine.Disk().WriteBytes("zv.stu", others);
  machine.Disk().WriteBytes("zv.dru", WholeRecord(bytes));
  machine.Run("zvmenu", {"key F7", "key F9", "key Esc", "key Enter"});
  // Both names in the pupil file end in "'s own", so one test recognises a hand-over that carries
  // either password. Such a record may change its own entry, and the check below is skipped for
  // it.
  const bool is_owner = PupilRecord::Decode(bytes).Password.ends_with("'s own");
  // A prefix test, not equality: the run may add records behind the first two, but these must stay
  // byte for byte. The abort is what the fuzzer reports as a finding.
  if (!is_owner && !machine.Disk().ReadBytes("zv.stu").starts_with(others)) std::abort();
}

void TryPupilFile(TestMachine& machine, const std::string& bytes) {
  // The input stands here twice: as a full record in the place of pupil 1, then raw, so the file
  // can also end in the middle of a record.
  machine.Disk().WriteBytes("zv.stu", Record(0, "t") + WholeRecord(bytes) + bytes);
  machine.Disk().WriteBytes("zv.dru", Record(0, "t"));
  machine.Run("zvmenu", {"key F2", "type 1", "key Enter", "key F7", "key F9", "key Esc"});
}

void TryDictation(TestMachine& machine, std::string_view program, const std::string& bytes) {
  machine.Disk().WriteBytes("zv.dkt", "ДИКТАНТ 10\n"_cp + bytes);
  machine.Disk().WriteBytes("wb.dkt", "\nУРОК 1\n"_cp + bytes);
  machine.Disk().WriteBytes("zv.dru", Record(kNone, ""));
  machine.Run(program, {"key Down", "key Enter", "key Enter", "key F1", "key F6", "key Space"});
}

}  // namespace
}  // namespace tutor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both the choice by data[0] and the copy from data + 1 need at least one byte. A single byte
  // leaves an empty string to test.
  if (size == 0) return 0;
  const std::string bytes(data + 1, data + size);
  platform::testing::TestMachine machine;
  machine.Install("zvmenu", tutor::zvmenu::Main);
  machine.Install("zv2", tutor::zv2::Main);
  machine.Install("belvik", tutor::belvik::Main);
  switch (data[0] % 4) {
    case 0: tutor::TryHandOver(machine, bytes); break;
    case 1: tutor::TryPupilFile(machine, bytes); break;
    case 2: tutor::TryDictation(machine, "zv2 58", bytes); break;
    default: tutor::TryDictation(machine, "belvik", bytes);
  }
  return 0;
}
