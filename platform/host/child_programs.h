// Runs our programs as child processes, so that a crash never takes the voice down.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/machine/drives/dos_files.h"
#include "platform/machine/machine.h"

namespace platform {

class ChildPrograms final : public ProgramRunner {
 public:
  // Keeps the machine alive until a program's link can be read; false to give the program up.
  using AwaitCall = std::function<bool(int link)>;
  // A resident's process has died, or stopped answering.
  using ResidentLost = std::function<void(std::string_view program)>;

  ChildPrograms(std::filesystem::path folder, int shared_state_descriptor, DriveRoots drives,
                AwaitCall await_call, ResidentLost on_resident_lost);

  bool Has(std::string_view program) const override;
  std::optional<int> Run(std::string_view program, const Services& services) override;

 private:
  std::filesystem::path folder_;
  int shared_state_descriptor_;
  DriveRoots drives_;
  AwaitCall await_call_;
  ResidentLost on_resident_lost_;
};

}  // namespace platform
