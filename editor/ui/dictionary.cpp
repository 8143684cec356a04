/*
 * Looks words up in text files that are each named by one letter, and shows the matching lines one
 * at a time. Both look-ups go through DictLookup, which chooses the files; SearchFile scans one of
 * them and calls ShowDictEntry for its matches. An Outcome travels back up to tell why the search
 * ended. On kNoFile the caller runs AskDirectory, which may change directory_, and then repeats
 * the same word. While directory_ is empty, both look-ups return at once and say nothing.
 */
#include "editor/ui/dictionary.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text_lines.h"
#include "editor/text/dictionary_entry.h"
#include "editor/ui/cursor_keys.h"
#include "editor/ui/reading.h"

namespace editor {
namespace {

// Columns count from 1. For a word that starts at column 6, a cursor at column 9 gives its first
// three letters. A cursor on the first letter gives an empty string, which DictLookup reports as
// kNoWord.
std::string WordAtCursor(const LineStore& text, bool whole_word) {
  const std::string_view line = text.CursorText();
  const std::optional<Word> word = words::FindLetterWord(line, text.cursor.column, Seek::kUnder);
  if (!word) return {};
  return std::string(
      word->In(line).substr(0, whole_word ? line.npos : text.cursor.column - word->first));
}

windows::ScreenWindow EntryFrame() {
  windows::ScreenWindow frame = DialogFrame("      ");
  frame.Width = 60;
  frame.Height = 8;
  return frame;
}

}  // namespace

Dictionary::Dictionary(Console& console, HelpWindow& help, Browser& browser, platform::Files& files,
                       std::string& directory_history, std::string_view directory)
    : console_(console),
      help_(help),
      browser_(browser),
      files_(files),
      directory_history_(directory_history) {
  SetDirectory(directory);
}

void Dictionary::SetDirectory(std::string_view directory) {
  // An empty path is stored as it is, since that is how the look-ups know that there is no
  // dictionary.
  directory_ = directory.empty() ? "" : files_.FullPath(directory);
}

void Dictionary::LookUpAtCursor(const LineStore& text, bool whole_word) {
  if (directory_.empty()) return;
  Speech& speech = console_.speech;
  const std::string word = WordAtCursor(text, whole_word);
  Outcome outcome = DictLookup(word);
  // The loop ends when the files can be read or the user gives up. A refusal leaves kNoFile, for
  // which nothing more is said below; an empty path becomes kStopped.
  while (outcome == Outcome::kNoFile) {
    speech.SayMessage("Словарь не найден! "_cp);
    if (!AskDirectory()) break;
    if (directory_.empty()) speech.SayMessage("Путь к словарю не задан!"_cp);
    outcome = directory_.empty() ? Outcome::kStopped : DictLookup(word);
  }
  if (outcome == Outcome::kExhausted) speech.SayMessage("слово "_cp + word + " не найдено "_cp);
  if (outcome == Outcome::kNoWord) speech.SendSpeech("курсо+р не ука+зывает на Сло+во!"_cp);
  speech.SendSpeech("Текст"_cp);
}

void Dictionary::LookUpTypedWords() {
  if (directory_.empty()) return;
  const Prompt prompt{" словарь. Какое слово? "_cp, "  Введите слово для поиска в словаре"_cp,
                      "сейчас "_cp};
  std::string history;
  // The history lives for this call only. The field therefore opens with the word looked up last,
  // and nothing is left of it for the next call.
  for (Answer answer; (answer = InputLine(console_, prompt, {}, history)).Entered();) {
    Outcome outcome = DictLookup(answer.text);
    while (outcome == Outcome::kNoFile) {
      MessageBox(console_, "Словарь не найден "_cp);
      outcome = AskDirectory() ? DictLookup(answer.text) : Outcome::kStopped;
    }
    if (outcome == Outcome::kExhausted) {
      MessageBox(console_, "Слово "_cp + answer.text + " не найдено "_cp);
    }
    if (outcome == Outcome::kNoWord) MessageBox(console_, "Слово не задано "_cp);
  }
  console_.speech.SendSpeech(" Текст "_cp);
}

// Tab only picks a directory in the browser and offers it in the field; Enter is still needed to
// take it. A bad drive is refused here and the path offered again for correction. A directory
// without dictionary files shows up later, as kNoFile.
bool Dictionary::AskDirectory() {
  Prompt prompt{" Где искать словарь?   "_cp, "Задайте   каталог со словарём"_cp,
                " сейчас:           "_cp, 20};
  for (std::string value;;) {
    const Answer answer = InputLine(console_, prompt, value, directory_history_);
    if (answer.key == Key::kTab) {
      value = base::DirectoryOf(browser_.BrowseFiles(Browser::List::kDirectories, {}).path);
      prompt.title = "Выбран каталог "_cp + value;
    } else if (!answer.Entered()) {
      console_.speech.SayMessage("Отказ от смены словаря."_cp);
      return false;
    } else if (files_.Find(answer.text).Error() == platform::DosError::kBadDrive) {
      value = answer.text;
      prompt = {"Ошибка поиска файла"_cp, "Путь не найден"_cp, "", prompt.field_width, true};
    } else {
      SetDirectory(answer.text);
      console_.speech.SayMessage("Теперь словарь в каталоге "_cp + answer.text);
      return true;
    }
  }
}

// A Russian word may stand in any file. An English one is first looked for in its own.
Dictionary::Outcome Dictionary::DictLookup(std::string_view word) {
  if (word.empty()) return Outcome::kNoWord;
  // The leading space ties the match to the start of a word: " cat" is found in "cat" and
  // "category" but not in "concat". SearchFile puts a space before the line, so that its first
  // word can match as well.
  const std::string key = ' ' + base::LowerText(word);
  const char initial = base::UpperTable[word.front()];
  if (!base::IsLetter(initial)) return Outcome::kExhausted;
  const bool latin = base::IsLatinLetter(initial);
  bool shown = false;
  if (latin) {
    const Outcome outcome = SearchFile(initial, key, shown);
    // For a Latin word the search goes on to the other files only if its own file had an entry and
    // the user agrees. Without an entry it ends here as kExhausted.
    if (outcome != Outcome::kExhausted || !shown) return outcome;
    if (!AskYesNo(console_, {" Везде? "_cp, "Искать слово "_cp + key + " по всему словарю ?"_cp})) {
      return Outcome::kStopped;
    }
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const Outcome outcome =
        letter == initial ? Outcome::kExhausted : SearchFile(letter, key, shown);
    // The initial's own file has been searched above and is passed over. Other missing files are
    // tolerated for a Latin word, while for any other word the first missing file ends the search.
    if (outcome == Outcome::kStopped || (outcome == Outcome::kNoFile && !latin)) return outcome;
  }
  return Outcome::kExhausted;
}

// `shown` is only ever set, never cleared, so it keeps its value across several files. A read
// error in the middle of a file counts as kNoFile, even after entries have been shown.
Dictionary::Outcome Dictionary::SearchFile(char letter, const std::string& key, bool& shown) {
  const platform::OpenFile file =
      files_.Open(base::JoinPath(directory_, {&letter, 1}), platform::OpenMode::kRead);
  if (!file) return Outcome::kNoFile;
  base::LineReader reader(**file);
  while (const auto line = reader.Next()) {
    if (!base::Contains(' ' + std::string(*line) + ' ', key)) continue;
    const std::vector<std::string> entry = DictionaryEntryLines(*line);
    if (entry.empty()) continue;
    shown = true;
    if (!ShowDictEntry(entry, key)) return Outcome::kStopped;
  }
  return base::Failed(reader.Error()) ? Outcome::kNoFile : Outcome::kExhausted;
}

bool Dictionary::ShowDictEntry(const std::vector<std::string>& lines, const std::string& key) {
  const auto pauses = console_.speech.PausingAt(EditorPauseChars);
  Pane pane{
      .text = LineStore(StoreKind::kText, lines), .frame = EntryFrame(), .WholeLineSpeech = true};
  help_.frame = EntryFrame();
  const OpenPane open(console_.display, pane);
  // An Enter or Esc that comes back from the reading closes the entry at once. Any other key from
  // it is discarded, because the loop starts by waiting for a new one.
  Key pressed = ReadContinuous(console_, pane.text).value_or(Key::kNone);
  pane.text.cursor = {};
  while (pressed != Key::kEnter && pressed != Key::kEsc) {
    pressed = console_.input.WaitForKey();
    if (pressed == Key::kF1) {
      help_.ShowTextWindow(" Словарь "_cp,
                           LineStore(StoreKind::kList,
                                     {" Вы в окне словаря с переводом слова "_cp + key,
                                      " F5 - Прочитать строку;"_cp, "Esc - завершить просмотр, "_cp,
                                      "Enter - Продолжить поиск слов с тем же префиксом; "_cp}));
    }
    CursorKeys(console_, pane).ListKeys(pressed);
  }
  // True lets SearchFile go on to the next matching line; Esc stops the whole search.
  return pressed == Key::kEnter;
}

}  // namespace editor
