/*
 * Draws small centred windows, speaks their lines and waits for an answer or a key. AskQuestion
 * and NoticeDialog each build a QuestionBox that lives for one call, so its window closes when
 * they return. The first loops on Handle until a key counts as an answer; the second leaves the
 * waiting to RemindUntilKey and gives up when the reminders run out.
 */
#include "filemanager/dialogs/questions.h"

#include <algorithm>

#include "base/text.h"
#include "filemanager/lists/signals.h"

namespace filemanager {
namespace {

constexpr int kPromptLine = 1;
constexpr int kAnswerLine = 2;
constexpr auto kPauseBetweenLines = 400ms;
constexpr auto kPauseBeforeAdvice = 300ms;
// Each entry is the wait after one reminder, so the length of this table also sets how often the
// user is reminded.
constexpr platform::Duration kWaitsAfterReminders[] = {7s, 7s, 1s};

// The width may not exceed the screen's, or the left edge would be negative.
ListWindow CentredWindow(int width, int height) {
  return PlainWindow((platform::kScreenColumns - width) / 2, width, height);
}

// A question on the screen.
class QuestionBox {
 public:
  // lines_ must be declared before window_, whose size is taken from it through Prompt() and
  // AnswerLine(), and view_ after both, as it works on them.
  QuestionBox(const Console& console, const Question& question)
      : console_(console),
        lines_(ListMode::kQuestion, {question.prompt, question.answer_line}),
        window_(QuestionWindow(question.title, Prompt(), AnswerLine())),
        open_(console.windows, window_),
        view_(console, lines_, window_) {
    lines_.CursorColumn = question.column;
    view_.Show();
  }

  Answer AskYesOrNo() {
    while (true) {
      if (const std::optional<Answer> answer = Handle(view_.WaitForKey())) return *answer;
    }
  }

  std::optional<Key> Inform() {
    return RemindUntilKey(console_.keys, view_.CursorCell(), [this] {
      // With a key already waiting the lines are not spoken, so the wait that follows can take it
      // at once.
      if (!console_.keys.KeyWaiting()) SayQuestionLines(console_, Prompt(), AnswerLine());
    });
  }

 private:
  const std::string& Prompt() const { return lines_.GetBufferLine(kPromptLine); }
  const std::string& AnswerLine() const { return lines_.GetBufferLine(kAnswerLine); }

  std::optional<Answer> Handle(Key key) {
    if (key == Key::kEnter) return Give(Answer::kYes, "Да"_cp);
    if (key == Key::kEsc) return Give(Answer::kNo, "Нет"_cp);
    if (CharacterOf(key) != 0) console_.voice.SayCharName(key);
    if (key == Key::kBackspace) return Give(Answer::kRefusal, "Отказ"_cp);

    if (key == Key::kTab || key == Key::kF1) {
      SayQuestionLines(console_, Prompt(), AnswerLine());
      console_.keys.FlushKeys();
    } else if (CharacterOf(key) >= ' ') {
      console_.keys.Pause(kPauseBeforeAdvice);
      console_.voice.SayMessage("Ошибка,   Да, это ввод, а нет, это искэйп"_cp);
      // Without the flush, an Enter typed during the advice could answer the question.
      console_.keys.FlushKeys();
    } else if (IsExtended(key)) {
      Move(key);
    }
    return std::nullopt;
  }

  Answer Give(Answer answer, std::string_view word) {
    console_.voice.SayMessage(word);
    return answer;
  }

  // Up is ignored on the prompt, as there is no line above it. PgUp leads to the start of the
  // prompt, from the answer line by a step up first.
  void Move(Key key) {
    const bool on_answer_line = lines_.CursorLine == kAnswerLine;
    if (key == Key::kPgUp) {
      if (on_answer_line) view_.StepAndSayLine(-1);
      view_.ListViewKeys(Key::kHome);
    } else if (key != Key::kUp || on_answer_line) {
      view_.ListViewKeys(key);
    }
  }

  Console console_;
  LineBuffer lines_;
  ListWindow window_;
  windows::ScopedWindow open_;
  ListView view_;
};

}  // namespace

Answer AskQuestion(const Console& console, const Question& question) {
  return QuestionBox(console, question).AskYesOrNo();
}

std::optional<Key> NoticeDialog(const Console& console, const Question& notice) {
  return QuestionBox(console, notice).Inform();
}

void MessageWindow(const Console& console, std::string_view text, int repeats) {
  constexpr int kMargins = 4;
  // The explicit length 2 keeps the zero character in the set; a plain literal would end before
  // it.
  const std::vector<std::string> rows = base::Split(base::TrimRight(text, {" \0", 2}), '|');
  // The width comes from the whole text, not from the longest row: "ab|cde" has 6 characters and
  // asks for 10 columns and two rows.
  ListWindow window = CentredWindow(static_cast<int>(text.size()) + kMargins, std::ssize(rows));
  const windows::ScopedWindow open(console.windows, window);
  for (int row = 0; row < window.Height; ++row) {
    const int indent = row == 0 ? 1 : 2;
    console.screen.PutText({window.Left + indent, window.Top + row}, rows[row], window.WindowAttr);
  }
  for (int time = 0; time < repeats; ++time) {
    console.voice.SayMessage(text);
    // The input that ends the repeats is taken here and not passed on to the caller.
    if (console.keys.GetInput()) break;
  }
}

ListWindow QuestionWindow(std::string_view title, std::string_view prompt,
                          std::string_view answer_line) {
  // A prompt of 20 characters with an answer line of 12 gives a width of 21, one column more than
  // the longer line.
  const int width = static_cast<int>(std::max(prompt.size(), answer_line.size())) + 1;
  ListWindow window = CentredWindow(width, kAnswerLine);
  window.Title = title;
  return window;
}

void SayQuestionLines(const Console& console, std::string_view prompt,
                      std::string_view answer_line) {
  console.voice.SayMessage(prompt);
  console.keys.Pause(kPauseBetweenLines);
  console.voice.SayMessage(answer_line);
}

std::optional<Key> RemindUntilKey(KeyReader& keys, platform::Position cursor,
                                  const std::function<void()>& remind) {
  for (platform::Duration patience : kWaitsAfterReminders) {
    // The reminder runs before the wait, so its speech does not use up the patience. One that
    // flushes the keys also drops those pressed while it spoke.
    remind();
    if (const std::optional<Key> key = keys.WaitForKey(cursor, patience)) return key;
  }
  return std::nullopt;
}

}  // namespace filemanager
