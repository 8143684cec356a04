/*
 * Writes a window's position and settings as fields between bars, and reads them back. Reading
 * first splits the line into its two parts, then takes the fields of a part strictly in turn. No
 * field carries a name, so the reading and the writing functions must keep the same order, and a
 * change to one needs the same change in the other. The two parts are handled apart: the settings
 * can be replaced while the position is carried over.
 */
#include "editor/desk/state_string.h"

#include <algorithm>
#include <vector>

#include "editor/text/blocks.h"

namespace editor {
namespace {

constexpr char kBar = '|';
constexpr std::string_view kSettingsMark = "%";
constexpr std::size_t kLongestSearchText = 15;

// Reads the fields of one part in their order. One that is missing or empty gives the default.
class FieldReader {
 public:
  explicit FieldReader(std::vector<std::string> fields) : fields_(std::move(fields)) {}

  // Past the last field it gives an empty text without moving on, so a short part yields defaults
  // for all that it lacks.
  std::string Text() { return next_ < fields_.size() ? fields_[next_++] : ""; }
  int StateField(int absent) {
    const std::string field = Text();
    // Only an empty field gives `absent`; one that does not parse as a number gives 0.
    return field.empty() ? absent : base::ParseInt(base::TrimLeft(field)).value_or(0);
  }
  int Within(int absent, int least, int most) {
    return std::clamp(StateField(absent), least, most);
  }
  // `fallback` stands for a value outside 1 to `most`.
  int UpTo(int most, int fallback) {
    const int value = StateField(fallback);
    return value >= 1 && value <= most ? value : fallback;
  }
  // Any number but 1 is false.
  bool Flag(bool absent) { return StateField(absent) == 1; }

