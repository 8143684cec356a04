/*
 * Checks code page conversion, letter case, line reading and writing, packed records and DOS masks
 * against fixed expectations. Each test builds its own data, so they share no state and need no
 * order. Literals with the suffix _cp hold one byte per character, and ToUtf8 turns results back
 * for comparison with plain UTF-8 text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/record_fields.h"
#include "base/text_lines.h"

namespace base {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(CodePage, LiteralsBecomeRussianAndUkrainianCodes) {
  EXPECT_EQ(std::string("AАпрЁёҐї№─"_cp), "A\x80\xAF\xE0\xF0\xF1\xF2\xF9\xFC\xC4");
}

TEST(CodePage, EveryCodeSurvivesTheWayThroughUtf8) {
  std::string all;
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(FromUtf8Exactly(ToUtf8(all)), all);
}

TEST(CodePage, MalformedAndForeignUtf8IsNeverTakenForACharacter) {
  // In turn: a valid character outside the code page, a lead byte with nothing behind it, "/"
  // encoded in two and in three bytes, and a lead byte followed by an ordinary character.
  for (const char* utf8 : {"é", "\xD0", "\xC0\xAF", "\xE0\x80\xAF", "\xD0/"}) {
    EXPECT_EQ(FromUtf8Exactly(utf8), std::nullopt) << utf8;
  }
  EXPECT_EQ(FromUtf8("a€\xD0/"),
            "a?"
            "?/");
}

TEST(Letters, BothLanguagesChangeCase) {
  EXPECT_EQ(ToUtf8(UpperText("ёжик\tґава-qї"_cp)), "ЁЖИК ҐАВА-QЇ");
  EXPECT_EQ(ToUtf8(LowerText("ЁЖИК ПРЯ ЄІ─Z"_cp)), "ёжик пря єі─z");
}

TEST(Letters, EveryCapitalHasItsSmallLetter) {
  const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁҐЄІЇ"_cp;
  const std::string smalls = "abcdefghijklmnopqrstuvwxyzабвгдежзийклмнопрстуфхцчшщъыьэюяёґєії"_cp;
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    // The two alphabets must keep the same order, since a letter's index in one finds its partner
    // in the other. Codes in neither list must come back unchanged.
    const std::size_t capital = capitals.find(c);
    const std::size_t small = smalls.find(c);
    EXPECT_EQ(IsCapitalLetter(c), capital != capitals.npos) << code;
    EXPECT_EQ(IsSmallLetter(c), small != smalls.npos) << code;
    EXPECT_EQ(LowerLetter(c), capital != capitals.npos ? smalls[capital] : c) << code;
    EXPECT_EQ(UpperLetter(c), small != smalls.npos ? capitals[small] : c) << code;
  }
}

TEST(TextLines, EndsOfLinesAndOfTheFile) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a\r\n\r\nb\nc", {"a", "", "b", "c"}},
      {"a\rb\r\n", {"a\rb"}},
      {"a\r\n\x1Ahidden\r\n", {"a"}},
      {"a\x1A", {"a"}},
  };
  for (const auto& [bytes, lines] : cases) EXPECT_THAT(SplitLines(bytes), ElementsAreArray(lines));
}

TEST(TextLines, OnlyALineLongerThanTheLimitCountsAsCutWhereverTheBlocksEnd) {
  // With blocks of 64 KiB the first one ends between CR and LF, so the CR must still be recognised
  // when the LF arrives. "abc" with its CR is four bytes but fits the limit of 3.
  const std::string bytes = std::string(64 * 1024 - 1, 'x') + "\r\nabc\r\nabcd";
  StringSource source(bytes);
  LineReader reader(source, 3);
  std::vector<std::string> seen;
  while (const auto line = reader.Next())
    seen.push_back(std::string(*line) + (reader.WasCut() ? "…" : ""));
  EXPECT_THAT(seen, ElementsAre("xxx…", "abc", "abc…"));
}

TEST(TextLines, AWriterRemembersItsFirstError) {
  struct FailsOnce : ByteSink {
    DosError Write(std::string_view) override {
      return ++calls == 1 ? DosError::kWriteFault : DosError::kNone;
    }
    int calls = 0;
  } sink;
  LineWriter writer(sink);
  // These 202,000 bytes fill several blocks. The sink would accept a second write, so one call and
  // a kept error show that the writer stopped by itself.
  for (int i = 0; i < 1000; ++i) writer.WriteLine(std::string(200, 'x'));
  EXPECT_EQ(writer.Flush(), DosError::kWriteFault);
  EXPECT_EQ(sink.calls, 1);
}

TEST(RecordFields, AreLittleEndianAndOfFixedSize) {
  RecordWriter writer;
  writer.Number<std::int16_t>(-2);
  writer.Text("abcd", 3);
  writer.Text("x", 2);
  // Two bytes for the number, 1 + 3 and 1 + 2 for the texts make 9; the length is given because
  // the last byte is a zero.
  EXPECT_EQ(writer.Record(), std::string("\xFE\xFF\3abc\1x\0", 9));

  RecordReader reader(writer.Record());
  EXPECT_EQ(reader.Number<std::int16_t>(), -2);
  EXPECT_EQ(reader.Text(3), "abc");
  EXPECT_EQ(reader.Text(2), "x");
  EXPECT_TRUE(reader.Sound());
}

TEST(RecordFields, DamageIsNoticedAndNothingIsReadOutOfBounds) {
  // The length byte claims 255 characters where the field has room for 2, so the reader gives
  // those 2 and remembers the damage.
  RecordReader too_long("\xFFxy");
  EXPECT_EQ(too_long.Text(2), "xy");
  EXPECT_FALSE(too_long.Sound());

  // The three missing bytes count as zeros.
  RecordReader too_short("\x01");
  EXPECT_EQ(too_short.Number<std::int32_t>(), 1);
  EXPECT_FALSE(too_short.Sound());
}

TEST(DosPath, MasksMatchNameAndExtensionApart) {
  // A mask without a dot asks for an empty extension, so "*" refuses "A.TXT" while "*." accepts
  // "README". A "?" also matches the absence of a character at the end of a name.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"A.TXT", "*.*", true},     {"README", "*.*", true},    {"..", "*.*", true},
      {"A.TXT", "*", false},      {"README", "*.", true},     {"a.txt", "?.T*", true},
      {"AB.TXT", "?.TXT", false}, {"A.TXT", "A??.TXT", true}, {"A.BAK", "*.BA", false},
  };
  for (const auto& [name, mask, matches] : cases) {
    EXPECT_EQ(MatchesMask(name, mask), matches) << name << ' ' << mask;
  }
  EXPECT_EQ(ExtensionOf("C:\\V1.0\\ARC"), "");
}

}  // namespace
}  // namespace base
