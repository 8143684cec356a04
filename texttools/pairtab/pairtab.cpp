#include "texttools/pairtab/pairtab.h"

#include <algorithm>

#include "texttools/converter/converter.h"
#include "texttools/rules/rule.h"

namespace texttools {
namespace {

constexpr std::size_t kMaxPairs = 255;

// Pair k turns from[k] into to[k].
struct Pairs {
  std::string from;
  std::string to;
};

void AddPairs(Pairs& pairs, std::string_view line) {
  for (; line.size() >= 2 && pairs.from.size() < kMaxPairs; line.remove_prefix(2)) {
    pairs.from += line[0];
    pairs.to += line[1];
  }
}

void MoveUp(std::string& text, std::size_t from, std::size_t to) {
  std::rotate(text.begin() + to, text.begin() + from, text.begin() + from + 1);
}

// Rules chain, so a pair goes behind the one that replaces its result: a-b, b-c, c-d come out as
// c-d, b-c, a-b. A cycle has no right order.
void OrderChains(Pairs& pairs) {
  std::size_t head = 0;
  for (std::size_t unsorted = 1; unsorted < pairs.from.size(); ++unsorted) {
    const std::size_t next = pairs.from.find(pairs.to[head], unsorted);
    if (next == std::string::npos) {
      head = unsorted;
    } else {
      MoveUp(pairs.from, next, head);
      MoveUp(pairs.to, next, head);
    }
  }
}

void MakeTable(base::LineReader& in, base::LineWriter& out, platform::Process& process) {
  Pairs pairs;
  while (const std::optional<std::string_view> line = in.Next()) {
    AddPairs(pairs, *line);
    process.PrintLine(*line);
    process.PrintLine(pairs.from);
    process.PrintLine(pairs.to);
  }
  OrderChains(pairs);
  for (std::size_t k = 0; k < pairs.from.size(); ++k) {
    out.WriteLine(PlainRule{{pairs.from[k]}, {pairs.to[k]}}.TableLine());
  }
}

}  // namespace

int PairTabMain(const platform::Services& services) {
  Converter converter(services.files, services.process);
  return converter.ConvertFile(converter.TableExtension(),
                               [&](auto& in, auto& out) { MakeTable(in, out, services.process); });
}

}  // namespace texttools
