#include "editor/text/search.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/letters.h"

namespace editor {
namespace {

bool Ignored(char c, SearchMode mode) {
  if (mode == SearchMode::kExact) return false;
  return c == ' ' || (mode == SearchMode::kIgnoreAsides && (c == '"' || c == '\''));
}

// A text in upper case, read from any offset as a search mode sees it.
class Comparable {
 public:
  Comparable(std::string_view text, SearchMode mode) : text_(base::UpperText(text)), mode_(mode) {
    if (mode != SearchMode::kIgnoreAsides) return;
    closing_.assign(text_.size(), Size());
    std::vector<int> open;
    for (int at = 0; at < Size(); ++at) {
      if (text_[at] == '(') open.push_back(at);
      if (text_[at] != ')' || open.empty()) continue;
      closing_[open.back()] = at;
      open.pop_back();
    }
  }

  int Size() const { return Length(text_); }

  // All the characters that count.
  std::string Key() const {
    std::string key;
    for (int at = Skip(0); at < Size(); at = Next(at)) key += text_[at];
    return key;
  }

  // The offset of the last character of a match that begins at `at`.
  std::optional<int> Match(std::string_view key, int at) const {
    int last = at;
    for (const char c : key) {
      if (at >= Size() || text_[at] != c) return std::nullopt;
      last = at;
      at = Next(at);
    }
    return last;
  }

 private:
  int Skip(int at) const {
    while (at < Size() && Ignored(text_[at], mode_)) ++at;
    return at;
  }
  int Next(int at) const {
    return !closing_.empty() && text_[at] == '(' ? closing_[at] : Skip(at + 1);
  }

  std::string text_;
  SearchMode mode_;
  std::vector<int> closing_;
};

// The lines in a row, without their indents.
class JoinedLines {
 public:
  explicit JoinedLines(const LineStore& text) : text_(text) {
    for (int line = 1; line <= text.Count(); ++line) {
      starts_.push_back(Length(joined_));
      joined_ += ClosedForm(text.LineText(line)).substr(Indent(line));
    }
    starts_.push_back(Length(joined_));
  }

  const std::string& Text() const { return joined_; }
  // A place in the indent lies just before its line, one beyond the line just after it.
  int OffsetOf(Place place, int least, int most) const {
    const int start = starts_[place.line - 1];
    return std::clamp(start + place.column - Indent(place.line) - 1, start + least,
                      starts_[place.line] + most);
  }
  Place PlaceOf(int offset) const {
    const int line = static_cast<int>(std::ranges::upper_bound(starts_, offset) - starts_.begin());
    return {line, Indent(line) + offset - starts_[line - 1] + 1};
  }

 private:
  int Indent(int line) const {
    const std::string_view text = text_.LineText(line);
    return std::max(std::min(TextStartColumn(text), Length(text)) - 1, 0);
  }

  const LineStore& text_;
  std::string joined_;
  std::vector<int> starts_;
};

struct Span {
  int first, last;
};

std::optional<Span> Find(std::string_view text, std::string_view key, SearchMode mode, int from) {
  if (key.empty()) return std::nullopt;
  const Comparable comparable(text, mode);
  for (int at = from; at < comparable.Size(); ++at) {
    if (const auto last = comparable.Match(key, at)) return Span{at, *last};
  }
  return std::nullopt;
}

std::string Mirrored(std::string_view text) {
  std::string mirrored(text.rbegin(), text.rend());
  for (char& c : mirrored) c = c == '(' ? ')' : c == ')' ? '(' : c;
  return mirrored;
}

std::string WithoutDelimiters(std::string_view text, const EditorDelimiters& delimiters) {
  std::string kept = base::UpperText(text);
  std::erase_if(kept, [&](char c) { return delimiters.Has(c); });
  return kept;
}

bool OneBeginsTheOther(std::string_view one, std::string_view other) {
  return one.starts_with(other) || other.starts_with(one);
}

}  // namespace

std::optional<Place> SearchForward(const LineStore& text, std::string_view pattern, SearchMode mode,
                                   Place from) {
  const JoinedLines lines(text);
  const auto match =
      Find(lines.Text(), Comparable(pattern, mode).Key(), mode, lines.OffsetOf(from, -1, -1) + 1);
  return match ? std::optional(lines.PlaceOf(match->first)) : std::nullopt;
}

std::optional<Place> SearchBackward(const LineStore& text, std::string_view pattern,
                                    SearchMode mode, Place from) {
  const JoinedLines lines(text);
  const int size = Length(lines.Text());
  const auto match = Find(Mirrored(lines.Text()), Mirrored(Comparable(pattern, mode).Key()), mode,
                          size - lines.OffsetOf(from, 0, 0));
  return match ? std::optional(lines.PlaceOf(size - 1 - match->last)) : std::nullopt;
}

std::optional<int> FindLine(const LineStore& list, std::string_view name) {
  const std::string key = Comparable(name, SearchMode::kIgnoreAsides).Key();
  for (int line = 1; !key.empty() && line <= list.Count(); ++line) {
    const std::string_view text = base::TrimLeft(list.LineText(line));
    if (text.size() < key.size()) continue;
    if (OneBeginsTheOther(Comparable(text, SearchMode::kIgnoreAsides).Key(), key)) return line;
  }
  return std::nullopt;
}

std::optional<Place> FindWordPrefix(const LineStore& list, int from_line, std::string_view prefix,
                                    int word, const EditorDelimiters& delimiters) {
  const std::string key = WithoutDelimiters(prefix, delimiters);
  for (int line = from_line; !key.empty() && line <= list.Count(); ++line) {
    const std::string_view text = base::TrimRight(list.LineText(line));
    std::optional<Word> found = delimiters.WordAt(text, 0, Seek::kFirst);
    while (found && found->number < word)
      found = delimiters.WordAt(text, found->first, Seek::kNext);
    if (!found) continue;
    const std::string_view rest = text.substr(found->first - 1);
    if (rest.size() >= prefix.size() &&
        OneBeginsTheOther(WithoutDelimiters(rest, delimiters), key)) {
      return Place{line, found->first};
    }
  }
  return std::nullopt;
}

}  // namespace editor
