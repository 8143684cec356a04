// The manager inside the real outer loop, with the real installation carrying out its batch files.
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/testing/key_steps.h"
#include "platform/testing/machine_test.h"
#include "platform/testing/real_host.h"

namespace filemanager {
namespace {

namespace fs = std::filesystem;
using platform::testing::HostRun;
using platform::testing::KeySteps;
using platform::testing::Says;
using platform::testing::SaysInOrder;
using Texts = std::vector<std::string>;
using Names = std::set<std::string>;

class JourneyTest : public ::testing::Test {
 protected:
  // Files that hold their own names.
  void Make(const Texts& paths) {
    // The content tells where a file came from: after a copy, "туда/a" must hold "из/a".
    for (const std::string& path : paths) host.Write(path, path);
  }

  // A whole visit, from START.BAT to the goodbye. Gives what was heard.
  Texts Visit(Texts steps) {
    // Each visit ends with Alt+X from the panel, so the steps before it must already have left any
    // editor, list or question.
    steps.push_back("Alt+X");
    const HostRun run = host.Run({}, KeySteps(steps));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.Heard(), Says("досвидания"));
    return run.Heard();
  }

  // All that lies below a folder, by Linux paths; links are not followed.
  Names Tree(const fs::path& folder = ".") const {
    // An absolute folder replaces the home folder in this expression, which lets Tree look at a
    // folder on the system drive as well.
    const fs::path root = host.Home() / folder;
    Names names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      // Names are relative to the folder, so two trees in different places can be compared.
      // Directories are listed as well as files.
      names.insert(entry.path().lexically_relative(root));
    }
    return names;
  }

  platform::testing::RealHost host;
};

// Typing "но" finds "нота", and Space goes on to "ноша". This file is named again after the editor
// closes. The second visit has no steps of its own and must still begin on that file.
TEST_F(JourneyTest, EveryActionAndEveryVisitReturnsToTheSamePlace) {
  Make({"дом/азы", "дом/нота", "дом/ноша", "дом/сад/яма/лист"});
  EXPECT_THAT(Visit({"Enter Enter Enter Shift+Esc Enter Tab", "type но", "Space F4 Alt+X"}),
              Says("файл ноша файл ноша"));
  EXPECT_THAT(Visit({}), Says("каталог Ди дом файл ноша"));
}

TEST_F(JourneyTest, TheEditorAndTheViewerOpenTheVeryFileWhateverItsName) {
  for (const std::string name : {"({a!&'@}.t(t", "Мой отчёт за год.txt"}) {
    // The home is emptied so that the new file is the only one there and the cursor stands on it.
    fs::remove_all(host.Home());
    host.Write(name, "слон\n");
    EXPECT_THAT(Visit({"F4", "type мой ", "Alt+X Enter", "Enter F5 Esc Enter"}),
                SaysInOrder({"записан", "мой слон"}))
        << name;
    EXPECT_THAT(host.Read(name), testing::StartsWith("мой слон"));
  }
}

// Nothing in the steps tells the viewer the encoding of the text, so it has to be recognised from
// the bytes.
TEST_F(JourneyTest, AUkrainianNameAndAUkrainianWindowsTextAreHeardRight) {
  // "Київ і Львів - їжак, ґанок, Європа." in Windows-1251.
  std::ofstream(host.Home() / "Київ.txt", std::ios::binary)
      << "\xCA\xE8\xBF\xE2 \xB3 \xCB\xFC\xE2\xB3\xE2 - \xBF\xE6\xE0\xEA, \xB4\xE0\xED\xEE\xEA, "
         "\xAA\xE2\xF0\xEE\xEF\xE0.\r\n";
  EXPECT_THAT(Visit({"Enter F5 Esc Enter"}),
              SaysInOrder({"файл КИйиВ", "КИйиВ и ЛЬВиВ йиЖАК гАНОК еВРОПА"}));
}

// The file that survives is the one whose mark was taken out of the list. The mark of "b" stayed
// in it, so "b" is deleted.
TEST_F(JourneyTest, AMarkDeletedInTheEditorIsGone) {
  Make({"a", "b"});
  Visit({"Shift+Ins Alt+L Down Ctrl+Y Alt+X Enter", "Shift+F8 Enter"});
  EXPECT_EQ(Tree(), Names{"a"});
}

// Both "a" and "b" exist at the destination, so there are two questions. Enter replaces "a", and
// Esc keeps the old "b" without stopping the rest: "sub" is copied too. Afterwards Ctrl+L finds no
// marks, because the copying has used them, until Alt+V brings them back.
TEST_F(JourneyTest, CopyingAsksBeforeItReplacesAndAltVBringsTheMarksBack) {
  Make({"из/a", "из/b", "из/sub/c", "туда/a", "туда/b"});
  EXPECT_THAT(
      Visit({"Enter Ins Tab Shift+Ins Esc Down Enter F6 Enter", "Enter Esc", "Ctrl+L Alt+V Enter"}),
      SaysInOrder({"заменить", "заменить", "готово", "меток нет", "третий"}));
  EXPECT_EQ(host.Read("туда/a"), "из/a");
  EXPECT_EQ(host.Read("туда/b"), "туда/b");
  EXPECT_EQ(host.Read("туда/sub/c"), "из/sub/c");
}

