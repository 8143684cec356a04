// Two throw-away drives, with D:\ as the current directory.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "platform/machine/drives/dos_files.h"
#include "platform/testing/linux_tree.h"
#include "platform/testing/scratch_folder.h"

namespace platform::testing {

// Gives each test its own pair of empty directories as C: and D:, and a DosFiles on top of them.
// The members build on one another in the order of their declaration: the scratch folder first,
// then the drives inside it, then `files`.
class DrivesTest : public ::testing::Test {
 protected:
  // In UTF-8.
  std::vector<std::string> Names(std::string_view pattern = "*.*") {
    // A failed search gives an empty list, just as one without matches does.
    std::vector<std::string> names;
    for (const DirEntry& entry : files.Search(pattern).ValueOr({})) {
      names.push_back(base::ToUtf8(entry.name));
    }
    return names;
  }

  // An error becomes the text "<failed>", so a comparison with the expected content fails visibly.
  std::string Content(std::string_view path) { return files.ReadAll(path).ValueOr("<failed>"); }

  ScratchFolder folder;
  const std::filesystem::path c = folder.Subfolder("c");
  const std::filesystem::path d = folder.Subfolder("d");
  CurrentDirectories current = {.drive = 'D'};
  DosFiles files{{{'C', c}, {'D', d}}, current};
};

}  // namespace platform::testing
