// The rules that need no machine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"
#include "viewer/dialogs/directory_listing.h"
#include "viewer/document/text_scan.h"
#include "viewer/tests/viewer_test.h"
#include "viewer/text/code_pages.h"
#include "viewer/text/line_filters.h"
#include "viewer/text/numbers.h"
#include "viewer/text/pieces.h"
#include "viewer/text/replacement_rules.h"
#include "viewer/text/speaking_time.h"

namespace viewer {
namespace {

using ::testing::ElementsAre;

// The same phrase in Windows-1251 and in KOI8. Eleven of its twelve letters lie at C0h or above in
// each, so the two lines weigh the same in a vote, 11 letters to 11.
constexpr std::string_view kInWindows = "\xA8\xE6 \xEF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0\xF3";
constexpr std::string_view kInKoi8 = "\xB3\xD6 \xD0\xD2\xC9\xD7\xC5\xD4 \xCD\xC9\xD2\xD5";

std::string Recoded(std::string_view bytes, const CodeTable& table) {
  std::string text(bytes);
  Recode(text, table);
  return text;
}

TEST(CodePages, AreTranslatedAndRecognised) {
  EXPECT_EQ(Recoded(kInWindows, Cp1251To866()), "Ёж привет миру"_cp);
  EXPECT_EQ(Recoded(kInKoi8, Koi8To866()), "Ёж привет миру"_cp);
  // The pairs are read from the left: A becomes x, then A becomes y, and the later pair wins. The
  // C left without a partner is ignored.
  EXPECT_EQ(Recoded("ABC", ParseUserTable("AxAyC")), "yBC");

  EXPECT_EQ(DetectCodePage("Ёж привет миру"_cp), CodePageGuess::kNormal);
  EXPECT_EQ(DetectCodePage(kInWindows), CodePageGuess::kWindows);
  EXPECT_EQ(DetectCodePage(kInKoi8), CodePageGuess::kKoi8);
  // "Київ і Львів": the і of Windows-1251 is the Ё of KOI8.
  EXPECT_EQ(DetectCodePage("\xCA\xE8\xBF\xE2 \xB3 \xCB\xFC\xE2\xB3\xE2"), CodePageGuess::kWindows);
  EXPECT_EQ(DetectCodePage("plain words да"_cp), CodePageGuess::kLatin);
  // All four bytes lie in E0h to EFh, which are letters in our code page and in the two foreign
  // ones, so the counts tie at 4. A foreign reading would have to fit better by more than 40 to
  // win.
  EXPECT_EQ(DetectCodePage("рыть"_cp), CodePageGuess::kUndecided);
}

TEST(CodePages, LinesOfFramesAndNumbersHaveNoVoteAndShortLettersAreRecognised) {
  // An empty list of pairs gives the identity table, so StoredAs leaves the text in our own code
  // page. The rows hold their tables by reference, so this one must outlive them.
  const CodeTable normal = ParseUserTable("");
  const struct {
    std::string_view text;
    const CodeTable& table;
    CodePageGuess guess;
  } kLines[] = {
      // A KOI8 table's frames and rows of short cells, whose bars are 866 letters.
      {"┌────┬────┐", Koi8To866(), CodePageGuess::kNoLetters},
      {"│ 12 │ 3,5 │", Koi8To866(), CodePageGuess::kNoLetters},
      {"║ 101 │ Клин │ 09:40 ║", Koi8To866(), CodePageGuess::kKoi8},
      {"│ да │ 5 │", Koi8To866(), CodePageGuess::kKoi8},
      // Alone, the bytes that KOI8-U reads as letters are its words.
      {"Київ і Львів - їжак, ґанок, Європа.", Koi8To866(), CodePageGuess::kKoi8},
      {"12:30 - 45%", normal, CodePageGuess::kNoLetters},
      // Words of one letter do not turn code page 866 into frames.
      {"В 1941 г. и в 1945 г.", normal, CodePageGuess::kNormal},
      {"Я и ты", normal, CodePageGuess::kNormal},
      // Short lines of letters, whose vowels alone would mislead.
      {"Письмо соседу по даче, написанное весной.", Cp1251To866(), CodePageGuess::kWindows},
      {"Спасибо за письмо.", Cp1251To866(), CodePageGuess::kWindows},
      {"Спасибо за письмо.", Koi8To866(), CodePageGuess::kKoi8},
      {"Ночью -12...-17, днём -5...+2, ветер 3-5 м/с.", Koi8To866(), CodePageGuess::kKoi8},
      // Capitals alone: the vowels decide.
      {"ВНИМАНИЕ! ПИСЬМО СОСЕДУ", Cp1251To866(), CodePageGuess::kWindows},
      {"ВНИМАНИЕ! ПИСЬМО СОСЕДУ", Koi8To866(), CodePageGuess::kKoi8},
  };
  for (const auto& [text, table, guess] : kLines) {
    EXPECT_EQ(DetectCodePage(StoredAs(text, table)), guess) << text;
  }
}

TEST(CodePages, ShortTextsInSmallLettersInCapitalsAndSignedWithInitialsAreRecognised) {
  const std::vector<std::vector<std::string_view>> kTexts = {
      {"мороз и солнце; день чудесный!", "ещё ты дремлешь, друг прелестный -",
       "пора, красавица, проснись:"},
      {"привет, как дела?"},
      {"спасибо"},
      {"ВНИМАНИЕ! ПИСЬМО СОСЕДУ"},
      {"ЛОЗУНГ ПРОФЕССОРА БЛОКА", " Прости и помни."},
      {"Любовь - лучшая косметика.", "-- А.С.П."},
      {"Прости и помни.", "-- С.Е.Лец"},
      {"Учиться никогда не поздно.", "-- А. Давидович"},
      {"налаштування основні, і все"},
  };
  const CodeTable normal = ParseUserTable("");
  const std::pair<const CodeTable&, CodePage> kCodePages[] = {
      {Cp1251To866(), CodePage::kWindows},
      {Koi8To866(), CodePage::kKoi8},
      {normal, CodePage::kNormal},
  };
  for (const auto& lines : kTexts) {
    for (const auto& [table, code_page] : kCodePages) {
      // A fresh vote for each code page, since the counts add up over the lines of a text.
      CodePageVote vote;
      for (const std::string_view line : lines) vote.Add(StoredAs(line, table));
      EXPECT_EQ(vote.Winner(), code_page) << lines.front() << " in " << static_cast<int>(code_page);
    }
  }
}

TEST(CodePages, AKoi8DocumentOfTablesIsKoi8) {
  CodePageVote vote;
  // The heading is the only line with letters and decides alone. In the rows the bars and corners
  // count as frame pieces, so Add returns before it counts them; read as ours, their bytes would
  // be Russian letters and vote for kNormal.
  vote.Add(StoredAs("Расписание поездов", Koi8To866()));
  for (const std::string_view row : {"┌─────┬───────┐", "│ 101 │ 09:40 │", "├─────┼───────┤",
                                     "│ 102 │ 10:15 │", "│ 215 │ 12:05 │", "└─────┴───────┘"}) {
    vote.Add(StoredAs(row, Koi8To866()));
  }
  EXPECT_EQ(vote.Winner(), CodePage::kKoi8);
}

// Each table is checked over all its bytes against the letters of its own code page.
struct ForeignCodePage {
  const CodeTable& table;
  // Just those from 80h to BFh: AllLetters adds C0h to FFh, which are letters throughout in both
  // code pages.
  std::string_view letters_above_7f;
  std::string_view ukrainian;  // Ґ ґ Є є І і Ї ї
};

std::string AllLetters(std::string_view letters_above_7f) {
  std::string letters(letters_above_7f);
  for (int code = 0xC0; code <= 0xFF; ++code) letters += static_cast<char>(code);
  return letters;
}

TEST(CodePages, ASignThatOursLacksIsItsNearFormAndNeverAQuestionMark) {
  std::string windows = "\xA9 \xCC\xE0\xF0\xEA\xE0\xAE\x99 \xA7\xB6 \x86\x87";
  RecodeWindows(windows);
  EXPECT_EQ(base::ToUtf8(windows), "(c) Марка(R)TM #| +++");
  std::string koi8 = "\xBF 2000";
  RecodeKoi8(koi8);
  EXPECT_EQ(koi8, "(c) 2000");
}

TEST(CodePages, NoSignBecomesALetterAndEveryUkrainianLetterArrives) {
  const ForeignCodePage kPages[] = {
      {Cp1251To866(),
       "\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F"
       "\xA1\xA2\xA3\xA5\xA8\xAA\xAF\xB2\xB3\xB4\xB5\xB8\xBA\xBC\xBD\xBE\xBF",
       "\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF"},
      {Koi8To866(), "\xA3\xA4\xA6\xA7\xAD\xB3\xB4\xB6\xB7\xBD", "\xBD\xAD\xB4\xA4\xB6\xA6\xB7\xA7"},
  };
  for (const auto& [table, letters_above_7f, ukrainian] : kPages) {
    const std::string letters = AllLetters(letters_above_7f);
    for (int code = 0; code < 256; ++code) {
      const char c = static_cast<char>(code);
      const bool letter = base::IsLatinLetter(c) || base::Contains(letters, c);
      EXPECT_EQ(base::IsLetter(table[c]), letter) << std::hex << code;
    }
    // Recode looks at no neighbours, so the KOI8 bytes that may also be frame pieces come out as
    // letters here. RecodeKoi8 would decide them by what stands beside them.
    EXPECT_EQ(Recoded(ukrainian, table), "ҐґЄєІіЇї"_cp);
  }
}

TEST(CodePages, SignsBecomeTheirNearestForm) {
  EXPECT_EQ(Recoded("\xA0\xAB\x97\x96\x85\x92\xBB\x95\xB9\x84\x93\x88\xA9", Cp1251To866()),
            " \"--.'\"·№\"\"¤?"_cp);
  // The literal is broken after \x9C because C is a hexadecimal digit too and would be read as
  // part of the escape.
  EXPECT_EQ(Recoded("20\x9C"
                    "C \x98\x99\x9F\x97\x9E\x95\x96\x9A\x80\xBE",
                    Koi8To866()),
            "20 C <>/~··√ ─╬"_cp);
}

TEST(CodePages, AWindowsEllipsisIsThreePointsWhereTheLineHasRoom) {
  std::string forecast = "-12\x85-17";
  RecodeWindows(forecast);
  EXPECT_EQ(forecast, "-12...-17");
  // The 254 letters and a longer form of three make 257, more than a line may hold, so the byte
  // falls back to its single point and the line stays at 255.
  std::string full = std::string(254, 'a') + "\x85";
  RecodeWindows(full);
  EXPECT_EQ(full, std::string(254, 'a') + ".");
}

TEST(CodePages, Koi8FramesStayFramesAndKoi8LettersStayLetters) {
  const std::pair<std::string_view, std::string_view> kLines[] = {
      {"\xA4\x80\x80\xB7\x80\x80\xA7", "╓──╥──╖"},
      {"\xB0\x80\x80\xBD\x80\x80\xB4", "╟──╫──╢"},
      {"\xAA\x80\x80\xBA\x80\x80\xAD", "╙──╨──╜"},
      {"\xA2\xA0\xA0\xB6\xA0\xA0\xA6", "╒══╤══╕"},
      // A run of them between frames is decided whole.
      {"\xA4\xB7\x80", "╓╥─"},
      // Letters beside each other, beside a blank, and beside a bar that does not reach them.
      {"\xB7\xA7 \xA6\xD3\xD4\xCF\xD2\xA6\xD1 \xA4", "Її історія є"},
      {"\x81\xB4\xD7\xD2\xCF\xD0\xC1\x81\xAD\xC1\xCE\xCF\xCB\xA1", "│Європа│ґанок║"},
  };
  for (const auto& [koi8, ours] : kLines) {
    std::string text(koi8);
    // Take A4 B7 80: only 80h is a sure frame piece. The pass from the right marks B7, which
    // reaches it, and then A4 by way of B7. After 81h, a bar with no arm to the side, B4 stays a
    // letter.
    RecodeKoi8(text);
    EXPECT_EQ(base::ToUtf8(text), ours);
  }
}

TEST(CodePages, LatinLinesDoNotWinTheVoteAndWindowsWinsATie) {
  CodePageVote vote;
  for (const std::string_view line : {"one", "two", ""}) vote.Add(line);
  EXPECT_EQ(vote.Winner(), std::nullopt);
  vote.Add(kInKoi8);
  vote.Add(kInWindows);
  // Both lines weigh the same, and max_element returns the first of equal counts.
  EXPECT_EQ(vote.Winner(), CodePage::kWindows);
}

TEST(CodePages, CharactersThatAnImportPutIntoOursHaveNoVote) {
  CodePageVote vote(StoredIn::kItsCodePageAndOurs);
  vote.Add(kInWindows);
  const std::string kyiv =
      std::string{kOursMark} + "К" + kOursMark + "и" + kOursMark + "ї" + kOursMark + "в";
  // WithoutOurs drops each mark with the one byte after it, so the word must be in our one-byte
  // code page before it is added. Nothing is left of it, and the Windows line decides alone.
  for (int i = 0; i < 3; ++i) vote.Add(base::FromUtf8(kyiv));
  EXPECT_EQ(vote.Winner(), CodePage::kWindows);
}

TEST(LineFilters, DecodeQuotedPrintable) {
  // Both cases of hexadecimal digits are read, and a first digit that is none counts as zero:
  // "=G1" gives 01h. An "=" with fewer than two characters after it stays.
  for (const auto& [stored, text] : {std::pair{"a=E9=3d b", "a\xE9= b"},
                                     {"=?koi8-r?Q?=41", "?Q?A"},
                                     {"=G1 = 2", "\x01 = 2"},
                                     {"ends=4", "ends=4"},
                                     {"=", "="}}) {
    EXPECT_EQ(DecodeQuotedPrintable(stored), text);
  }
}

TEST(LineFilters, TabsNeverPushTextOffAFullLine) {
  // These 250 bytes leave five to spare. The first tab grows to five blanks and uses four, the
  // second to two and uses one, and the last gets a single blank: 255 in all.
  std::string line = "\ta\t" + std::string(245, 'b') + "\tz";
  ExpandTabs(line);
  EXPECT_EQ(line, "     a  " + std::string(245, 'b') + " z");
}

TEST(Replacements, FollowTheRuleFile) {
  const struct {
    std::vector<std::string> rules;
    std::string line, result;
  } cases[] = {
      {{"#ab#", "note", "^x^"}, "ab AB ab", "x AB x"},
      {{"^x^", "@#ab#"}, "Ab cD aB", "x cD x"},
      {{"#a#", "^^", "^aa^"}, "a-a", "aa-aa"},
      {{"#a#", "^b^", "#b#", "^c^"}, "ab", "cc"},
      {{"#ab", "^x^"}, "ab #ab", "ab x"},
      {{"#a#", '^' + std::string(60, 'a') + '^'}, std::string(255, 'a'), std::string(255, 'a')},
  };
  // The bindings are copies, because ApplyReplacements changes the line in place and the table is
  // const. The fourth case shows that rules run in turn on each other's results: "ab" becomes
  // "bb", then "cc".
  for (auto [rules, line, result] : cases) {
    ApplyReplacements(ParseReplacementRules(rules), line);
    EXPECT_EQ(line, result) << rules.front();
  }
}

TEST(Pieces, EndAtPunctuationAndBeforeASecondCapital) {
  const CutText plain = CutIntoPieces("One Two, three. rest", false);
  EXPECT_THAT(plain.pieces, ElementsAre(Piece{"One Two,"}, Piece{" three."}));
  EXPECT_EQ(plain.rest.text, " rest");
  EXPECT_THAT(CutIntoPieces("a One Two three. no;", true).pieces,
              ElementsAre(Piece{"a One ", true}, Piece{"Two three.", true}, Piece{" no;"}));
}

TEST(Pieces, KeepADashWithThePieceBeforeItAndASignWithItsNumber) {
  // A point or bracket before a dash ends nothing, so ranges stay whole. After "=" or ";" a minus
  // opens the next piece with its number, and the point and comma in -.5 and -,5 do not cut.
  EXPECT_THAT(CutIntoPieces("1941г.-1945г. 1)-2) x=-1 Оплата;-150; -.5 -,5."_cp, false).pieces,
              ElementsAre(Piece{"1941г.-1945г."_cp}, Piece{" 1)-2)"}, Piece{" x="},
                          Piece{"-1 Оплата;"_cp}, Piece{"-150;"}, Piece{" -.5 -,5."}));
}

TEST(Pieces, AreJoinedAcrossLines) {
  PieceJoiner joiner(false);
  EXPECT_THAT(joiner.AddLine("  one. hy-  "), ElementsAre(Piece{"one."}));
  EXPECT_THAT(joiner.AddLine("phen"), ElementsAre());
  EXPECT_THAT(joiner.AddLine("more, sec-"), ElementsAre(Piece{"hyphen more,"}));
  EXPECT_THAT(joiner.AddLine("ond half-"), ElementsAre());
  const std::string long_line(160, 'z');
  // The word "half" with its 160 further letters grows too long to wait with the text before it,
  // so "second " goes out at the blank. The empty line then releases the word, unbroken.
  EXPECT_THAT(joiner.AddLine(long_line), ElementsAre(Piece{"second "}));
  EXPECT_THAT(joiner.AddLine(""), ElementsAre(Piece{"half" + long_line}));
  EXPECT_THAT(joiner.AddLine("====="), ElementsAre(Piece{"====="}));
}

TEST(Pieces, AHyphenAtTheEndOfALineIsDroppedOnlyBetweenLetters) {
  PieceJoiner joiner(false);
  EXPECT_THAT(joiner.AddLine("в 1941-"_cp), ElementsAre());
  EXPECT_THAT(joiner.AddLine("1945 годах, кто-"_cp), ElementsAre(Piece{"в 1941- 1945 годах,"_cp}));
  EXPECT_THAT(joiner.AddLine("то. Итог -"_cp), ElementsAre(Piece{"ктото."_cp}));
  EXPECT_THAT(joiner.AddLine("5 штук;"_cp), ElementsAre(Piece{"Итог - 5 штук;"_cp}));
}

TEST(Pieces, AnEndlessHyphenatedWordIsStillSpoken) {
  PieceJoiner joiner(false);
  for (int i = 0; i < 100; ++i) joiner.AddLine("abcdefghijklmnopqrst-");
  // The 2000 letters offer no blank or punctuation to cut at. A rest below 300 shows that AddLine
  // gave out the earlier ones.
  EXPECT_LT(joiner.Finish().text.size(), 300);
}

TEST(TextScan, LinesEndAtLineFeedsOrAfter255Bytes) {
  const std::string text =
      "a\r\r\n\nb\rc\n" + std::string(254, 'x') + "\r\n" + std::string(600, 'y');
  std::vector<std::size_t> lengths;
  // TakeLine cuts each line off the front of `rest`, which ends the loop. One carriage return goes
  // with the line feed, so "a\r\r\n" leaves 2 bytes, and the one inside "b\rc" stays.
  for (std::string_view rest = text; !rest.empty();) lengths.push_back(TakeLine(rest).size());
  EXPECT_THAT(lengths, ElementsAre(2, 0, 3, 254, 255, 255, 90));
}

TEST(SpeakingTime, CountsLettersAndPauses) {
  EXPECT_EQ(SpeakingTicks("   ", 7), 7);
  EXPECT_EQ(SpeakingTicks(" дом и сад... да, нет?! "_cp, 7), 4 + 5 + 2 + 6 + 8 + 13);
  EXPECT_EQ(FormatTicks(1092), "00:01:00");
  // At 18.2 ticks a second this is a little under 3902 seconds, so the last figure is 2 only if
  // the result is rounded, not cut.
  EXPECT_EQ(FormatTicks(71016), "01:05:02");
}

TEST(Numbers, AreGroupedAndRounded) {
  EXPECT_EQ(FormatNumber(1234567), "1.234.567");
  EXPECT_EQ(FormatNumber(-999), "-999");
  EXPECT_EQ(Percent(2, 3), 67);
  EXPECT_EQ(Percent(1, 0), 0);
  // The width of 6 includes the brackets, so four cells remain and half of them are filled. A part
  // above the whole, 9 of 2, fills the bar and no more.
  EXPECT_EQ(ProgressBar(1, 2, 6), "[██░░]"_cp);
  EXPECT_EQ(ProgressBar(9, 2, 6), "[████]"_cp);
}

TEST(FileDialogTitle, IsShortenedAndAlwaysFits) {
  // Directories are dropped from the left, after the drive. The second result is 24 characters
  // long; keeping RUSSIAN would make this one 29.
  EXPECT_EQ(ShortenDirectory("C:\\LIBRARY\\RUSSIAN\\CLASSICS\\PROSE"), "C:\\...\\CLASSICS\\PROSE");
  EXPECT_EQ(ShortenDirectory("C:\\A\\" + std::string(40, 'N')), "C:\\...\\" + std::string(17, 'N'));
}

}  // namespace
}  // namespace viewer
