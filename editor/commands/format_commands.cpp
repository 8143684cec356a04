#include "editor/commands/format_commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/files/printing.h"
#include "editor/text/lexicon.h"
#include "editor/text/page_format.h"
#include "editor/text/paragraph_format.h"
#include "editor/ui/number_form.h"

namespace editor {
namespace {

struct AlignmentKey {
  Key key;
  Alignment alignment;
  std::string_view message;
};

constexpr AlignmentKey kAlignmentKeys[] = {
    {Ctrl(Key::kLeft), Alignment::kLeft, "Формат влево"_cp},
    {Key::kLeft, Alignment::kLeftWithParagraphs, "Формат влево с абзацами"_cp},
    {Key::kRight, Alignment::kRight, "Формат вправо"_cp},
    {Key::kUp, Alignment::kCentre, "Формат по центру"_cp},
    {Key::kDown, Alignment::kJustified, "Формат по ширине"_cp},
};

struct FormLine {
  std::string_view label;
  int UParameters::*value;
  std::string_view unit;
};

constexpr FormLine kFormLines[] = {
    {"Текст: Строку ограничить"_cp, &UParameters::ULineLen, "символами"_cp},
    {"Текст: Отступ абзаца"_cp, &UParameters::UOtsAbz, "позиции"_cp},
    {"Текст: Страницу ограничить"_cp, &UParameters::UNLS, "строками"_cp},
    {"Текст: На первой странице номер"_cp, &UParameters::UFNomPage,
     "(если 0 то не разбивать на страницы)"_cp},
    {"Печать: Вставить номер в"_cp, &UParameters::UNumbLin, "строку"_cp},
    {"Печать: Начать страницу с"_cp, &UParameters::UpLin, "строки"_cp},
    {"Печать: Межстрочный интервал"_cp, &UParameters::UInterLin,
     "точек (1 интервал = 32 точки)"_cp},
    {"Печать: Размер всего листа"_cp, &UParameters::ULenPage, "строк"_cp},
    {"Печать: Отступить слева на"_cp, &UParameters::UOts, "позиций"_cp},
    {"Печать: В начале пропустить"_cp, &UParameters::UFreePage, "страниц"_cp},
};

class UserAtPrinter final : public PrinterAttendant {
 public:
  explicit UserAtPrinter(Console& console) : console_(console) {}

  bool WantsToGoOn(Trouble trouble, DosError error) override {
    const std::string keys = " Ввод да, ескейп нет"_cp;
    // A failed write says at once why it failed, as every other does.
    const Question questions[] = {
        {" Проверьте бумагу "_cp, " Вставьте новый лист"_cp, " и нажмите ВВОД"_cp},
        {" Проверьте принтер "_cp,
         " Ошибка принтера"_cp + WhyNotWritten(error) + ", Хотите продолжить"_cp, keys, true},
        {" Пауза "_cp, " Распечатка остановлена, Хотите продолжить"_cp, keys}};
    return AskYesNo(console_, questions[static_cast<int>(trouble)]);
  }

  bool AsksForPause() override {
    const std::optional<Key> key = console_.input.GetInput();
    return key == Key::kEsc || key == Key::kSpace;
  }

  void WaitForSheet() override { console_.speech.Pause(5s); }

 private:
  Console& console_;
};

}  // namespace

void FormatCommands::AlignBlock(Key key) {
  Text().NoteChange();
  const AlignmentKey* chosen = platform::FindBinding(kAlignmentKeys, key);
  const std::optional<Alignment> made =
      chosen ? FormatParagraph(Text(), chosen->alignment, clock_.RandomSeed()) : std::nullopt;
  Redraw();
  console_.speech.SendSpeech(
      made ? std::ranges::find(kAlignmentKeys, *made, &AlignmentKey::alignment)->message
           : "Нет формата"_cp);
}

void FormatCommands::EditParameters() {
  const TextFormat& format = Text().format;
  parameters_.ULineLen = format.line_length;
  parameters_.UOtsAbz = format.paragraph_threshold;
  parameters_.UNLS = format.lines_per_page;

  std::vector<NumberField> fields;
  for (const auto& [label, value, unit] : kFormLines) {
    fields.push_back({label, unit, parameters_.*value, LargestValueOf(value)});
  }
  const auto values = EditForm(console_, " Формат текста "_cp, fields);
  if (!values) return;
  for (std::size_t i = 0; i < values->size(); ++i) parameters_.*kFormLines[i].value = (*values)[i];
  documents_.UseUsualFormat(Text());
}

void FormatCommands::FormatIntoPages() {
  if (!AskYesNo(console_, {" Форматирование "_cp, "Хотите форматировать текст"_cp,
                           "Ввод да, ескейп нет"_cp})) {
    return;
  }
  const Room room = FormatPages(Text(), {.line_length = parameters_.ULineLen,
                                         .paragraph_indent = parameters_.UOtsAbz,
                                         .lines_per_page = parameters_.UNLS,
                                         .first_page = parameters_.UFNomPage});
  if (room != Room::kEnough) return documents_.ReportShortage(room);
  Redraw();
  MessageBox(console_, "Отформатировано "_cp + std::to_string(Text().Count()) + " строк"_cp);
}

void FormatCommands::RemoveMarkers() {
  RemovePageMarkers(Text());
  Text().NoteChange();
  Redraw();
  console_.speech.SendSpeech("Готово!"_cp);
}

void FormatCommands::Print() {
  UserAtPrinter user(console_);
  if (const DosError failure = PrintText(Text(), parameters_, files_, user);
      base::Failed(failure)) {
    console_.speech.SayMessage("Распечатка не завершена"_cp + WhyNotWritten(failure));
  } else {
    console_.speech.SendSpeech("Распечатка завершена"_cp);
  }
}

void FormatCommands::ConvertEncoding() {
  Text().NoteChange();
  const std::optional<Encoding> encoding = GuessEncoding(Text());
  if (!encoding) {
    MessageBox(console_, "В тексте нет украинских букв "_cp);
    MessageBox(console_, "Файл не преобразуется! "_cp);
    return;
  }
  const bool from_dos = encoding == Encoding::kDos;
  if (!AskYesNo(console_, {from_dos ? " Преобразовать  ДОС в Лексикон? "_cp
                                    : " Преобразовать Лексикон в ДОС  ? "_cp,
                           " Подтвердите преобразование  текста"_cp,
                           from_dos ? " из формата ДОС в формат Лексикона"_cp
                                    : " из формата Лексикон в формат ДОС"_cp})) {
    return;
  }
  LineStore converted = ConvertLexicon(Text(), *encoding);
  LineStore& pocket = windows_.pocket.text;
  if (&pocket != &Text()) documents_.LetPocketGo();
  if (&pocket == &Text()) {
    pocket = std::move(converted);
  } else {
    pocket.TakeLines(std::move(converted));
  }
  pocket.NoteChange();
  Redraw();
  MessageBox(console_, " Готово! "_cp);
}

}  // namespace editor
