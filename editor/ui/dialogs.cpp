#include "editor/ui/dialogs.h"

#include <algorithm>

#include "base/code_page.h"
#include "editor/ui/cursor_keys.h"
#include "editor/ui/typist.h"
#include "speech/basics/field_strings.h"

namespace editor {
namespace {

// The length is given because a view made from the bare literal would end at the NUL and hold only
// the space.
constexpr std::string_view kPadding{" \0", 2};
constexpr int kWidestDialog = platform::kScreenColumns - 2;
constexpr int kHistoryPage = 5;
// A field that has had no key for this long is read out, and once more after as long again.
constexpr Duration kReminderDelay = 9100ms;

// On a screen of 80 columns a width of 40 gives Left 20. The widest dialog, 78, would give 1 and
// is held at 2.
void Centre(windows::ScreenWindow& frame, int width) {
  frame.Width = std::min(width, kWidestDialog);
  frame.Left = std::max((platform::kScreenColumns - frame.Width) / 2, 2);
}

void SayBothLines(Console& console, const LineStore& lines) {
  console.speech.SayMessage(lines.LineText(1));
  console.speech.Pause(400ms);
  console.speech.SayMessage(lines.LineText(2));
}

// Nothing while the question is still open.
std::optional<bool> AnswerOf(Console& console, Pane& pane, Key key) {
  Speech& speech = console.speech;
  if (key == Key::kF1) {
    SayNoHint(console);
  } else if (key == Key::kPgUp) {
    if (pane.text.cursor.line > 1) CursorKeys(console, pane).StepLine(Direction::kUp);
    CursorKeys(console, pane).ListKeys(Key::kHome);
  } else if (IsExtended(key)) {
    // Up on the first line is swallowed without a move or a signal.
    if (key != Key::kUp || pane.text.cursor.line > 1) CursorKeys(console, pane).ListKeys(key);
  } else if (key != Key::kNone) {
    speech.SayCharName(CharacterOf(key));
  }

  // Only these three keys settle the question. Esc and Backspace both give false and differ just
  // in the word spoken; any other key falls through to nullopt, and AskYesNo waits again.
  if (key == Key::kEnter || key == Key::kEsc || key == Key::kBackspace) {
    speech.SendSpeech(key == Key::kEnter ? "Да"_cp : key == Key::kEsc ? "Нет"_cp : "Отказ"_cp);
    return key == Key::kEnter;
  }
  if (key == Key::kTab) {
    SayBothLines(console, pane.text);
    // Keys typed during the reading are dropped, so that none of them is taken for the answer.
    console.input.DropWaitingKeys();
  } else if (CharacterOf(key) >= ' ') {
    speech.Pause(300ms);
    speech.SendSpeech("Ошибка,   Да, это ввод, а нет, это искэйп"_cp);
    console.input.DropWaitingKeys();
  }
  return std::nullopt;
}

// The cursor never leaves the field, so all that is typed is part of the answer.
class InputField {
 public:
  // Members are initialised in the order of their declaration, so echo_ has to stay declared
  // before typist_, which is built with it. The callback captures `this`, so the object must not
  // be copied or moved; InputLine uses it in place for a single Run.
  InputField(Console& console, const Prompt& prompt, std::string& history)
      : console_(console),
        prompt_(prompt),
        history_(history),
        pane_{.text = LineStore(StoreKind::kForm, {prompt.question, prompt.label}),
              .frame = DialogFrame(prompt.title)},
        typist_(console, echo_, [this](const LineEdit&) { Show(); }) {}

