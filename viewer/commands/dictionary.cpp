/*
 * Shows the dictionary entry for the Latin word at the cursor and lets the user go on to other
 * entries until Esc. LookUpWord finds the word, checks the memory and opens the store, which lives
 * for this one visit. LookUp then loops over entry numbers, counted from 0: ShowEntry gives the
 * key that leaves an entry, and AskWord or Browse leads to the next. A search that finds nothing
 * ends the visit with an error.
 */
#include "viewer/commands/dictionary.h"

#include "base/text.h"
#include "viewer/dialogs/history_line.h"
#include "viewer/stored/home_files.h"
#include "viewer/ui/boxes.h"
#include "viewer/ui/view_line.h"

namespace viewer {
namespace {

constexpr std::int64_t kUnpackingMemory = 32769;
constexpr int kMiddleColumn = 40;
constexpr int kWordRow = 12;
constexpr int kTranslationRow = 14;
constexpr platform::Duration kPauseBeforeTranslation = MoreThanTicks(5);
constexpr Rect kQuestionFrame{21, 8, 60, 10};
constexpr Field kQuestionField{{22, 9}, kQuestionFrame.InnerWidth(), kMaxLineLength};

}  // namespace

void Dictionary::LookUpWord(DocWindow& window) {
  const std::string line = window.CurrentText();
  const std::optional<FoundWord> word = LatinWordAt(line, window.Column);
  if (!word) return kit_.voice.Say("неудае+тся локализова+ть сло+во."_cp);
  if (memory_.FreeHeap() < kUnpackingMemory) return ShowError(kit_, Error::kNoMemory);
  DictionaryStore store(files_, kHomeDir);
  if (const DictionaryError error = store.Open(); error != DictionaryError::kNone) {
    // The cast needs each DictionaryError to have the same number as its Error, so neither may be
    // renumbered alone.
    return ShowError(kit_, static_cast<Error>(error), store.Cause());
  }
  if (!LookUp(store, word->text)) return ShowError(kit_, Error::kWordNotFound);
  kit_.sounds.Play(Signal::kDone);
}

bool Dictionary::LookUp(DictionaryStore& store, std::string_view word) {
  const ScreenCopy behind = kit_.display.Copy();
  std::optional<std::int64_t> number = store.Find(word);
  for (bool found = true; number; kit_.display.PutBack(behind)) {
    const std::optional<DictionaryEntry> entry = store.Entry(*number);
    // An entry that cannot be fetched is reported like a word that was not found.
    if (!entry) break;
    const Key key = ShowEntry(*entry, found);
    if (key == Key::kEsc) return true;
    const std::optional<std::string> asked = key == Key::kEnter ? AskWord() : std::nullopt;
    found = asked.has_value();
    // A cancelled question comes here with Enter, for which Browse gives the same number. The
    // entry is shown again, but as a browsed one, since found is now false.
    number = asked ? store.Find(*asked) : Browse(key, *number, store.Count());
  }
  return false;
}

Key Dictionary::ShowEntry(const DictionaryEntry& entry, bool found) {
  const std::string_view word = base::Trim(entry.word);
  const std::string_view translation = base::Trim(entry.translation);
  // At least 1, so that a blank entry still gets a field.
  const int width =
      std::max<int>({1, static_cast<int>(word.size()), static_cast<int>(translation.size())});
  // With a width of 10 left is 35: the box spans columns 32 to 49 and the translation starts at
  // 36. A word of 4 letters starts at 39 and ends at 42, so both share one middle.
  const int left = kMiddleColumn - width / 2;
  const Attribute colour = kit_.display.Colours().Message;
  kit_.display.DrawBox({left - 3, kWordRow - 1, left + width + 4, kTranslationRow + 1});
  kit_.display.WriteAt({kMiddleColumn + 1 - static_cast<int>(word.size()) / 2, kWordRow}, word,
                       colour);
  kit_.display.WriteAt({left + 1, kTranslationRow}, translation, colour);

  kit_.sounds.Play(found ? EventSound::kEntryFound : EventSound::kEntryBrowsed);
  kit_.voice.Say(word);
  // While browsing only the word is spoken, so the user can move on quickly; Space gives the
  // translation.
  if (found) {
    kit_.voice.Pause(kPauseBeforeTranslation);
    kit_.voice.Say(translation);
  }

  // These keys leave the entry. Those added to ending below only bring control back to this loop,
  // which acts on them and goes on viewing.
  const EndingKeys moves = {Key::kDown, Key::kUp, Ctrl(Key::kHome), Ctrl(Key::kEnd)};
  EndingKeys ending = moves;
  ending.insert(ending.end(), {kCtrlEnter, Key::kSpace, Key::kF1});
  for (ViewLine view(kit_, {left + 1, kTranslationRow}, width);;) {
    const KeyEvent event = view.Run(translation, ending);
    if (Ends(moves, event.key)) return event.key;
    if (event.key == Key::kF1) kit_.help.ShowHelpTopic(HelpTopic::kDictionary);
    // Alt+Space repeats the word, Space alone the translation.
    if (event.key == Key::kSpace) kit_.voice.Say(event.With(Held::kAlt) ? word : translation);
    if (event.Is(kCtrlEnter, Held::kCtrl)) kit_.voice.Say(translation);
  }
}

std::int64_t Dictionary::Browse(Key key, std::int64_t entry, std::int64_t count) {
  if (key == Ctrl(Key::kHome)) return 0;
  if (key == Ctrl(Key::kEnd)) return count - 1;
  // Down adds 1, Up takes 1 away and other keys change nothing. Up on entry 0 gives -1, so the
  // edge is signalled and 0 stays.
  const std::int64_t next = entry + (key == Key::kDown) - (key == Key::kUp);
  if (next >= 0 && next < count) return next;
  kit_.SignalEdge();
  return entry;
}

std::optional<std::string> Dictionary::AskWord() {
  kit_.display.DrawBox(kQuestionFrame);
  kit_.voice.Say("по+иск."_cp);
  HistoryLine line(kit_, files_, Question::kDictionaryWord, kQuestionField);
  // Any key but Enter cancels. A refused word is reverted before the question is put again.
  for (; line.Run({HelpTopic::kDictionary}) == Key::kEnter; line.Revert()) {
    // Spaces are trimmed for this test only; the text is remembered and returned as typed.
    if (IndexLetterOf(base::Trim(line.Text()))) {
      line.Remember(line.Text());
      kit_.SayOkay();
      return line.Text();
    }
    kit_.sounds.Play(Signal::kBadInput);
    kit_.voice.Say("неве+рный пе+рвый си+мвол."_cp);
  }
  kit_.SayCancelled();
  return std::nullopt;
}

}  // namespace viewer
