/*
 * Turns one dictionary line into two or three lines to be read out, or into none if it has no " -
 * ". The whole line is expanded before it is cut: runs of dots become the headword, which is
 * everything before the first dash, and then the abbreviations are written out one after another
 * in the same string. The cuts at the dashes come last.
 */
#include "editor/text/dictionary_entry.h"

#include "base/code_page.h"
#include "base/text.h"

namespace editor {
namespace {

constexpr std::string_view kDash = " - ";
constexpr std::size_t kMaxEntryLength = 250;

struct Abbreviation {
  std::string_view written, spoken;
};

// In the order in which they are replaced.
constexpr Abbreviation kAbbreviations[] = {
    {"III.", " третее значение: "_cp},  {"II.", "  второе значение: "_cp},
    {"I.", " первое значение: "_cp},    {"от сл."_cp, "от слова"_cp},
    {"p.p.", " паст презент "_cp},      {"воен."_cp, "вое+нное: "_cp},
    {"ав."_cp, " в авиации: "_cp},      {"мат."_cp, " в математике: "_cp},
    {"биол."_cp, " в биологии: "_cp},   {"анат."_cp, " в анатомии: "_cp},
    {"физ."_cp, " в физике: "_cp},      {"геогр."_cp, " в географии: "_cp},
    {"хим."_cp, " в химии: "_cp},       {"ист."_cp, " в истории: "_cp},
    {"эк."_cp, " в экономике: "_cp},    {"юр."_cp, " в юриспруденции: "_cp},
    {"лит."_cp, " в литерату+ре: "_cp}, {"поэт."_cp, " в поэзии: "_cp},
    {"тех."_cp, " в технике: "_cp},     {"произв."_cp, " на производстве: "_cp},
    {"грам."_cp, " в грамматике: "_cp}, {"разг."_cp, " в разговорной речи: "_cp},
    {"уст."_cp, "устаревшее: "_cp},     {"амер."_cp, "американи+зм: "_cp},
    {"чего-л."_cp, "чево-либо: "_cp},   {"кого-л."_cp, " кого-либо: "_cp},
    {"т.п."_cp, " тому подобное."_cp},  {"перен."_cp, " в переносном смысле: "_cp},
};

// The length limit also ends a replacement that holds its own pattern.
void ReplaceInText(std::string& text, std::string_view pattern, const std::string& replacement) {
  // Bounds the length after the replacement: in a text of 245 characters, 9 for 4 give 250 and
  // pass, 10 for 4 are refused and the abbreviation stays.
  while (text.size() + replacement.size() <= kMaxEntryLength + pattern.size()) {
    const std::size_t at = text.find(pattern);
    if (at == text.npos) return;
    text.replace(at, pattern.size(), replacement);
  }
}

// The stress marks are not for the screen, and the reading of a text drops them anyway.
void ExpandDictAbbrev(std::string& line) {
  for (const std::string_view dots : {"...", ".."}) {
    ReplaceInText(line, dots, line.substr(0, line.find(kDash)) + ' ');
  }
  // "II." has to go before "I.", which would otherwise match inside it and leave a stray "I"
  // behind.
  for (const auto& [written, spoken] : kAbbreviations) {
    ReplaceInText(line, written, base::ReplaceAll(spoken, "+", ""));
  }
}

}  // namespace

std::vector<std::string> DictionaryEntryLines(std::string_view line) {
  if (!base::Contains(line, kDash)) return {};
  std::string rest(line);
  ExpandDictAbbrev(rest);
  std::vector<std::string> lines;
  while (lines.size() < 2 && base::Contains(rest, kDash)) {
    // The blank after the dash stays in the rest: "cat - кот" is cut after 5 characters into "cat
    // -" and " кот". A third dash is not cut.
    const std::size_t length = rest.find(kDash) + kDash.size() - 1;
    lines.push_back(rest.substr(0, length));
    rest.erase(0, length);
  }
  lines.push_back(rest);
  return lines;
}

}  // namespace editor
