#include "speech/text/line_cutter.h"

#include <algorithm>

#include "base/minus_sign.h"
#include "base/text.h"
#include "speech/text/letter_sets.h"

namespace speech {
namespace {

constexpr std::size_t kMaxLineLength = 160;

// The line as it joins the next: by a blank, or by nothing where a hyphen breaks a word.
std::string JoinableLine(std::string_view whole) {
  // The mark outlasts the cut, or the last word of a full line would never be heard.
  const std::string_view mark = whole.ends_with(kEndOfText) ? kEndOfText : "";
  whole.remove_suffix(mark.size());
  const std::string cut = std::string(whole.substr(0, kMaxLineLength)).append(mark);

  std::string line(base::TrimRight(cut));
  if (line.size() > 1 && line.back() == '-' && base::IsLetter(line[line.size() - 2])) {
    line.pop_back();
  } else {
    line += ' ';
  }
  return line;
}

}  // namespace

LineCutter::LineCutter(std::string_view line, std::size_t index, const SpeechSettings& settings)
    : settings_(settings), line_(JoinableLine(line)), index_(std::min(index, line_.size() - 1)) {
  delimiters_.Add('\0');
  delimiters_.Remove('-');
  if (settings.PhraseReading) delimiters_.Remove(' ');
  if (settings.UkrainianRules) delimiters_.Remove('\'');
}

bool LineCutter::AtSignalledCapital() const {
  return settings_.CapitalSignal && base::IsCapitalLetter(line_[index_]) &&
         (index_ == 0 || !base::IsCapitalLetter(line_[index_ - 1]));
}

std::string_view LineCutter::TakePiece() {
  const std::size_t first = index_;
  do {
    const char c = line_[index_++];
    if (base::IsLatinLetter(c) && !settings_.PhraseReading) delimiters_.Add(' ');
    if (base::IsCyrillicLetter(c)) delimiters_.Remove(' ');
  } while (!AtEndOfPiece());
  return std::string_view(line_).substr(first, index_ - first);
}

bool LineCutter::AtEndOfPiece() const {
  if (AtEnd() || AtSignalledCapital()) return true;
  const char next = line_[index_];
  return delimiters_.Has(line_[index_ - 1]) && !delimiters_.Has(next) && next != '=' &&
         base::MayEndPieceBefore(line_, index_);
}

}  // namespace speech