TEST_F(JourneyTest, ItemsMovedToAnotherDriveKeepTheirLinuxNames) {
  const fs::path source = host.SystemFolder() / "from";
  Make({source / "Мой отчёт за год.txt", source / "Старые письма/от мамы.txt"});
  EXPECT_THAT(Visit({"F2", "type c:\\from", "Enter Ins Tab Ins Alt+4 Shift+F6 Enter"}),
              Says("готово"));
  EXPECT_EQ(Tree(), (Names{"Мой отчёт за год.txt", "Старые письма", "Старые письма/от мамы.txt"}));
  EXPECT_EQ(Tree(source), Names{});
}

TEST_F(JourneyTest, ADirectoryIsMadeRenamedAndRemovedWithItsContents) {
  // The NEW in the root is there to be hit by mistake. A rename or a deletion that worked in the
  // root and not in "work" would touch it.
  Make({"work/keep/a", "NEW/decoy"});
  Visit({"Down Enter F7", "type made", "Enter Shift+F7", "type NEW", "Enter"});
  EXPECT_EQ(Tree("work"), (Names{"keep", "keep/a", "NEW"}));
  Make({"work/NEW/deep/b"});
  // The visit begins on the renamed directory, where the last one stopped. The second Enter
  // answers the extra question for a directory that is not empty.
  EXPECT_THAT(Visit({"F8 Enter Enter"}), Says("каталог не пуст"));
  EXPECT_EQ(Tree(), (Names{"NEW", "NEW/decoy", "work", "work/keep", "work/keep/a"}));
}

// The line above the first file holds the mask. It matches "b.BAK" and "a.bak" alike, whatever the
// case, but neither the directory "dir.bak" nor the file inside it.
TEST_F(JourneyTest, OnlyTheFilesOfTheMaskAreDeleted) {
  Make({"a.bak", "a.txt", "b.BAK", "dir.bak/c.bak"});
  Visit({"Tab Up Enter Ctrl+Y", "type *.BAK", "Enter Shift+Ins Shift+F8 Enter"});
  EXPECT_EQ(Tree(), (Names{"a.txt", "dir.bak", "dir.bak/c.bak"}));
}

TEST_F(JourneyTest, ACommandsLastLineIsHeardAndItsOutputCanBeOpened) {
  host.Write("a", "начало\nконец\n");
  // In "type type a" the first word belongs to the step and the rest is the command typed into the
  // field. The second F3 opens the field with that command still in it, so Ctrl+Y has to clear it
  // first.
  EXPECT_THAT(
      Visit({"F3", "type type a", "Enter Ctrl+F3 Down Alt+X F3 Ctrl+Y", "type чепуха", "Enter"}),
      SaysInOrder({"да конец файл", "файл лист конец", "неверная команда"}));
}

TEST_F(JourneyTest, WhatIsMovedIntoAnArchiveComesBackOut) {
  Make({"Длинное имя.txt", "sub/deep/b"});
  const Names before = Tree();
  Visit({"Ins Tab Ins Shift+F9", "type all.zip", "Enter Enter"});
  EXPECT_FALSE(Tree().contains("sub/deep/b") || Tree().contains("Длинное имя.txt"));

  // Esc at the second question chooses the unpacking that keeps directories, so "b" comes back
  // below "sub/deep". The final F8 deletes the archive, which would otherwise make the trees
  // differ.
  EXPECT_THAT(Visit({"Ins Ctrl+F9 Enter Esc Enter F8 Enter"}), Says("готово"));
  EXPECT_EQ(Tree(), before);
  EXPECT_EQ(host.Read("sub/deep/b"), "sub/deep/b");
}

// The names hold spaces, a percent sign and a redirection sign, and two of them differ only in
// case. The link leads out of the marked folder, so the test also shows whether a deletion goes
// through it.
TEST_F(JourneyTest, AmongHostileNamesExactlyTheMarkedItemsAreTouched) {
  const Texts hostile = {"Мой отчёт за год.txt", "a b", "a%1", "x>y", "a.txt", "A.TXT", "a", "y"};
  for (const std::string& name : hostile) Make({"from/" + name});
  Make({"real/precious"});
  fs::create_directory_symlink(host.Home() / "real", host.Home() / "from/link");
  fs::create_directory(host.Home() / "to");
  const Names all = Tree("from");

  // "a" and "y", the first and the last but one, are what a name split in a batch line would hit.
  const std::string mark = "Ins Tab Shift+Ins Ins Ctrl+PgDn Up Ins";
  Visit({"Enter", mark, "Esc Down Down Enter F6 Enter"});
  Names marked = all;
  std::erase_if(marked, [](const std::string& name) { return name == "a" || name == "y"; });
  Names copied = Tree("to");
  // Copying goes through the link and brings its contents along, while Tree does not enter the
  // link in "from". The extra name is taken out before the sets are compared.
  copied.erase("link/precious");
  EXPECT_EQ(copied, marked);
  EXPECT_EQ(host.Read("to/a.txt"), "from/a.txt");
  EXPECT_EQ(host.Read("to/A.TXT"), "from/A.TXT");

  Visit({"Alt+V Enter Shift+F8 Enter"});
  EXPECT_EQ(Tree("from"), (Names{"a", "y"}));
  // The content is checked as well, since a line with "x>y" left unquoted would write into "y"
  // without removing it.
  EXPECT_EQ(host.Read("from/y"), "from/y");
  // Deleting the marked link must remove the link and leave what it leads to.
  EXPECT_EQ(host.Read("real/precious"), "real/precious");
}

}  // namespace
}  // namespace filemanager
