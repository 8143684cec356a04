/*
 * Checks how Linux names appear as 8.3 names and how those lead back to their files. Some tests
 * pin exact aliases; others create awkward neighbours, such as twins that differ only in case or
 * two names with one alias, and show that no call picks the wrong file. The rest compare looking
 * up many names at once with looking up each, and try to climb out of a drive.
 */
#include <set>

#include "platform/machine/drives/short_names.h"
#include "platform/machine/drives/tests/drives_test.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

using NamesTest = DrivesTest;

// Marks and settings hold these, so they may never change.
TEST_F(NamesTest, ANameShowsAsItselfOrAsItsAlias) {
  // An alias is up to four usable characters, "~" and three digits of the hash. "a b" loses its
  // blank and gives AB; the long Cyrillic name is cut to МОЙО. A name with no usable character
  // gets "_". "nul" would fit but is a device, so it needs an alias too. The extension "batch"
  // would be cut to BAT, and becomes BA_ so that it does not look like a program.
  const std::pair<std::string, std::string> kCases[] = {
      {"note.txt", "NOTE.TXT"},
      {"їжак.ґ", "ЇЖАК.Ґ"},
      {"a(1)!.$$$", "A(1)!.$$$"},
      {"a b", "AB~OKE"},
      {".bashrc", "BASH~BDR"},
      {"x.batch", "X~PXX.BA_"},
      {"nul", "NUL~82E"},
      {"日本", "_~TR6"},
      {"x>y", "XY~TA0"},
      {"a%1", "A1~5FA"},
      {"Мой отчёт за год.txt", "МОЙО~OIV.TXT"},
  };
  for (const auto& [linux_name, shown] : kCases) {
    WriteTree(d, {{linux_name, "x"}});
    EXPECT_THAT(Names(), ElementsAre(shown));
    // Deleting by the shown name proves that it leads back to the file, and clears the drive for
    // the next case.
    EXPECT_EQ(files.Delete(base::FromUtf8(shown)), DosError::kNone) << shown;
  }
}

TEST_F(NamesTest, EveryHostileNameIsSafeInABatchLineAndLeadsToItsOwnFile) {
  LinuxTree tree;
  // Names with wildcards, separators, control characters, broken UTF-8, devices and twins lie side
  // by side. "run.e x e" would become RUN with EXE once its blanks are gone, so its extension must
  // end up as EX_.
  for (const std::string name :
       {"a.txt", "A.TXT", "A.txt",     "a.txt ", "a.txt.", " ",         "...",
        "*",     "*.*",   "?",         "a\\b",   "c:",     "a\nb",      "\xFF\xFE",
        "con",   "LPT1",  "a;b,c=d+e", "\"q\"",  "a.b.c",  "run.e x e", "-> no"}) {
    tree[name] = "content of " + name;
  }
  WriteTree(d, tree);
  const Result<std::vector<DirEntry>> entries = files.Search("*.*");
  // A count that differs would mean that an entry was hidden or shown twice; the loop relies on
  // seeing each file once.
  ASSERT_EQ(entries->size(), tree.size());
  for (const DirEntry& entry : *entries) {
    EXPECT_TRUE(IsShortName(entry.name) && !entry.name.ends_with(".EXE")) << entry.name;
    EXPECT_EQ(Content(ExactName(entry.linux_name)), tree[entry.linux_name]);
    // The names were noted before their neighbours went.
    EXPECT_EQ(files.Delete(entry.name), DosError::kNone) << entry.name;
    // The expected tree shrinks along with the drive. A delete that hit another file would show in
    // the very next comparison, and the test stops there.
    tree.erase(entry.linux_name);
    ASSERT_EQ(ReadTree(d), tree) << entry.name;
  }
}

TEST_F(NamesTest, ANameThatFitsTwoMeansNeither) {
  const LinuxTree twins = {{"a.txt", "small"}, {"A.TXT", "capital"}};
  WriteTree(d, twins);
  // In upper case both files are called A.TXT, so even a spelling that matches one of them exactly
  // is refused, and neither file changes.
  EXPECT_EQ(files.Delete("A.TXT"), DosError::kAccessDenied);
  EXPECT_EQ(files.Save("a.txt", "new"), DosError::kAccessDenied);
  EXPECT_EQ(ReadTree(d), twins);
}

TEST_F(NamesTest, NamesWithOneAliasBothShowTheLongerForm) {
  std::map<std::string, std::string> bearer;
  std::string name;
  // Numbers the reports until an alias comes up twice: emplace then fails, `name` is the second
  // bearer and the map holds the first. All reports begin with REPO, so only the three hash digits
  // differ. They allow 36 * 36 * 36 = 46,656 aliases, which bounds the search.
  for (int i = 0; bearer.emplace(ShortNamesOf(name)[1], name).second; ++i) {
    name = "report " + std::to_string(i) + ".txt";
  }
  // The longer form keeps one character and takes six further digits of the hash, so names that
  // share the short alias can still be told apart.
  const auto [own, alias, longer] = ShortNamesOf(name);
  // A third file is simply called as the alias is.
  WriteTree(d, {{name, "second"}, {bearer[alias], "first"}, {alias, "third"}});

  // The short alias now fits three files, two by their hashes and one by its spelling.
  EXPECT_EQ(files.Delete(alias), DosError::kAccessDenied);
  std::set<std::string> contents;
  for (const std::string& shown : Names()) contents.insert(Content(shown));
  EXPECT_THAT(contents, ElementsAre("first", "second", "third"));
  EXPECT_EQ(files.Find(name)->name, longer);
  EXPECT_EQ(files.Delete(files.Find(name)->name), DosError::kNone);
  // Once its file is gone the longer name finds nothing; it does not slide over to a neighbour.
  EXPECT_EQ(files.Delete(longer), DosError::kFileNotFound);
}

