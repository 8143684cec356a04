/*
 * Sets up the machine for the installation's tests and builds the trees they work with. InstallAll
 * registers main functions under the names they are run by; the other helpers make maps from Linux
 * paths to contents, which tests write to a disk and compare with what they read back.
 */
#include "installation/tests/installed.h"

#include "batchtools/diskfit/diskfit.h"
#include "batchtools/dulmar/dulmar.h"
#include "batchtools/tirvel/tirvel.h"
#include "filemanager/program.h"
#include "installation/archive/jx.h"
#include "installation/commands/transfer.h"
#include "installation/commands/tree_commands.h"
#include "installation/say/say.h"

namespace installation {

void InstallAll(TestMachine& machine) {
  const std::pair<std::string_view, platform::ProgramMain> kPrograms[] = {
      {"ZL_VANT", filemanager::Main}, {"Dulmar", dulmar::Main}, {"Dulmar0", dulmar::Main0},
      {"DiskFit", diskfit::Main},     {"Tirvel", tirvel::Main}, {"JX", JxMain},
      {"TRANSFER", TransferMain},     {"MOVE", MoveMain},       {"DELTREE", DeltreeMain},
      {"Varnesh", SayMain},           {"SAY", SayMain},         {"lumto16", SayMain}};
  for (const auto& [name, program] : kPrograms) machine.Install(name, program);
}

// The contents differ, so that a mix-up between a.txt and A.TXT or twin and Twin shows.
LinuxTree AwkwardTree() {
  return {{"Мой отчёт за год.txt", "1"},
          {"a b", "2"},
          {"a%1", "3"},
          {"x>y", "4"},
          {"a.txt", "5"},
          {"A.TXT", "6"},
          {".hidden", "7"},
          {"Моя папка/日本.txt", "8"},
          {"Моя папка/empty", "/"},
          {"Моя папка/broken", "-> none"},
          {"link", "-> ../keep"},
          {"twin/x", "9"},
          {"Twin/x", "10"}};
}

LinuxTree Under(const std::string& directory, const LinuxTree& tree) {
  LinuxTree moved;
  for (const auto& [path, content] : tree) moved[directory + '/' + path] = content;
  return moved;
}

LinuxTree operator+(LinuxTree one, LinuxTree other) {
  // merge skips a path that is already there, so on a clash the left tree wins.
  one.merge(other);
  return one;
}

void InstalledTest::ForbidRenaming() {
  disk.FailWhen([](const FileOperation& operation) {
    // With this error for each rename, a move can succeed only by copying and deleting.
    return operation.kind == FileOperation::kRename ? DosError::kNotSameDevice : DosError::kNone;
  });
}

}  // namespace installation
