/*
 * Feeds a line to the voice phrase by phrase, looking for a waiting key before each one.
 * TakePhrase moves characters from the line into pending_, and ReadWords speaks pending_ and
 * empties it. A line that ends inside a phrase leaves its text in pending_, to be spoken together
 * with the start of the next line.
 */
#include "editor/speech/phrase_reader.h"

#include <algorithm>
#include <utility>

#include "base/letters.h"
#include "base/minus_sign.h"
#include "base/text.h"

namespace editor {
namespace {

using platform::SpeechEnd;

constexpr std::size_t kLongestPending = 120;

// What joins a line to the next: a short pause, or nothing where a word is broken by a hyphen.
std::string WithEnding(std::string_view line, bool ends_phrase) {
  if (ends_phrase) return std::string(line) + '\0';
  if (line.size() > 1 && line.back() == '-' && base::IsLetter(line[line.size() - 2])) {
    return std::string(line.substr(0, line.size() - 1));
  }
  return std::string(line) + ' ' + PauseCode(1);
}

}  // namespace

void PhraseReader::ReadWords(std::string_view line, int& column, bool ends_phrase) {
  line = base::TrimRight(line);
  const std::string source = WithEnding(line, ends_phrase);
  std::size_t at = std::min<std::size_t>(column - 1, line.size());
  bool latin = false;
  SpeechEnd end = SpeechEnd::kOver;
  while (at < source.size() && end == SpeechEnd::kOver && !keyboard_.KeyWaiting()) {
    if (CapitalStartsAt(source, at)) speech_.SignalCapital(80);
    const bool whole = TakePhrase(source, at, latin);
    // The rest of a line waits for the next one, unless more than kLongestPending characters have
    // gathered.
    if (!whole && !ends_phrase && pending_.size() <= kLongestPending) break;
    const base::ScopedValue signs(speech_.flags.SymbolPauseChars, speech_.flags.ActivePauseChars);
    end = speech_.SayText(std::exchange(pending_, {}));
  }
  // The ending makes source longer or shorter than line, so the column is taken from line: "сло-"
  // gives a source of 3 characters, yet the column becomes 5, past the hyphen.
  column = static_cast<int>(at < source.size() ? std::min(at, line.size()) : line.size()) + 1;
}

bool PhraseReader::TakePhrase(std::string_view line, std::size_t& at, bool& latin) {
  const auto delimits = [&](char c) {
    // A blank ends a phrase only after Latin letters, which gives single words there and longer
    // phrases in Cyrillic.
    return c == ' ' ? latin : c != '-' && EditorPauseChars.Has(c);
  };
  while (true) {
    const char c = line[at++];
    pending_ += c;
    if (base::IsLetter(c)) latin = base::IsLatinLetter(c);
    if (at == line.size()) return false;
    const char next = line[at];
    if (delimits(c) && !delimits(next) && !base::IsDigit(next) && next != '=' &&
        base::MayEndPieceBefore(line, at)) {
      return true;
    }
    if (CapitalStartsAt(line, at)) return true;
  }
}

bool PhraseReader::CapitalStartsAt(std::string_view line, std::size_t at) const {
  // Only the first of several capitals in a row counts, so "USA" gives one tone.
  return speech_.EditorCapitalSignal && base::IsCapitalLetter(line[at]) &&
         (at == 0 || !base::IsCapitalLetter(line[at - 1]));
}

}  // namespace editor