// Many names are looked up together with one reading, and must lead where paths do.
TEST_F(NamesTest, NamesLookedUpTogetherLeadWhereTheirPathsLead) {
  WriteTree(d, {{"a.txt", "small"},
                {"A.TXT", "capital"},
                {"Note.Txt", "note"},
                {"LongNames.Text", "long"},
                {"Мой отчёт.txt", "report"},
                {"con", "device"}});
  // These mix spellings that match with names that must fail: files that are gone, a made-up
  // alias, a wildcard and a device.
  std::vector<std::string> names = {"NOTE.TXT",       "note.txt", "LongNames.Text",
                                    "LONGNAMES.TEXT", "GONE.TXT", "GONE~123.TXT",
                                    "*.TXT",          "CON",      "A b"};
  for (const std::string linux_name : {"a.txt", "A.TXT", "Мой отчёт.txt", "con"}) {
    for (const std::string& name : ShortNamesOf(linux_name)) {
      // The first form is empty when the name is not fit for DOS, as for "con", and an empty
      // string would be no name to look up.
      if (!name.empty()) names.push_back(name);
    }
  }
  // Find, which takes one path at a time, is the yardstick: the errors must agree in every case,
  // and the Linux names wherever there is an entry.
  const auto check = [&] {
    const Result<std::vector<Result<std::string>>> found = files.LookUp("D:\\", names);
    ASSERT_TRUE(found);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const Result<DirEntry> entry = files.Find(names[i]);
      EXPECT_EQ((*found)[i].Error(), entry.Error()) << names[i];
      if (entry) {
        EXPECT_EQ(*(*found)[i], entry->linux_name) << names[i];
      }
    }
  };
  check();
  // The one left of two twins answers to its aliases too, though it now shows as itself.
  ASSERT_EQ(files.Delete(ShortNamesOf("A.TXT")[1]), DosError::kNone);
  // While A.TXT existed this alias told the twins apart. It must go on leading to a.txt after the
  // twin is gone.
  EXPECT_EQ(*files.LookUp("D:\\", std::vector{ShortNamesOf("a.txt")[1]})->front(), "a.txt");
  check();
  EXPECT_EQ(files.LookUp("D:\\NONE", names).Error(), DosError::kPathNotFound);
}

TEST_F(NamesTest, AGivenNameIsNeverShortenedAndAnOldSpellingIsKept) {
  WriteTree(d, {{"LONGNAME.TXT", "short"}, {"Note.Txt", "old"}, {"a b", "old"}});
  // Cut to eight characters the name would be LONGNAME.TXT, and the delete would hit a file that
  // nobody named.
  EXPECT_EQ(files.Delete("LONGNAMES.TXT"), DosError::kFileNotFound);
  EXPECT_EQ(files.Save("LongNames.Text", "long"), DosError::kNone);
  // The blank and the dot at the end are dropped when the file is created.
  EXPECT_EQ(files.Save("Письмо.txt. "_cp, "new"), DosError::kNone);
  // Saving over an existing file keeps its Linux spelling, Note.Txt, and creating through the
  // alias empties "a b" without making a second file.
  EXPECT_EQ(files.Save("NOTE.TXT", "saved"), DosError::kNone);
  EXPECT_TRUE(files.Open("ab~oke", OpenMode::kCreate));
  EXPECT_EQ(ReadTree(d), (LinuxTree{{"LONGNAME.TXT", "short"},
                                    {"LongNames.Text", "long"},
                                    {"Письмо.txt", "new"},
                                    {"Note.Txt", "saved"},
                                    {"a b", ""}}));
}

TEST_F(NamesTest, NoPathLeavesTheDrive) {
  // The secret lies in the parent of both drives, so a single step above the root would reach it.
  WriteTree(folder.Path(), {{"secret", "x"}});
  // The last path holds a zero byte, so its length of 10 is given; otherwise the string would end
  // after the two dots.
  for (const std::string& path :
       {std::string("..\\secret"), std::string("\\..\\..\\secret"), std::string("../secret"),
        std::string("...\\secret"), std::string(".. \\secret"), std::string(".. .\\secret"),
        ExactName("..") + "\\secret", ExactName("../secret"), std::string("..\0\\secret", 10)}) {
    EXPECT_FALSE(files.Find(path)) << path;
  }
}

}  // namespace
}  // namespace platform::testing
