#include "editor/text/lexicon.h"

#include <string>

namespace editor {
namespace {

// Є є Ї ї І і
constexpr std::string_view kDosLetters = "\xF2\xF3\xF4\xF5Ii";
constexpr std::string_view kLexiconLetters = "\xF4\xF5\xF8\xF9\xF6\xF7";

}  // namespace

// F2h and F3h are the frequent Є in DOS, but the rare Ґ in Лексикон.
std::optional<Encoding> GuessEncoding(const LineStore& text) {
  int low = 0;
  int high = 0;
  for (int line = 1; line <= text.Count(); ++line) {
    for (const char c : text.LineText(line)) {
      low += c == 0xF2 || c == 0xF3;
      high += c == 0xF4 || c == 0xF5;
    }
  }
  if (high == 0) return std::nullopt;
  return high < 10 * low ? Encoding::kDos : Encoding::kLexicon;
}

LineStore ConvertLexicon(LineStore text, Encoding from) {
  const std::string_view source = from == Encoding::kDos ? kDosLetters : kLexiconLetters;
  const std::string_view target = from == Encoding::kDos ? kLexiconLetters : kDosLetters;
  for (int line = 1; line <= text.Count(); ++line) {
    std::string converted(text.LineText(line));
    for (char& c : converted) {
      if (const std::size_t index = source.find(c); index != source.npos) c = target[index];
    }
    text.SetText(line, converted);
  }
  return text;
}

}  // namespace editor
