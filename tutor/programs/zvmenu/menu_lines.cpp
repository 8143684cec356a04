/*
 * Holds the menu as one table and turns a chosen line into the batch file that starts its lesson.
 * The position in the table is the line number, and the lesson programs use the same numbers for
 * their sections and exercises. The slot and kind of a line tell the report card which stored
 * score belongs to it.
 */
#include "tutor/programs/zvmenu/menu_lines.h"

#include "base/text_lines.h"

namespace tutor::zvmenu {
namespace {

using enum ResultKind;

constexpr std::string_view kKeys = "    КЛАВИШНЫЙ  ДИКТАНТ."_cp;
constexpr std::string_view kWords = "    СЛОВАРНЫЙ  ДИКТАНТ."_cp;
constexpr std::string_view kMixed = "    ЕРАЛАШ."_cp;

constexpr MenuLine kMenuLines[] = {
    {"УРОКИ  ИНСТРУКТОРА  ТАПСА."_cp},
    {"     ЗНАКОМСТВО  С  ИНСТРУКТОРОМ  ТАПСОМ."_cp},
    {" 1.  ОТРИЦАТЕЛЬНЫЕ  И  УТВЕРДИТЕЛЬНЫЕ  ОТВЕТЫ."_cp},
    {" 2.  ОБЩИЕ  СВЕДЕНИЯ  О  КЛАВИАТУРЕ."_cp},
    {" 3.  ФОРМЫ  ДАЛЬНЕЙШЕГО  ОБУЧЕНИЯ."_cp},
    {" 4.  ФУНКЦИОНАЛЬНЫЕ  КЛАВИШИ."_cp},
    {kKeys, 4, kKeyDictation},
    {" 5.  ПЕРВОЕ  ЗНАКОМСТВО  С  ЦИФРОВЫМИ  КЛАВИШАМИ."_cp},
    {"     ЧИСЛОВОЙ  ДИКТАНТ."_cp, 5, kWordDictation},
    {" 6.  РЕГИСТРАЦИЯ  УЧЕНИКА."_cp},
    {" 7.  КЛАВИШИ  УПРАВЛЕНИЯ  КУРСОРОМ."_cp},
    {kKeys, 7, kKeyDictation},
    {" 8.  КЛАВИШИ  ОСНОВНОГО  РЯДА."_cp},
    {kKeys, 8, kKeyDictation},
    {kWords, 8, kWordDictation},
    {kMixed, 8, kJumble},
    {" 9.  ИСПРАВЛЕНИЕ  ОШИБОК  В  СЛОВАРНОМ  ДИКТАНТЕ."_cp},
    {"10.  ВТОРОЙ  РЯД  ОСНОВНОГО  БЛОКА."_cp},
    {kKeys, 10, kKeyDictation},
    {kWords, 10, kWordDictation},
    {kMixed, 10, kJumble},
    {"11.  ЧЕТВЁРТЫЙ  РЯД  ОСНОВНОГО  БЛОКА."_cp},
    {kKeys, 11, kKeyDictation},
    {kWords, 11, kWordDictation},
    {kMixed, 11, kJumble},
    {"12.  КАК  ПИСАТЬ  ЗАГЛАВНЫЕ  БУКВЫ."_cp},
    {kKeys, 12, kKeyDictation},
    {kWords, 12, kWordDictation},
    {kMixed, 12, kJumble},
    {"13.  ИТОГОВЫЙ  ДИКТАНТ (на знание русской клавиатуры)."_cp, 13, kWordDictation},
    {"14.  ВТОРАЯ  ВСТРЕЧА  С  ЦИФРОВЫМИ  КЛАВИШАМИ."_cp},
    {kKeys, 14, kKeyDictation},
    {"    ЧИСЛОВОЙ  ДИКТАНТ."_cp, 14, kWordDictation},
    {kMixed, 14, kJumble},
    {"15.  ДРУГИЕ  СИМВОЛЫ  РУССКОГО  РЕЖИМА."_cp},
    {kKeys, 15, kKeyDictation},
    {kWords, 15, kWordDictation},
    {kMixed, 15, kJumble},
    {"16.  КЛАВИШИ  РЕДАКТИРОВАНИЯ."_cp},
    {kKeys, 16, kKeyDictation},
    {kMixed, 16, kJumble},
    {"17.  ОСНОВНОЙ  РЯД  В  АНГЛИЙСКОМ  РЕЖИМЕ."_cp},
    {kKeys, 17, kKeyDictation},
    {kMixed, 17, kJumble},
    {"18.  ВТОРОЙ  РЯД  В  АНГЛИЙСКОМ  РЕЖИМЕ."_cp},
    {kKeys, 18, kKeyDictation},
    {kMixed, 18, kJumble},
    {"19.  ЧЕТВЁРТЫЙ  РЯД  В  АНГЛИЙСКОМ  РЕЖИМЕ."_cp},
    {kKeys, 19, kKeyDictation},
    {kMixed, 19, kJumble},
    {"20.  КЛАВИШНЫЙ  ДИКТАНТ  С  АНГЛИЙСКИМИ  БУКВАМИ."_cp, 20, kKeyDictation},
    {"21.  ПЕРВЫЙ  РЯД  В  АНГЛИЙСКОМ  РЕЖИМЕ."_cp},
    {kKeys, 21, kKeyDictation},
    {"    СУПЕРЕРАЛАШ"_cp, 21, kJumble},
    {"22.  РУССКО-АНГЛИЙСКИЙ  СЛОВАРНЫЙ  ДИКТАНТ."_cp, 22, kWordDictation},
    {"23.  УКРАЇНСЬКІ  БУКВИ."_cp},
    {"    КЛАВІШНИЙ  ДИКТАНТ."_cp, 23, kKeyDictation},
    {"    СЛОВНИКОВИЙ  ДИКТАНТ."_cp, 23, kWordDictation},
    {"    ЄРАЛАШ."_cp, 23, kJumble},
    {"     Мы не прощаемся."_cp},
};
// Catches a missing or extra line, but not two lines that have changed places.
static_assert(std::size(kMenuLines) == kMenuLineCount);

// These limits must match the first section of each program: 13 in zv1 and 39 in zv2.
constexpr int kFirstLineOfZv1 = 13;
constexpr int kFirstLineOfZv2 = 39;

}  // namespace

const MenuLine& MenuLineAt(int number) { return kMenuLines[number - 1]; }

std::string LessonBatch(int number) {
  const std::string argument = std::to_string(number);
  if (number < kFirstLineOfZv1) return base::JoinLines({"zv0.exe " + argument});
  if (number >= kFirstLineOfZv2) return base::JoinLines({"zv2.exe " + argument});
  // The errorlevel test holds for 1 and above, so zv2 follows only when zv1 ends with 0. It then
  // starts without a line number.
  return base::JoinLines({"zv1.exe " + argument, "if errorlevel 1 goto mend", "zv2.exe", ":mend"});
}

}  // namespace tutor::zvmenu
