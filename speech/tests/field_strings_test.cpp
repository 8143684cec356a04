#include "speech/basics/field_strings.h"

#include <gtest/gtest.h>

#include "base/code_page.h"

namespace speech {
namespace {

TEST(FieldStringsTest, AFieldCountsOnlyWhenItIsClosed) {
  EXPECT_EQ(FindField("|a|b|", 2), "b");
  EXPECT_EQ(FindField("x|a|", 0), "x");
  EXPECT_EQ(FindField("||a|", 1), "");
  for (const auto fields : {"|a|bc", "|a|b", "|a|", "|a||", ""}) {
    EXPECT_EQ(FindField(fields, 2), std::nullopt) << fields;
  }
}

TEST(FieldStringsTest, MatchingIgnoresCaseAndInnerBlanks) {
  EXPECT_EQ(MatchField("|Один|два|"_cp, "ДВА"_cp), 2);
  EXPECT_EQ(MatchField("| д в а|"_cp, "дв а"_cp), 1);
  for (const auto fields :
       {"|двадцать|"_cp, "|дв|"_cp, "|два |"_cp, "два|"_cp, "|два"_cp, "|"_cp}) {
    EXPECT_EQ(MatchField(fields, "два"_cp), 0) << base::ToUtf8(fields);
  }
}

TEST(FieldStringsTest, AHistoryGrowsAtItsHead) {
  std::string history = "x";
  InsertField(history, "a");
  InsertField(history, "b");
  EXPECT_EQ(history, "x|b|a|");
  DeleteField(history, 3);
  DeleteField(history, 1);
  EXPECT_EQ(history, "x|a|");
  InsertField(history, std::string(300, 'c'));
  EXPECT_EQ(history.size(), 255u);
}

}  // namespace
}  // namespace speech