 private:
  std::vector<std::string> fields_;
  std::size_t next_ = 0;
};

struct Parts {
  std::vector<std::string> position;
  // Empty when there is no mark, which differs from a mark with no fields after it.
  std::optional<std::vector<std::string>> settings;
};

// A field counts only between two bars.
Parts PartsOf(std::string_view state) {
  // A line cut at the limit loses its closing bar, so its last, perhaps partial, field is dropped
  // below.
  const std::vector<std::string> fields = base::Split(state.substr(0, kMaxLineLength), kBar);
  // "|A.TXT|" splits into an empty field, the name and another empty field: three is the least
  // that holds anything.
  if (fields.size() < 3) return {};
  const auto mark = std::find(fields.begin() + 1, fields.end() - 1, kSettingsMark);
  Parts parts{{fields.begin() + 1, mark}};
  if (mark != fields.end() - 1) parts.settings.emplace(mark + 1, fields.end() - 1);
  return parts;
}

// A text that would break the string is left out.
std::string Field(std::string_view text) {
  // The bar is still written, so the fields after an omitted text keep their places.
  return std::string(base::Contains(text, kBar) || text == kSettingsMark ? "" : text) + kBar;
}

std::string Fields(std::initializer_list<int> numbers) {
  std::string fields;
  for (const int number : numbers) fields += Field(std::to_string(number));
  return fields;
}

void RestoreBlock(LineStore& text, FieldReader& fields) {
  Block& block = text.block;
  block.start = fields.UpTo(text.Count(), 0);
  block.end = fields.UpTo(text.Count(), 0);
  const int first = fields.UpTo(Length(text.LineText(block.start)), 0);
  const int last = fields.UpTo(Length(text.LineText(block.end)), 0);
  const bool stream = fields.StateField(1) != 0;
  // All five fields have been read by now. A start line or column that the text no longer has
  // drops the whole block.
  if (!block.Exists() || first == 0) {
    block = {};
    return;
  }
  text.SetMark(block.start, {first, 0});
  // For a block within one line both calls hit the same mark. With columns 3 to 8 the first sets
  // {3, 0}, and this one reads the 3 back and sets {3, 8}.
  text.SetMark(block.end, {text.MarkOf(block.end).first, last});
  SpreadBlockMarks(text, stream);
}

}  // namespace

std::string FileNameIn(std::string_view state) {
  return FieldReader(PartsOf(state).position).Text();
}

WindowSettings SettingsIn(std::string_view state) {
  const Parts parts = PartsOf(state);
  WindowSettings settings;
  // Without the part the struct's own defaults hold. They are not those used below for single
  // empty fields: punctuation is 1 here, but 0 there.
  if (!parts.settings) return settings;
  FieldReader fields(*parts.settings);
  settings.word_wrap = fields.Flag(true);
  // A 0 lies outside 1 to 3 and so gives the fallback, which is also 0.
  settings.echo.mode = static_cast<EchoMode>(fields.UpTo(3, 0));
  settings.editor_mode = fields.Flag(true);
  settings.second_language = fields.Flag(false);
  settings.capitals_indicator = fields.Flag(true);
  settings.punctuation = fields.StateField(0);
  settings.spaces = fields.Flag(false);
  settings.echo.only_words = fields.Flag(false);
  // Tempo and voice are taken as written; `Settings` brings them into range when it applies them.
  settings.tempo = fields.StateField(2);
  settings.voice = fields.StateField(0);
  // Keeps the number within the four modes: 6 becomes 2.
  settings.paging = static_cast<PagingMode>(fields.StateField(0) & 3);
  return settings;
}

// The window's text must be loaded first, because lines and columns are checked against it.
void RestoreWindowState(TextWindow& window, std::string_view state) {
  LineStore& text = window.text;
  FieldReader fields(PartsOf(state).position);
  fields.Text();  // The file's name.
  window.frame.TopLine = fields.UpTo(text.Count(), 1);
  window.SearchText = fields.Text().substr(0, kLongestSearchText);
  window.SearchWord = fields.StateField(window.SearchWord);
  window.frame.ScrollColumn = fields.Within(0, 0, kMaxLineLength);
  fields.Text();  // The hidden markup, which every redraw counts anew.
  // The other kinds are not restored; the text keeps the kind it has.
  if (fields.StateField(0) == static_cast<int>(StoreKind::kList)) text.kind = StoreKind::kList;
  const std::string insert = fields.Text();
  text.insert = insert.empty() || insert == "T";
  TextFormat& format = text.format;
  for (int* columns : {&format.line_length, &format.paragraph_threshold, &format.paragraph_indent,
                       &format.wrap_indent}) {
    *columns = fields.Within(*columns, 0, kMaxLineLength);
  }
  text.cursor.line = fields.UpTo(text.Count(), 1);
  // Must follow the line, whose length is the limit: column 40 in a line of 10 becomes 1.
  text.cursor.column = fields.UpTo(Length(text.CursorText()), 1);
  RestoreBlock(text, fields);
}

std::string SaveWindowState(const TextWindow& window) {
  const LineStore& text = window.text;
  const TextFormat& format = text.format;
  const Block& block = text.block;
  // The hidden markup is written although reading skips it, since it holds a place in the order.
  return kBar + Field(window.name.typed) + Fields({window.frame.TopLine}) +
         Field(window.SearchText) +
         Fields({window.SearchWord, window.frame.ScrollColumn, window.HiddenMarkup,
                 static_cast<int>(text.kind)}) +
         Field(text.insert ? "T" : "F") +
         Fields({format.line_length, format.paragraph_threshold, format.paragraph_indent,
                 format.wrap_indent, text.cursor.line, text.cursor.column, block.start, block.end,
                 text.MarkOf(block.start).first, text.MarkOf(block.end).last, block.stream});
}

std::string SaveWindowSettings(std::string_view state, const WindowSettings& settings) {
  std::string saved(1, kBar);
  // Copies only the position, so old settings are dropped and not doubled: "|A.TXT|%|1|" starts
  // the new line with "|A.TXT|%|".
  for (const std::string& field : PartsOf(state).position) saved += Field(field);
  return saved.append(kSettingsMark) + kBar +
         Fields({settings.word_wrap, static_cast<int>(settings.echo.mode), settings.editor_mode,
                 settings.second_language, settings.capitals_indicator, settings.punctuation,
                 settings.spaces, settings.echo.only_words, settings.tempo, settings.voice,
                 static_cast<int>(settings.paging)});
}

}  // namespace editor