  Answer Run(std::string_view value) {
    // `value` may become a view into history_. Fill copies it into edit_ before anything changes
    // the history, and it is not used after that.
    const std::optional<std::string_view> newest = speech::FindField(history_, 1);
    if (IsBlank(value)) value = newest.value_or("");
    entry_ = value.empty() ? 0 : 1;
    Fill(value);
    Centre(pane_.frame,
           std::max(Length(pane_.text.LineText(1)), Length(pane_.text.LineText(2))) + 1);
    // Fill has already scrolled the pane to the cursor for the width the frame had before Centre,
    // so the scroll is taken back before the window opens.
    pane_.frame.ScrollColumn = 0;
    const OpenPane open(console_.display, pane_);

    Key key = FirstKey();
    for (; !Ends(key); key = console_.input.WaitForKey()) Handle(key);
    if (key == Key::kEsc) console_.speech.SendSpeech("Нет"_cp);
    // After Esc, Tab, Shift-Tab or F2 the typed text is given up: the answer holds the key alone
    // and the history stays as it was.
    if (key != Key::kEnter) return {key};
    console_.speech.SendSpeech("Да"_cp);
    RememberInHistory(history_, Text());
    return {key, Text()};
  }

 private:
  static bool Ends(Key key) {
    using enum Key;
    return key == kEnter || key == kEsc || key == kTab || key == Shift(kTab) || key == kF2;
  }

  // Both ends are trimmed, so a field of nothing but spaces gives an empty text. With Enter such
  // an answer is Entered() but not Given().
  std::string Text() const { return std::string(base::Trim(edit_.text, kPadding)); }

  Key FirstKey() {
    if (prompt_.read_at_once) SayBothLines(console_, pane_.text);
    for (int reminders = 0; reminders < 2; ++reminders) {
      if (const auto key = console_.input.WaitFor(kReminderDelay)) return *key;
      Remind();
    }
    return console_.input.WaitForKey();
  }

  // The key that cuts it short is not for the field: an Esc would close the dialog.
  void Remind() {
    SayBothLines(console_, pane_.text);
    console_.input.DropWaitingKeys();
  }

  // History entries are numbered from the newest, 1, so Up goes to newer entries and Down to older
  // ones. Keys that have no meaning here go to the typist.
  void Handle(Key key) {
    if (key == Key::kUp || key == Key::kPgUp || key == Ctrl(Key::kPgUp)) {
      ShowEntry(key == Key::kUp ? entry_ - 1 : key == Key::kPgUp ? entry_ - kHistoryPage : 1);
    } else if (key == Key::kDown || key == Key::kPgDn || key == Ctrl(Key::kPgDn)) {
      ShowEntry(key == Key::kDown   ? entry_ + 1
                : key == Key::kPgDn ? entry_ + kHistoryPage
                                    : Entries());
    } else if (key == Key::kF1) {
      SayNoHint(console_);
    } else if (key == Key::kF5) {
      console_.speech.SayMessage(Text());
    } else if (key == Alt(Key::kF5)) {
      Remind();
    } else if (key == Key::kIns) {
      edit_.insert = !edit_.insert;
      console_.display.ShowInsertMode(pane_, edit_.insert);
    } else if (key == Ctrl('Y')) {
      Fill({});
      if (entry_ > 0) speech::DeleteField(history_, entry_);
      console_.speech.SendSpeech("Поле очищено"_cp);
    } else {
      typist_.TypeChar(edit_, key);
    }
  }

  int Entries() const {
    int count = 0;
    while (speech::FindField(history_, count + 1)) ++count;
    return count;
  }

  // With three entries and entry 2 shown, PgDn wants 7: the edge is announced and entry 3 is
  // shown. Down on entry 3 wants 4 and only announces the edge, so the text in the field is kept.
  // An empty history makes `nearest` 0, and nothing is shown. std::clamp would not do here, as its
  // bounds would then be 1 and 0.
  void ShowEntry(int wanted) {
    const int nearest = std::min(std::max(wanted, 1), Entries());
    const bool steps_over_end = wanted == entry_ + 1 && nearest < wanted;
    if (nearest != wanted || nearest == 0) console_.speech.SendSpeech("Край"_cp);
    if (nearest == 0 || steps_over_end) return;
    entry_ = nearest;
    Fill(*speech::FindField(history_, entry_));
    // InputLine has switched the rules off for the whole dialog; they are on just for this entry.
    const base::ScopedValue with_rules(console_.speech.flags.RulesOn, true);
    console_.speech.SayMessage(Text());
  }

