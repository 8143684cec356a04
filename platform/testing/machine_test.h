// The fixture and the matchers of tests that meet a program as its user does.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/testing/test_machine.h"

namespace platform::testing {

class MachineTest : public ::testing::Test, public TestMachine {
 protected:
  explicit MachineTest(const TestMachineOptions& options = {}) : TestMachine(options) {}

  using TestMachine::Run;

  TestDisk& disk = Disk();
};

// For Heard(): the words are said somewhere. Only letters and digits count, whatever their case,
// so stress marks, blanks, punctuation and the borders between utterances do not.
::testing::Matcher<const std::vector<std::string>&> Says(std::string_view words);
// The same for several, one after the other.
::testing::Matcher<const std::vector<std::string>&> SaysInOrder(std::vector<std::string> phrases);

}  // namespace platform::testing
