/*
 * Builds the line index of a text, block by block, while the user watches, listens or interrupts.
 * A first pass over the file gathers the statistics on which the questions about indent and
 * memory, and the progress shown later, depend. The index receives offsets and lengths, not text.
 * Stopping early still finishes the index, so the part loaded so far can be read, whereas leaving
 * the program or failing to store a line throws FatalExit.
 */
#include "viewer/windows/text_loader.h"

#include "viewer/text/numbers.h"
#include "viewer/ui/boxes.h"
#include "viewer/windows/fatal_exit.h"

namespace viewer {
namespace {

// The texts in the box are placed by fixed screen positions, so they must be moved along with it.
// The 10 characters of the loading label fill columns 34 to 43, and the percentage follows at 44.
constexpr Rect kBox{21, 11, 60, 14};
constexpr Attribute kAnalysisColour = 0x14;
constexpr std::int64_t kLongAnalysisSize = 5'000'000;
constexpr int kHighestClickHertz = 1000;
// What a line is reckoned to take of the memory of the kind Low, and what must stay free.
constexpr std::int64_t kBytesPerLine = 12;
constexpr std::int64_t kMemoryReserve = 8192;

// In the order of the labels given to ButtonBar.
enum InterruptionButton { kGoOn, kStopLoading, kLeaveProgram };

}  // namespace

void TextLoader::Load() {
  Analyse();
  AskAboutIndent();
  LimitToMemory();
  DrawLoadingBox();
  for (std::int64_t offset = 0; offset < file_.Size() && index_.Count() < limit_;) {
    // The next block starts at the first byte not used, so a line cut off by the end of a block is
    // read again whole.
    const std::size_t used = AddLines(offset, file_.Read(offset, BufferedFile::kMaxPiece));
    offset += used;
    ShowProgress();
    // The file cannot be read on, and the user must not take what there is for the whole.
    if (used == 0) ShowError(ui_, Error::kLineNotAdded);
    if (used == 0 || !UserLetsItGoOn()) break;
  }
  if (!index_.Finish()) throw FatalExit::kLineNotStored;
}

void TextLoader::Analyse() {
  ui_.display.ClearArea(kWholeScreen);
  ui_.display.DrawFrame(kBox);
  ui_.display.WriteAt({36, 12}, "АНАЛИЗ..."_cp, kAnalysisColour);
  ui_.display.ShowCursor(false);
  // Spoken only for files over 5,000,000 bytes, where the user would otherwise wait in silence.
  if (file_.Size() > kLongAnalysisSize) ui_.voice.Say("ана+лиз..."_cp);
  stats_ = FileStatistics(file_);
}

void TextLoader::AskAboutIndent() {
  // A converted text's indent is the paragraphs' own, which the import has put there.
  if (stats_.left_indent == 0 || !settings_.Indent_Control || converted_) return;
  // Only the answer is kept here; the lines are indexed with their indent either way.
  remove_indent_ = YesNoBox(ui_, "   Левый отступ "_cp + std::to_string(stats_.left_indent) +
                                     " символов.  Удалять?   "_cp);
}

void TextLoader::LimitToMemory() {
  const LineNumber lines = stats_.line_count;
  if (lines == 0 || !memory_.LowMemoryLacks(lines * kBytesPerLine + kMemoryReserve + 1)) return;
  // With 20,193 bytes free, 12,000 remain after the reserve and the extra byte, which makes 1000
  // lines, less one: 999. With too little memory the limit is 0 and the loop in Load adds nothing.
  limit_ = std::max<LineNumber>((memory_.FreeHeap() - kMemoryReserve - 1) / kBytesPerLine - 1, 0);
  if (!YesNoBox(ui_, "     В нижнюю память можно загрузить только "_cp +
                         std::to_string(Percent(limit_, lines)) +
                         "% текста.  Продолжать?     "_cp)) {
    throw FatalExit::kInterrupted;
  }
}

std::size_t TextLoader::AddLines(std::int64_t offset, std::string_view block) {
  const bool is_last = offset + std::ssize(block) == file_.Size();
  std::string_view rest = block;
  // Unless the block reaches the end of the file, kLineLookAhead bytes must remain before a line
  // is taken, as its end might lie in the next block. In the last block, one byte is enough.
  while (rest.size() >= (is_last ? 1 : kLineLookAhead) && index_.Count() < limit_) {
    const std::string_view line = TakeLine(rest);
    // The line is a view into the block, so the distance between the pointers is its place there:
    // 40 bytes into a block read at 32,000 gives 32,040.
    if (!index_.Append({offset + (line.data() - block.data()), line.size()})) {
      throw FatalExit::kLineNotStored;
    }
    if (settings_.LoadSound) ui_.sounds.Click(kHighestClickHertz);
    if (settings_.AutoDetect_Code) vote_.Add(line);
  }
  // Of a block of 4096 bytes with 100 left over, 3996 are used. Zero tells Load that no line could
  // be taken.
  return block.size() - rest.size();
}

bool TextLoader::UserLetsItGoOn() {
  // This does not wait: without a key the event is empty and loading goes on. Keys other than
  // Space and Esc are taken and dropped.
  const Key key = ui_.input.TakeKey().value_or(KeyEvent()).key;
  if (key == Key::kSpace) ui_.voice.Say(PercentDone());
  if (key != Key::kEsc) return true;
  const auto button = ButtonBar(ui_, "                  Прервано..."_cp,
                                {" Продолжить "_cp, " Прервать "_cp, " Выход "_cp});
  if (button == kLeaveProgram) throw FatalExit::kInterrupted;
  if (button == kStopLoading) return false;
  // The button bar has drawn over the loading box, so it is drawn anew.
  DrawLoadingBox();
  ui_.voice.Say("продо+лжить."_cp);
  return true;
}

void TextLoader::DrawLoadingBox() {
  ui_.display.DrawBox(kBox);
  ui_.display.ShowCursor(false);
  ui_.display.WriteAt({34, 12}, settings_.ShowProcess ? "Загружено "_cp : " Загрузка... "_cp,
                      ui_.display.Colours().Message);
}

void TextLoader::ShowProgress() {
  if (!settings_.ShowProcess) return;
  const Attribute colour = ui_.display.Colours().Message;
  ui_.display.WriteAt({22, 13}, ProgressBar(index_.Count(), LinesExpected(), kBox.InnerWidth()),
                      colour);
  ui_.display.WriteAt({44, 12}, PercentDone(), colour);
}

// A long line takes several places in the index, so there may be more than were expected.
std::string TextLoader::PercentDone() const {
  // Capped at the expected count, so 120 lines where 100 were expected still show as 100%.
  return std::to_string(Percent(std::min(index_.Count(), LinesExpected()), LinesExpected())) + '%';
}

}  // namespace viewer