  void Fill(std::string_view value) {
    edit_ = {.text = std::string(value),
             .insert = edit_.insert,
             .field_length = kFieldLength - Length(prompt_.label),
             .room = kMaxLineLength - Length(prompt_.label)};
    Show();
  }

  // With a label of 7 characters and text that fits a field width of 27, the mark covers columns 8
  // to 34, and position 1 puts the cursor on column 8.
  void Show() {
    const int before = Length(prompt_.label);
    const std::string field = base::PadRight(edit_.text, prompt_.field_width);
    pane_.text.SetText(2, prompt_.label + field);
    pane_.text.SetMark(2, {before + 1, before + Length(field)});
    pane_.text.cursor = {2, before + edit_.position};
    console_.display.RedrawWindow(pane_);
  }

  Console& console_;
  const Prompt& prompt_;
  std::string& history_;
  Pane pane_;
  const Echo echo_;
  Typist typist_;
  LineEdit edit_;
  int entry_ = 0;  // The entry of the history that the field shows.
};

}  // namespace

void MessageBox(Console& console, std::string_view text, int times) {
  text = base::TrimRight(text.substr(0, kMaxLineLength), kPadding);
  Pane box{.frame = DialogFrame({})};
  for (const std::string& row : base::Split(text, '|')) box.text.AppendLine(' ' + row);
  box.frame.Top = 8;
  // The width comes from the whole text, not from its longest row, so a message of several rows
  // gets a box wider than they need.
  Centre(box.frame, Length(text) + 4);

  const auto no_rules = console.speech.WithoutRules();
  // It asks nothing, so what is typed meanwhile, from its title on, is kept for the window.
  const OpenPane open(console.display, box, windows::TypeAhead::kKept);
  for (int pass = 0; pass < times; ++pass) {
    console.speech.SayMessage(text);
    if (console.input.GetInputKeptForWindow()) return;
    // After speech that nobody hears the box stays longer, to leave time for reading it. A key
    // ends the box before or after this pause, without another pass.
    console.speech.Pause(console.speech.IsHeard() ? 600ms : 2600ms);
    if (console.input.GetInputKeptForWindow()) return;
  }
}

bool AskYesNo(Console& console, const Question& question) {
  Pane pane{.text = LineStore(StoreKind::kText, {question.first_line, question.second_line}),
            .frame = DialogFrame(question.title)};
  Centre(pane.frame, std::max(Length(pane.text.LineText(1)), Length(pane.text.LineText(2))) + 1);
  // This guard comes before the window because opening it speaks the title, which is to be said
  // without rules too.
  const auto no_rules = console.speech.WithoutRules();
  const OpenPane open(console.display, pane);
  if (question.read_at_once) SayBothLines(console, pane.text);
  while (true) {
    if (const auto answer = AnswerOf(console, pane, console.input.WaitForKey())) return *answer;
  }
}

Answer InputLine(Console& console, const Prompt& prompt, std::string_view value,
                 std::string& history) {
  const auto no_rules = console.speech.WithoutRules();
  return InputField(console, prompt, history).Run(value);
}

// An entry that holds the delimiter would fall apart into several fields, so it is not stored. An
// equal entry is removed first: with a, b, c stored, remembering c gives c, a, b. The length limit
// then cuts from the oldest end.
void RememberInHistory(std::string& history, std::string_view entry) {
  if (entry.empty() || base::Contains(entry, speech::kHistoryDelimiter)) return;
  if (const int equal = speech::MatchField(history, entry)) speech::DeleteField(history, equal);
  speech::InsertField(history, entry);
  history = history.substr(0, kMaxLineLength);
}

void SayNoHint(Console& console) {
  console.speech.SendSpeech("Извините, но здесь подсказки нет"_cp);
}

}  // namespace editor
