/*
 * Checks the rule table by applying small tables to single lines and comparing the outcome. Cases
 * are written in UTF-8, and Expect converts table and line to the program's code page and the
 * result back, because the rules work on single-byte characters. The classes are the built-in ones
 * unless a test passes its own.
 */
#include "texttools/rules/rule_table.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/text_lines.h"

namespace texttools {
namespace {

struct Case {
  std::string table;
  std::string line;
  std::string result;
};

void Expect(std::initializer_list<Case> cases,
            const ClassSource& classes = ClassSource::BuiltIn()) {
  for (const auto& [table, line, result] : cases) {
    std::string text = base::FromUtf8(line);
    RuleTable(base::SplitLines(base::FromUtf8(table)), classes).Apply(text);
    EXPECT_EQ(base::ToUtf8(text), result) << table;
  }
}

TEST(RuleTableTest, PlainRulesReplaceEveryOccurrenceOnce) {
  // A rule does not search its own output: "aabb" loses its inner "ab", and the "ab" that then
  // closes up stays. A later rule does see it, so x becomes y and then z. In the last row the "!"
  // and the blanks after it are not part of the replacement.
  Expect({
      {"abc)(*)(xyz)", "abcabc", "xyzxyz"},
      {"a)(*)()", "aabaa", "b"},
      {"ab)(*)()", "aabb", "ab"},
      {"a)(*)(aa)", "aa", "aaaa"},
      {"x)(*)(y)\nremark\n\ny)(*)(z)", "x", "z"},
      {" )(*)(_ !  ", "a b", "a_ b"},
  });
}

TEST(RuleTableTest, PatternRulesRebuildWhatTheyMatch) {
  Expect({
      {"#1#1)(#)(#1)", "1334", "134"},
      {"#1#2)(#)(#2#1)", "123", "213"},
      {"a0#1)(#)(#1a0)", "b5a5", "b55a"},
      {"\\1)(#)(\\1\\1)", "aяB", "aaяBB"},
      {"#1)(#)()", "a12b3", "ab"},
      {"#1)(#)(#2x0)", "1", "x"},
      // "12" also stands across the first two pairs.
      {"x12012)(#)(12)", "a2b", "b"},
  });
}

TEST(RuleTableTest, MalformedRulesAreIgnored) {
  // The line "ab" holds what several of these rules look for, so one that was carried out in spite
  // of its flaw would show.
  for (const std::string table : {")(*)(x)", "ab)(*)(", ")(#)(x0)", "a0b)(#)(x0y)", "a0)(#)(x0",
                                  "a0)(#)(xy)", "ab)(#)(x0)"}) {
    Expect({{table, "ab", "ab"}});
  }
}

TEST(RuleTableTest, AGrowingLineKeepsItsFirst255Characters) {
  const std::string full(255, 'a');
  // 200 characters tripled would make 600, and the line is cut at 255. The last row shows that a
  // line already full is still worked through to its final character.
  Expect({
      {"b)(*)(aaa)", std::string(200, 'b'), full},
      {"l1)(#)(l1l1l1)", std::string(200, 'a'), full},
      {"#1)(#)(x0)\na)(*)(b)", full, std::string(255, 'b')},
  });
}

TEST(RuleTableTest, BuiltInClassesHoldTheirCharacters) {
  const std::string line = "5 ;jkJKёпрЁЦцЯї";
  const std::pair<std::string, std::string> kept_by_class[] = {{"#", " ;jkJKёпрЁЦцЯї"},
                                                               {"*", "5"},
                                                               {"?", " "},
                                                               {"_", ";"},
                                                               {"/", "jkJK"},
                                                               {"-", "ёпрЁЦцЯ"},
                                                               {"c", "5 ;jkJKЁЦЯї"},
                                                               {"d", "5 ;jkJKЁЦцЯї"},
                                                               {"D", "5 ;jkJKёпрЦцї"},
                                                               {"k", "5 ;kJKёпрЁЦцЯї"},
                                                               {"M", "5 ;jkJёпрЁЦцЯї"},
                                                               {"x", ""}};
  // The rule deletes the members of the class, so the second value of a row is what the class does
  // not hold.
  for (const auto& [name, kept] : kept_by_class) Expect({{name + "1)(#)()", line, kept}});
}

TEST(RuleTableTest, AClassFileGivesOnlyItsOwnClasses) {
  Expect(
      {
          {"z1)(#)()", "abcdx 9.y", "d.y"},
          {"r1)(#)()", "abc.x", "abc"},
          {"#1)(#)()\ny1)(#)()\na0)(#)(b0)", "1a", "1b"},
      },
      ClassSource::FromClassMask({"z:a..cx", "z: 9", "z:", "y-a", "r:c..ax.."}));
}

}  // namespace
}  // namespace texttools
