/*
 * Pairs each letter of the alphabet with the next input line and writes a rule for each pair.
 * Converter handles the files, and its second parameter sets both the extension and the direction.
 */
#include "texttools/abctab/abctab.h"

#include "base/code_page.h"
#include "texttools/converter/converter.h"
#include "texttools/rules/rule.h"

namespace texttools {
namespace {

constexpr std::string_view kAlphabet =
    "АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЪъЫыЬьЭэЮюЯя"_cp;

void MakeTable(base::LineReader& in, base::LineWriter& out, bool from_letters) {
  for (const char letter : kAlphabet) {
    // A missing line counts as empty, so there are always 66 rules.
    PlainRule rule = {.from = std::string(in.Next().value_or("")), .to = {letter}};
    if (from_letters) std::swap(rule.from, rule.to);
    out.WriteLine(rule.TableLine());
  }
}

}  // namespace

int AbcTabMain(const platform::Services& services) {
  Converter converter(services.files, services.process);
  return converter.ConvertFile(converter.TableExtension(), [&](auto& in, auto& out) {
    MakeTable(in, out, /*from_letters=*/converter.WantsSecondTable());
  });
}

}  // namespace texttools
