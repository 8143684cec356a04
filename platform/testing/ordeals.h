// What every program that holds the user's work must come through.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/testing/test_machine.h"

namespace platform::testing {

struct FileFault {
  FileOperation operation;
  bool killed;  // The program was killed just before the operation; otherwise it failed.
};

struct FileOrdeal {
  // Installs the programs and writes the files.
  std::function<void(TestMachine&)> prepare;
  // Runs what saves the user's data.
  std::function<void(TestMachine&)> act;
  // Expects that the old or the new content is whole, and that a failure was heard.
  std::function<void(TestMachine&, const FileFault&)> check;
};

// On a fresh machine each time, makes each file operation of `act` in turn fail, and kills the
// program at each.
void FailEachFileOperation(const FileOrdeal& ordeal);

// Seeded steps from the whole keyboard, with some mouse, interruptions and waiting; `favourites`
// are mixed in often, to get deep into a program. There are `count` of them, or as many as the
// environment variable TALKDESK_RANDOM_KEYS asks for. Copies of the source share their place, so a
// program that ends can be started again on the rest:
//   const StepSource keys = RandomKeys(1, 2000);
//   while (Run("tarlem", keys) != kSwitchedOff) continue;
StepSource RandomKeys(std::uint32_t seed, int count, const Steps& favourites = {});

}  // namespace platform::testing
