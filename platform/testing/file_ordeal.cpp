/*
 * Plays one scenario many times, each on a new machine, with a single file operation going wrong
 * each time. The operation's number rises until the scenario has none of that number; each number
 * is tried first as an error and then as a switch-off.
 */
#include <gtest/gtest.h>

#include "platform/testing/ordeals.h"

namespace platform::testing {
namespace {

DosError ErrorFor(FileOperation::Kind kind) {
  switch (kind) {
    case FileOperation::kRead: return DosError::kReadFault;
    case FileOperation::kWrite:
    case FileOperation::kClose: return DosError::kWriteFault;
    default: return DosError::kAccessDenied;
  }
}

// False when `act` has fewer operations than that.
bool FailOperation(const FileOrdeal& ordeal, int number, bool kill) {
  TestMachine machine;
  ordeal.prepare(machine);
  std::optional<FileFault> fault;
  int count = 0;
  machine.Disk().FailWhen([&](const FileOperation& operation) {
    // With number 3 the rule passes operations 1 and 2, faults the third and passes all later
    // ones, so the program may try to recover.
    if (++count != number) return DosError::kNone;
    fault = FileFault{operation, kill};
    if (kill) machine.SwitchOff();
    return ErrorFor(operation.kind);
  });
  ordeal.act(machine);
  // Comes before the check, whose own file work must meet no fault. The rule also refers to locals
  // that die before the machine does.
  machine.Disk().Heal();
  if (!fault) return false;

  SCOPED_TRACE(::testing::Message()
               << (kill ? "killed at" : "failed") << " operation " << number << " of kind "
               << fault->operation.kind << " on " << fault->operation.path);
  ordeal.check(machine, *fault);
  return true;
}

}  // namespace

void FailEachFileOperation(const FileOrdeal& ordeal) {
  // If `act` has four operations, the call for 5 gives false and ends the loop at 5; staying at 1
  // means there was not even a first.
  int number = 1;
  while (FailOperation(ordeal, number, false) && FailOperation(ordeal, number, true)) ++number;
  EXPECT_GT(number, 1) << "there was no file operation to fail";
}

}  // namespace platform::testing
