// A machine with the installation's programs and all that they call.
#pragma once

#include "platform/testing/linux_tree.h"
#include "platform/testing/machine_test.h"

namespace installation {

using platform::DosError;
using platform::testing::FileOperation;
using platform::testing::LinuxTree;
using platform::testing::ReadTree;
using platform::testing::Says;
using platform::testing::TestMachine;
using platform::testing::WriteTree;

void InstallAll(TestMachine& machine);

// Names and links that a careless program would confuse, lose or follow.
LinuxTree AwkwardTree();
// The same tree one directory further down.
LinuxTree Under(const std::string& directory, const LinuxTree& tree);
LinuxTree operator+(LinuxTree one, LinuxTree other);

class InstalledTest : public platform::testing::MachineTest {
 protected:
  InstalledTest() { InstallAll(*this); }

  // Of drive D:.
  void Given(const LinuxTree& tree) { WriteTree(disk.Root(), tree); }
  LinuxTree Tree() { return ReadTree(disk.Root()); }
  // As between two file systems.
  void ForbidRenaming();
};

}  // namespace installation
