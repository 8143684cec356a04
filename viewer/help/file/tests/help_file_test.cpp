/*
 * Builds small help files from strings of records, reads the topics back as one string and
 * compares it with the expected one. FileOf writes the records, and TopicsOf walks the numbers
 * from 1 until a topic is not found, so a case is just two strings. The last test reads RQ.HLP
 * itself.
 */
#include "viewer/help/file/help_file.h"

#include "base/code_page.h"
#include "base/record_fields.h"
#include "platform/testing/machine_test.h"

namespace viewer {
namespace {

// A file of the records between commas; "$" stands for the end mark of the index.
std::string FileOf(std::string_view records) {
  base::RecordWriter file;
  for (const std::string& record : base::Split(records, ',')) {
    file.Text(record == "$" ? "end discription" : record, kHelpLineLength);
  }
  return file.Record();
}

// "[title:line/line/]" for each topic.
std::string TopicsOf(const HelpFile& help) {
  std::string shown;
  for (int number = 1; const std::optional<HelpPage> page = help.Topic(number); ++number) {
    shown += '[' + page->title + ':';
    for (const std::string& line : page->lines) shown += line + '/';
    shown += ']';
  }
  return shown;
}

TEST(HelpFileTest, OnlySoundPairsOfACompleteIndexAreTopics) {
  // Pairs count the records from 0, title first: in the first case 5,7 is T with a and b. In the
  // second 10,5 runs backwards and 14 lies past the 13 records, so 11,12 alone is left.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"5,7,8,9,$,T,a,b,,c", "[T:a/b/][:c/]"},
      {"10,5,x,12,-1,12,11,14,11,12,$,T,a", "[T:a/]"},
      {"3,5,$,T,a", "[T:a//]"},
      {"$,T,a", ""},
      {"4,5,4,$,T,a,$", ""},
      {"2,3,T,a", ""},
  };
  for (const auto& [records, topics] : cases) {
    const HelpFile help(FileOf(records));
    EXPECT_EQ(TopicsOf(help), topics) << records;
    EXPECT_EQ(help.Opened(), !topics.empty()) << records;
    EXPECT_FALSE(help.Topic(0));
  }
}

TEST(HelpFileTest, ALengthBeyondTheRecordCountsAsAFullRecord) {
  // The length byte is a z, which is 122, while a record holds 70 characters.
  const HelpFile help(FileOf("3,4,$,T") + std::string(100, 'z'));
  EXPECT_EQ(TopicsOf(help), "[T:" + std::string(70, 'z') + "/]");
}

class ShippedHelpTest : public platform::testing::MachineTest {};

// Topics close up when a pair is dropped, so one lost pair would shift these numbers.
TEST_F(ShippedHelpTest, TopicsHaveTheNumbersThatTheProgramUses) {
  const HelpFile help = OpenHelpFile(View().files, "C:\\TALK\\RQ.HLP");
  EXPECT_EQ(help.Topic(12).value().title, "Клавиши"_cp);
  EXPECT_EQ(help.Topic(36).value().title, "Словарь"_cp);
  EXPECT_EQ(help.Topic(45).value().title, "Новое в этой версии"_cp);
  EXPECT_FALSE(help.Topic(46));
  EXPECT_FALSE(OpenHelpFile(View().files, "MISSING.HLP").Opened());
}

}  // namespace
}  // namespace viewer
