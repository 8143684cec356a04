/*
 * Checks the store against dictionaries written to the test machine's disk: look-ups, the error of
 * each step of Open, damaged contents and finally the real word list. The fixture composes the
 * archive and the index from one parsed list, so their offsets agree.
 */
#include "viewer/dictionary/store/dictionary_store.h"

#include "base/code_page.h"
#include "base/letters.h"
#include "platform/explode/implode.h"
#include "platform/testing/machine_test.h"
#include "viewer/dictionary/store/word_list.h"

namespace viewer {
namespace {

using platform::testing::FileOperation;

class DictionaryStoreTest : public platform::testing::MachineTest {
 protected:
  void WriteDictionary() {
    const auto entries = ParseWordList(
        {"cat = кот"_cp, "apple = яблоко"_cp, "catch = ловить"_cp, "egg = яйцо"_cp, "a = один"_cp});
    disk.WriteBytes("RQ.ERD", ComposeDictionaryArchive(entries));
    disk.WriteBytes("RQ.NDX", ComposeDictionaryIndex(entries));
  }

  // The temporary store is destroyed before this returns, so callers see the disk after its
  // clean-up.
  DictionaryError OpenAndClose() { return DictionaryStore(View().files, "D:\\").Open(); }

  static std::string Found(DictionaryStore& store, std::string_view word) {
    const std::optional<std::int64_t> number = store.Find(word);
    return number ? store.Entry(*number)->word : "-";
  }
};

TEST_F(DictionaryStoreTest, FindsTheFirstEntryThatBeginsWithTheWord) {
  WriteDictionary();
  {
    DictionaryStore store(View().files, "D:\\");
    ASSERT_EQ(store.Open(), DictionaryError::kNone);
    // CATCH is found behind CAT, which does not begin with catc; cats and eggs have a letter in
    // the index but no entry.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a", "A"},     {"ap", "APPLE"}, {" Ca ", "CAT"}, {"catc", "CATCH"},
        {"egg", "EGG"}, {"cats", "-"},   {"b", "-"},      {"eggs", "-"},
        {"z", "-"},     {"1", "-"},      {"", "-"}};
    for (const auto& [word, found] : cases) EXPECT_EQ(Found(store, word), found) << word;
    EXPECT_EQ(store.Count(), 5);
    EXPECT_EQ(store.Entry(4)->translation, "яйцо"_cp);
    EXPECT_FALSE(store.Entry(-1) || store.Entry(5));
  }
  EXPECT_FALSE(disk.Exists("RQ.DIC"));
}

TEST_F(DictionaryStoreTest, EachFailureHasItsErrorAndLeavesNothingBehind) {
  const auto fail = [this](FileOperation::Kind kind) {
    disk.FailWhen([kind](const FileOperation& operation) {
      // The failure strikes RQ.DIC alone. That file is created for unpacking and opened again for
      // reading, so the two kinds hit different steps.
      const bool hit = operation.kind == kind && operation.path.ends_with("RQ.DIC");
      return hit ? base::DosError::kAccessDenied : base::DosError::kNone;
    });
  };
  // The cases follow the steps of Open; 103 bytes is one short of a whole index.
  const std::pair<std::function<void()>, DictionaryError> cases[] = {
      {[&] { disk.Delete("RQ.ERD"); }, DictionaryError::kCannotOpenArchive},
      {[&] { fail(FileOperation::kCreate); }, DictionaryError::kCannotCreateEntries},
      {[&] { fail(FileOperation::kWrite); }, DictionaryError::kCannotUnpack},
      {[&] { disk.WriteBytes("RQ.ERD", disk.ReadBytes("RQ.ERD").substr(0, 30)); },
       DictionaryError::kCannotUnpack},
      {[&] { disk.Delete("RQ.NDX"); }, DictionaryError::kCannotOpenIndex},
      {[&] { disk.WriteBytes("RQ.NDX", std::string(103, 0)); }, DictionaryError::kCannotReadIndex},
      {[&] { fail(FileOperation::kOpen); }, DictionaryError::kCannotOpenEntries},
  };
  for (const auto& [damage, error] : cases) {
    // Each case needs a working disk and whole files, or the damage of the last one would decide
    // the result.
    disk.Heal();
    WriteDictionary();
    damage();
    EXPECT_EQ(OpenAndClose(), error);
    EXPECT_FALSE(disk.Exists("RQ.DIC")) << static_cast<int>(error);
  }
}

TEST_F(DictionaryStoreTest, StoredLengthsAndOffsetsAreNotTrusted) {
  // 100 bytes hold one record of 94 and 6 left over. Each length byte is 'z', 122, and is cut to
  // the field's 20 or 72.
  disk.WriteBytes("RQ.ERD", platform::implode::Implode(std::string(100, 'z')));
  // A's offset is refused as negative, and B's lies far beyond the single entry.
  disk.WriteBytes("RQ.NDX", EncodeLetterIndex({-1, INT32_MAX}));
  DictionaryStore store(View().files, "D:\\");
  ASSERT_EQ(store.Open(), DictionaryError::kNone);
  EXPECT_EQ(store.Count(), 1);
  EXPECT_EQ(store.Entry(0)->word, std::string(20, 'z'));
  EXPECT_EQ(store.Entry(0)->translation, std::string(72, 'z'));
  EXPECT_FALSE(store.Find("a") || store.Find("b"));
}

TEST_F(DictionaryStoreTest, EveryShippedWordIsFoundAndHasItsStressesOnVowels) {
  DictionaryStore store(View().files, platform::kProgramDir);
  ASSERT_EQ(store.Open(), DictionaryError::kNone);
  ASSERT_GE(store.Count(), 1000);
  for (std::int64_t number = 0; number < store.Count(); ++number) {
    const auto [word, translation] = *store.Entry(number);
    // Fails if an earlier entry begins with this word, as CATCH would if it stood before CAT.
    EXPECT_EQ(store.Find(word), number) << word;
    for (std::size_t i = 1; i < translation.size(); ++i) {
      if (translation[i] != '+') continue;
      EXPECT_TRUE(base::Contains("аеёиоуыэюя"_cp, base::LowerLetter(translation[i - 1]))) << word;
    }
  }
}

}  // namespace
}  // namespace viewer
