/*
 * Shows a box of facts about the window's document and speaks them on request. FactsOf builds the
 * list once, each fact in a form for the screen and one for the voice. ShowStatistics draws the
 * list and then waits for keys and clicks, speaking a single fact for a digit or handing the whole
 * list to SayAll. The order in which facts are added therefore sets both their rows and their
 * digits.
 */
#include "viewer/commands/statistics.h"

#include "viewer/document/text_document.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

constexpr Rect kFrame{21, 8, 60, 18};
// Row 9 stays blank under the top border. The seven facts that either kind of document gives fill
// rows 10 to 16, and row 17 is blank again.
constexpr int kFirstRow = 10;

std::string LengthAndNumber(const FileStats::Line& line) {
  return std::to_string(line.length) + ':' + std::to_string(line.number);
}

}  // namespace

void Statistics::ShowStatistics(DocWindow& window) {
  const ColourTable& colours = kit_.display.Colours();
  kit_.display.DrawBox(kFrame);
  kit_.display.WriteAt({35, kFrame.y1}, " Статистика "_cp, colours.Title);
  const base::Result<platform::DirEntry> file = files_.Find(window.paths.file);
  if (!file) return;
  const std::vector<Fact> facts = FactsOf(window, file->size);
  for (int i = 0; i < std::ssize(facts); ++i) {
    kit_.display.WriteField({kFrame.x1 + 1, kFirstRow + i}, facts[i].shown, kFrame.InnerWidth(),
                            colours.Message);
  }
  kit_.voice.Say("Стати+стика."_cp);

  for (;;) {
    const KeyEvent event = kit_.ReadKey(HelpTopic::kStatistics, {.clicks = Clicks::kReported});
    if (event.key == Key::kEsc || event.clicked == platform::kRightButton) return;
    if (event.clicked == platform::kMiddleButton) kit_.help.ShowHelpTopic(HelpTopic::kStatistics);
    if (event.key == kCtrlEnter || event.clicked == platform::kLeftButton) SayAll(facts);
    // The number of facts is the limit, so that the index stays inside the list.
    if (const auto index = IndexOfDigit(event.key, static_cast<int>(facts.size()))) {
      kit_.voice.Say(facts[*index].spoken);
    }
  }
}

std::vector<Statistics::Fact> Statistics::FactsOf(const DocWindow& window, std::int64_t file_size) {
  std::vector<Fact> facts;
  const auto text = [&](base::Literal shown, base::Literal spoken, const std::string& value) {
    facts.push_back({shown + value, spoken + value});
  };
  // The screen gets the formatted number, the voice the plain digits.
  const auto number = [&](base::Literal shown, base::Literal spoken, std::int64_t value) {
    facts.push_back({shown + FormatNumber(value), spoken + std::to_string(value)});
  };
  text(" Имя файла :  "_cp, "И+мя фа+йла: "_cp, window.FileName());
  number(" Размер Файла :  "_cp, "Разме+р Фа+йла: "_cp, file_size);
  if (const DbfTable* table = window.Table()) {
    number(" Записей :  "_cp, "За+писей: "_cp, table->LineCount());
    number(" Всего полей :  "_cp, "Всего+ поле+й: "_cp, table->FieldCount());
    text(" Дата последней редакции :  "_cp, "Да+та после+дней реда+кции: "_cp, table->Updated());
    number(" Размер записи :  "_cp, "Разме+р за+писи: "_cp, table->RecordLength());
  } else {
    // A document without a table must be a TextDocument; for another kind this cast to a reference
    // would throw std::bad_cast.
    const FileStats& stats = dynamic_cast<const TextDocument&>(*window.document).Stats();
    number(" Строк :  "_cp, "Стро+к: "_cp, window.LineCount());
    text(" Самая длинная строка :  "_cp, "Са+мая дли+нная строка+: "_cp,
         LengthAndNumber(stats.longest));
    text(" Самая короткая строка :  "_cp, "Са+мая коро+ткая строка+: "_cp,
         LengthAndNumber(stats.shortest));
    number(" Левый отступ :  "_cp, "Ле+вый о+тступ: "_cp, stats.left_indent);
  }
  text(" Общее звучание :  "_cp, "О+бщее звуча+ние: "_cp,
       reading_time_.EstimateReadingTime(window, 1, window.LineCount()));
  return facts;
}

// Seven facts give nine utterances, the first and the last a lone full stop. The signed std::ssize
// matters: compared with an unsigned size, -1 would become huge and the loop would not start. A
// key pressed meanwhile ends the reading and is used up, so ShowStatistics does not act on it.
void Statistics::SayAll(const std::vector<Fact>& facts) {
  // The empty rows above and below the facts are heard as pauses.
  for (int i = -1; i <= std::ssize(facts); ++i) {
    kit_.voice.Say((i >= 0 && i < std::ssize(facts) ? facts[i].spoken : "") + '.');
    if (kit_.input.TakeKey()) return kit_.sounds.Play(EventSound::kLongGap);
  }
}

}  // namespace viewer
