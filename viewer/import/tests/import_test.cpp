/*
 * Runs both importers on pages and documents held in strings and compares the text that comes out.
 * FromHtml and FromWord convert through string streams, expect no error, and pass the result to
 * Shown, which makes line ends and marks visible; the cases are then pairs of input and shown
 * text. Pages are written in UTF-8 and recoded first, while Word documents are built from UTF-16
 * codes behind a filler header.
 */
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"
#include "viewer/import/html.h"
#include "viewer/import/html_entities.h"
#include "viewer/import/word97.h"
#include "viewer/text/code_pages.h"

namespace viewer {
namespace {

using base::DosError;
using namespace std::string_view_literals;

std::string Times(std::size_t count, std::string_view text) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

// Line ends are shown as "|", and a character that is marked as ours as "^" and itself.
std::string Shown(const base::StringSink& sink) {
  const std::string text = base::ReplaceAll(sink.Bytes(), std::string{kOursMark}, "^");
  return base::ToUtf8(base::ReplaceAll(text, "\r\n", "|"));
}

std::string FromHtml(std::string_view utf8, bool show_links = false) {
  const std::string page = base::FromUtf8(utf8);
  base::StringSource source(page);
  base::StringSink sink;
  EXPECT_EQ(ConvertHtml(source, sink, show_links), DosError::kNone);
  return Shown(sink);
}

// The converter skips 1536 bytes before the text, so any filler will do there. Each code follows
// with its low byte first, the order in which it is read.
std::string WordDocument(std::u16string_view text) {
  std::string bytes(1536, 'h');
  for (const char16_t code : text) bytes += {static_cast<char>(code), static_cast<char>(code >> 8)};
  return bytes;
}

// A line length of 0 turns wrapping off, so by default only the document's own paragraph ends show
// as "|".
std::string FromWord(std::string_view document, int line_length = 0) {
  base::StringSource source(document);
  base::StringSink sink;
  EXPECT_EQ(ConvertWord97(source, sink, line_length), DosError::kNone);
  return Shown(sink);
}

void ExpectPages(std::initializer_list<std::pair<std::string, std::string>> cases) {
  for (const auto& [page, text] : cases) EXPECT_EQ(FromHtml(page), text) << page;
}

// Among the cases, an item of an unordered list gets neither a number nor a line of its own, and a
// tag name broken by a line end is unknown but still separates the words around it.
TEST(HtmlTest, TagsShapeTheText) {
  ExpectPages({
      {"  раз \r\n  <b>два</b>\nтри", "раз два три|"},
      {"a<p>b</p>c<br><br>d<dd>e<p class=x>f", "a|     b|c||d|     ef|"},
      {"<p></p>a", "     a|"},
      {"<title> Глава </title>a", "|" + Times(33, " ") + "Глава|||a|"},
      {"a<hr>b<hr width=5>c", "ab|   " + Times(66, "_") + "|c|"},
      {"<ol><li>a<li>b</ol><ul><li>c</ul>", "|1.  a|2.  bc|"},
      {"x<select n>\n<option v>a&lt;\n<option v>b</select>y", "x [a<, b]|y|"},
      {"<img src=\"pics/лого.gif\"> <img alt=\"a\" src=\"b\"><img src=c>", "лого.GIF |"},
      {"a<b\nr>b<br\n>c", "a b |c|"},
      {"<pre>a  b\r\nc\nd</pre>", "|a  b||c|d|"},
  });
}

// In PRE nothing is wrapped at the page width, so 600 letters split where the line is full, as
// 255, 255 and 90. The first image name goes out while the second tag is being read, because Wrap
// also runs for characters inside a tag. In the title 74 characters go out whole as "/TITLE" is
// read, which leaves EndTitle an empty line to centre: 72 / 2 = 36 blanks.
TEST(HtmlTest, NoTextIsLostOrDoubled) {
  ExpectPages({
      {"до<pre>в</pre>после", "до|в|после|"},
      {"a<br>b > c", "a|b > c|"},
      {"<pre>" + Times(600, "x"), "|" + Times(2, Times(255, "x") + "|") + Times(90, "x") + "|"},
      {"a" + Times(2, "<img src='" + Times(200, "N") + "'>"),
       "a" + Times(200, "N") + "|" + Times(200, "N") + "|"},
      {"<title><img src='" + Times(70, "N") + "'>a<img src='BCD'></title>",
       "|" + Times(70, "N") + "aBCD|" + Times(36, " ") + "|||"},
  });
}

// Each letter of `utf8` beyond ASCII written as a decimal reference, and as it comes out.
std::string References(std::u32string_view text) {
  std::string page;
  for (const char32_t c : text)
    page += c < 0x80 ? std::string{static_cast<char>(c)} : "&#" + std::to_string(c) + ';';
  return page;
}
// Letters that come from references carry the mark, unlike those typed in the page. The value()
// throws for a letter that our code page lacks, so such a letter cannot be used in a case.
std::string Marked(std::u32string_view text) {
  std::string shown;
  for (const char32_t c : text)
    shown += c < 0x80 ? std::string{static_cast<char>(c)}
                      : '^' + base::ToUtf8(std::string{base::FromUnicode(c).value()});
  return shown;
}

// What is no complete, known reference stays as typed: names are case-sensitive, hexadecimal
// numbers are not read, and a missing ";" leaves the text alone. "&amp;lt;" ends as "&lt;", since
// a result is not read again. A number too large for an int gives "?".
TEST(HtmlTest, EntitiesAndDecimalReferencesAreReplaced) {
  ExpectPages({
      {"&lt;a&nbsp;b&gt; &LT; &amp; &amp;lt; &#&#66; &nosuch; &laquo",
       "<a b> &LT; & &lt; &#B &nosuch; &laquo|"},
      {"&#65;&#1040;&#x41;&#;&#66;&#-1;", "A^А&#x41;&#;B&#-1;|"},
      // Named references give what they name, as numbered ones do.
      {"&laquo;Война и мир&raquo; &mdash; &ndash;&hellip;&quot;&apos;&copy; 5&minus;3 а&shy;б",
       "\"Война и мир\" - -...\"'(c) 5-3 аб|"},
      {"&Alpha;&euro;&bull;&nbsp;&deg;C", "Alpha^¤^·  C|"},
      {"&#1108;&#1031;&#8212;&#8470;&#171;&#160;&#233;&#99999999999;", "^є^Ї-^№\" e?|"},
      {"п&#700;ять за&#769;мок&#8203;, &#65279;ось", "п'ять замок, ось|"},
      // The mark, in the page or named by a reference, would make the next byte pass for ours.
      {"\x1Fр&#31;р", "рр|"},
      {"a; &#65", "a; &#65|"},
  });
}

// A "?" would end a reading piece, and be heard as a question in mid-sentence.
TEST(HtmlTest, AReferenceWithoutACharacterOfOursIsItsNearForm) {
  ExpectPages({
      {"Марка&reg; для Linux, так?", "Марка(R) для Linux, так?|"},
      {"&copy; библиотека", "(c) библиотека|"},
      {"Налаштування&nbsp;&rarr; Основні", "Налаштування -> Основні|"},
      {"&trade; &sect;5 &para; &frac12; &larr; &alpha; &ne; &iquest;",
       "TM #5 | 1/2 <- alpha <>  |"},
  });
  // Walks the whole table, so a name added there without a near form fails here.
  for (const auto& [name, point] : NamedCharacters()) {
    const std::string shown = FromHtml("&" + std::string(name) + ";");
    EXPECT_EQ(shown.find('?'), shown.npos) << name;
  }
}

TEST(HtmlTest, AnEllipsisIsThreePoints) { ExpectPages({{"-12&#8230;-17", "-12...-17|"}}); }

// The first line takes the indent of 5 and 11 words of 6, which is 71; the next word would pass
// 72. Without a blank the line goes out once it is too wide, hence 73 letters. Each part of a
// wrapped title is centred by itself: (72 - 60) / 2 = 6 and (72 - 20) / 2 = 26.
TEST(HtmlTest, LongLinesAreWrappedAtBlanks) {
  ExpectPages({
      {"<p>" + Times(20, "слово "), "     " + Times(11, "слово ") + "|" + Times(9, "слово ") + "|"},
      {Times(80, "x"), Times(73, "x") + "|" + Times(7, "x") + "|"},
      {"<title>" + Times(59, "a") + " " + Times(20, "b") + "</title>",
       "|      " + Times(59, "a") + " |" + Times(26, " ") + Times(20, "b") + "|||"},
  });
}

// Marks take a byte but no width, so three words of 22 fit in a line, with or without the indent.
// In the last case 125 letters fill 250 bytes and "&#107" the other 5; the line is then written up
// to the "&", and the unfinished reference moves on.
TEST(HtmlTest, ALineIsAsWideAsWhatItShowsAndNoReferenceIsCut) {
  constexpr std::u32string_view kWord = U"достопримечательность ";
  ExpectPages({
      {"<p>" + Times(20, References(kWord)),
       "     " + Times(3, Marked(kWord)) + "|" + Times(3, Marked(kWord)) + "|" +
           Times(3, Marked(kWord)) + "|" + Times(3, Marked(kWord)) + "|" + Times(3, Marked(kWord)) +
           "|" + Times(3, Marked(kWord)) + "|" + Times(2, Marked(kWord)) + "|"},
      {"<title>" + References(U"Глава первая") + "</title>",
       "|" + Times(30, " ") + Marked(U"Глава первая") + "|||"},
      {Times(80, "&#1078;"), Times(73, "^ж") + "|" + Times(7, "^ж") + "|"},
      {Times(72, "x") + "&laquo;a", Times(72, "x") + "\"|a|"},
      {Times(72, "x") + "&#1078;a", Times(72, "x") + "^ж|a|"},
      // A full line of 255 bytes leaves the reference that it would cut to the next.
      {"<pre>" + Times(130, "&#1078;"), "|" + Times(125, "^ж") + "|" + Times(5, "^ж") + "|"},
  });
}

// The addresses are in capitals because a tag keeps its Latin letters so. An anchor with only a
// name is not numbered.
TEST(HtmlTest, LinksAreNumberedAndListedOnRequest) {
  const std::string page = "<a href=\"a.htm\">раз</a> <a name=\"n\">и</a> <a href='b'>два</a>";
  EXPECT_EQ(FromHtml(page), "раз и два|");
  EXPECT_EQ(FromHtml(page, true), "[1 раз] и [2 два]||1.   A.HTM|2.   B|");
  EXPECT_TRUE(FromHtml(Times(1000, "<a href='u'>"), true).ends_with("|999. U|1.000.U|"));
}

TEST(Word97Test, CharactersComeOutInTheCodePage) {
  // The code 7 ends a table cell and becomes a tab. C0h and FFh come out as the first and last
  // letters of the Windows-1251 alphabet, not as those of Latin-1.
  EXPECT_EQ(FromWord(WordDocument(u"«Ёж» и ёрш,\aЯ\rAb\v\xC0\xFF")), "\"Ёж\" и ёрш,\tЯ|Ab\vАя");
  EXPECT_EQ(FromWord(WordDocument(u"Київ і Львів — їжак, ґанок, Європа…")),
            "Київ і Львів - їжак, ґанок, Європа...");
  EXPECT_EQ(FromWord(WordDocument(u"\u00A0’“”№•≤²°×÷ѓЎ€ł\xA8\xB8")), " '\"\"№·<2 */гУ¤?\",");
  EXPECT_EQ(FromWord(WordDocument(u"\uFEFFп\u02BCять за\u0301мок")), "п'ять замок");
}

// The letters below 100h are those of Latin-1 and of Windows-1251 in C0h-FFh; above it, those of
// the Latin and Cyrillic alphabets.
bool IsUnicodeLetter(char16_t code) {
  if (code < 0x100) {
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') || code == u'ª' ||
           code == u'µ' || code == u'º' || (code >= 0xC0 && code != u'×' && code != u'÷');
  }
  return (code >= u'Ѐ' && code <= u'џ') || (code >= u'Ā' && code <= u'ɏ');
}

// For example, D7h is the multiplication sign in Unicode but a letter in Windows-1251, so taking
// it for a stored Windows letter would put a letter into the text.
TEST(Word97Test, NoSignBecomesALetter) {
  std::u16string codes = u"‘’‚“”„†‡•…‰‹›€№™−–—‐≤≥≈∙√■⌠⌡";
  // Starts at 1, as a code of 0 is the end of the text.
  for (char16_t code = 1; code <= u'џ'; ++code) codes += code;
  for (const char16_t code : codes) {
    EXPECT_TRUE(IsUnicodeLetter(code) || !base::IsLetter(WideToCp866(code))) << int{code};
  }
}

TEST(Word97Test, TheTextEndsAtAZeroOrWithTheFile) {
  // The sv suffix keeps what follows the zero; a plain literal would be cut there and the case
  // would prove nothing.
  EXPECT_EQ(FromWord(WordDocument(u"да\0нет"sv)), "да");
  // A last byte without its pair counts as the end, not as half a character.
  EXPECT_EQ(FromWord(WordDocument(u"да") + "x"), "да");
  EXPECT_EQ(FromWord("too short"), "");
}

// With a length of 24 a line may end at a wrap character after column 8, and must end at 32. So
// the blank in column 8 does not end it, the comma in column 10 does, and 40 letters split into 32
// and 8. After a paragraph end the count starts at 1, which moves the same blank to column 9,
// where it ends the line.
TEST(Word97Test, ParagraphsAreWrappedNearTheLineLength) {
  const std::string document = WordDocument(u"1234567 9,12345678 " + std::u16string(40, u'x'));
  EXPECT_EQ(FromWord(document, 24), "1234567 9,|12345678 |" + Times(32, "x") + "|xxxxxxxx");
  EXPECT_EQ(FromWord(WordDocument(u"\r1234567 9"), 24), "|1234567 |9");
  EXPECT_EQ(FromWord(document, 0), "1234567 9,12345678 " + Times(40, "x"));
}

TEST(ImportTest, AFailureOfEitherStreamIsReturned) {
  // One object serves as both streams, and each call uses just one side of it.
  struct Broken : base::ByteSource, base::ByteSink {
    base::Result<std::size_t> Read(std::span<char>) override { return DosError::kReadFault; }
    DosError Write(std::string_view) override { return DosError::kWriteFault; }
  } broken;
  const std::string document = WordDocument(u"text");
  base::StringSource page(document);
  // A conversion reads its source to the end even when writing fails, so each needs a source of
  // its own.
  base::StringSource word(document);
  base::StringSink sink;
  EXPECT_EQ(ConvertHtml(page, broken, false), DosError::kWriteFault);
  EXPECT_EQ(ConvertWord97(word, broken, 72), DosError::kWriteFault);
  EXPECT_EQ(ConvertHtml(broken, sink, false), DosError::kReadFault);
  EXPECT_EQ(ConvertWord97(broken, sink, 72), DosError::kReadFault);
}

}  // namespace
}  // namespace viewer
