/*
 * Turns a key into what is shown, what is spoken, the finger and the place, all from constant
 * tables, and reads such a description out as a hint. DescribeKey tries the named keys first, then
 * F1 to F10, then characters. A character goes through FindCharacter, which settles the signs that
 * depend on the layout before FingerFor and PlaceOf consult the general tables. No state is kept
 * between calls, so the layout and the profile must come with each one.
 */
#include "tutor/engine/trainer/key_description.h"

#include <optional>

#include "tutor/engine/text/characters.h"

namespace tutor {
namespace {

using base::Contains;

constexpr Phrase kLeftLittle{"левым мизинцем"_cp, "лівим мізинцем"_cp};
constexpr Phrase kLeftRing{"левым безымяным"_cp, "лівим безіменим"_cp};
constexpr Phrase kLeftMiddle{"левым средним"_cp, "лівим середнім"_cp};
constexpr Phrase kLeftIndex{"левым указательным"_cp, "лівим вказівним"_cp};
constexpr Phrase kRightIndex{"правым указательным"_cp, "правим вказівним"_cp};
constexpr Phrase kRightMiddle{"правым средним"_cp, "правим середнім"_cp};
constexpr Phrase kRightRing{"правым безымяным"_cp, "правим безіменим"_cp};
constexpr Phrase kRightLittle{"правым мизинцем"_cp, "правим мізинцем"_cp};

// In all tables of characters, letters stand as capitals.
struct KeysText {
  std::string_view keys;
  Phrase text;
};

// The comma, full stop, semicolon and double quote are absent: FindCharacter takes their finger
// from kEnglishSigns or from the digit that carries the sign.
constexpr KeysText kFingers[] = {
    {"ФЙЁЯAQZ12!~@Ґ`"_cp, kLeftLittle},   {"ЫЧЦSWX3#І"_cp, kLeftRing},
    {"ВСУDEC4$"_cp, kLeftMiddle},         {"АПМИКЕFGRTVB56%^"_cp, kLeftIndex},
    {"ОРЬТГНJHUYNM78&*"_cp, kRightIndex}, {"ЛБШKI<9("_cp, kRightMiddle},
    {"ДЮЩLO>0)"_cp, kRightRing},          {"ЖЭЗХЪP[{]}/?-_=+:ЄЇ\\|'"_cp, kRightLittle},
};

// The keys that have one place in their rows, from the second place on.
struct Column {
  // Counted from the left end of the row. One number serves all four rows, so 1, Й, Ф and Я are
  // each "Вторая".
  Phrase ordinal;
  // Every character here must also stand in kEnglish of CyrillicOnSameKey, or its lookup would
  // index past the end of the text.
  std::string_view english;
  std::string_view russian;  // The home row apart.
  // A small letter, since it is printed in the place text; PlaceOf raises it before comparing.
  char home;
};

// The last two rows share the home key э. PlaceOf stops at the first match, so Э itself is the
// twelfth, and the thirteenth row serves ], } and Ъ.
constexpr Column kColumns[] = {
    {{"Вторая"_cp, "Друга"_cp}, "AQZ", "1ЙЯ"_cp, U'ф'_cp},
    {{"Третья"_cp, "Третя"_cp}, "SWX", "2ЦЧ"_cp, U'ы'_cp},
    {{"Четвёртая"_cp, "Четверта"_cp}, "DEC", "3УС"_cp, U'в'_cp},
    {{"Пятая"_cp, "П'ята"_cp}, "FRV", "4КМ"_cp, U'а'_cp},
    {{"Шестая"_cp, "Шоста"_cp}, "GTB", "5ЕИ"_cp, U'п'_cp},
    {{"Седьмая"_cp, "Сьома"_cp}, "HYN", "6НТ"_cp, U'р'_cp},
    {{"Восьмая"_cp, "Восьма"_cp}, "JUM", "7ГЬ"_cp, U'о'_cp},
    {{"Девятая"_cp, "Дев'ята"_cp}, "KI<", "8ШБ"_cp, U'л'_cp},
    {{"Десятая"_cp, "Десята"_cp}, "LO>", "9ЩЮ"_cp, U'д'_cp},
    {{"Одиннадцатая"_cp, "Одинадцята"_cp}, "P", "0З/?"_cp, U'ж'_cp},
    {{"Двенадцатая"_cp, "Дванадцята"_cp}, "[{", "Х"_cp, U'э'_cp},
    {{"Тринадцатая"_cp, "Тринадцята"_cp}, "]}", "Ъ"_cp, U'э'_cp},
};

constexpr Phrase kWanderingKey{
    " |Эта клавиша, как правило, вторая справа в первом ряду, но может| "
    "|быть в основном ряду рядом с клавишей <ENTER> или в каком-то| |другом месте.| "_cp,
    " |Ця клавіша, як правило, друга зправа у першому ряді, але може| "
    "|бути в основному ряді поруч з клавішею <ENTER> або в якомусь| |іншому місці.| "_cp,
    "Эта клавиша, как правило, вторая справа в первом ряду, но может| "
    "|быть в основном ряду рядом с клавишей <ENTER> или в каком-то| |другом месте."_cp};

// PlaceOf looks here before anywhere else, so a row overrides the general rules. N is also in
// kColumns and @ in kEnglishDigitSigns, yet PlaceOf gives both the text from here.
constexpr KeysText kOwnPlaces[] = {
    {"+=",
     {"В первом ряду  вторая после цифры <0>. "_cp, "У першому ряді  друга після цифри <0>. "_cp}},
    {"-_", {"В первом ряду  рядом с цифрой <0>. "_cp, "У першому ряді  поруч з цифрою <0>. "_cp}},
    {"@",
     {"Ещё называется \"собачка\".| |В первом ряду на цифре <2>. "_cp,
      "Ще на неї кажуть \"собачка\".| |У першому ряді на цифрі <2>. "_cp}},
    {"\\|':", kWanderingKey},
    {"`~Ё"_cp,
     {"Первая в первом ряду над клавишей <TAB>. "_cp,
      "Перша у першому ряді над клавішею <TAB>. "_cp}},
    {"N",
     {"Седьмая в четвёртом ряду на русской букве <т>. "_cp,
      "Сьома у четвертому ряді на українській літері <т>. "_cp}},
    {"Ґ"_cp, {"Перша у першому ряді на російскій літері <ё>. "_cp}},
    {"Є"_cp, {"Дванадцята в основному ряді, на російській літері <э>. "_cp}},
    {"І"_cp, {"Третя в основному ряді, на російській літері <ы>. "_cp}},
    {"Ї"_cp, {"Тринадцята у другому ряді, на російській літері <ъ>. "_cp}},
};

// The signs that move when the layout changes.
struct EnglishSign {
  std::string_view keys;
  // For the key of the English layout. The comma has the right middle finger here, but in the
  // Russian layout it takes the finger of <6>, the left index.
  Phrase finger;
  Phrase text;
};

constexpr EnglishSign kEnglishSigns[] = {
    {"\"'",
     kRightLittle,
     {"Двенадцатая в основном ряду на русской букве <э>. "_cp,
      "Дванадцята в основному ряді на українській літері <є>. "_cp}},
    {":",
     kRightLittle,
     {"Одиннадцатая в основном ряду на русской букве <ж>. "_cp,
      "Одинадцята в основному ряді на українській літері <ж>. "_cp}},
    {";",
     kRightLittle,
     {"Одиннадцатая в основном ряду на русской букве <ж>. "_cp,
      " Одинадцята в основному ряді на українській літері <ж>. "_cp}},
    {",",
     kRightMiddle,
     {"Девятая в четвёртом ряду на русской букве <б>. "_cp,
      " Дев'ята у четвертому ряді на українській літері <б>. "_cp}},
    {".",
     kRightRing,
     {"Десятая в четвёртом ряду на русской букве <ю>. "_cp,
      " Десята у четвертому ряді на українській літері <ю>. "_cp}},
};

// What Shift makes of the digits 0 to 9.
constexpr std::string_view kRussianDigitSigns = ")!\"N$%,.;(";
// The index of a sign is its digit. Signs that both layouts have on one digit, like % at 5, can be
// looked up here for either, because FindCharacter has already taken out those that differ.
constexpr std::string_view kEnglishDigitSigns = ")!@#$%^&*(";

// Serves any table whose rows have a keys field. The pointer leads into the table itself; null
// means that no row has the character.
template <typename Row, std::size_t kSize>
const Row* RowWith(const Row (&table)[kSize], char capital) {
  for (const Row& row : table) {
    if (Contains(row.keys, capital)) return &row;
  }
  return nullptr;
}

// Ґ, Є, І and Ї have fingers in the table, but the self-study profile gets none for them.
// SayKeyHint leaves the finger out when this is empty.
std::string FingerFor(char capital, Profile profile) {
  if (profile == Profile::kSelfStudy && Contains("ҐЄІЇ"_cp, capital)) return "";
  const KeysText* finger = RowWith(kFingers, capital);
  return finger ? std::string(finger->text.In(profile)) : "";
}

// The layouts are matched by index, so kEnglish and both texts of kCyrillic must keep the same
// length and order: Q is at 9, and so is й. Brackets come in pairs, [ and { both giving х, so that
// letter stands twice. A capital that is not in kEnglish has no fallback here.
char CyrillicOnSameKey(char capital, Profile profile) {
  constexpr std::string_view kEnglish = "ASDFGHJKLQWERTYUIOP[{]}ZXCVBNM<>";
  constexpr Phrase kCyrillic{"фывапролдйцукенгшщзххъъячсмитьбю"_cp,
                             "фівапролдйцукенгшщзххїїячсмитьбю"_cp};
  return kCyrillic.In(profile)[kEnglish.find(capital)];
}

// Whatever is in neither list is taken to be in the fourth row, which is how Я, / and < get there.
// A digit would land there too, so RussianKeyPlace deals with digits before it calls this.
std::string_view RowOf(char capital, Profile profile) {
  if (Contains("ФЫВАПРОЛДЖЭASDFGHJKL"_cp, capital)) {
    return Phrase{" в основном ряду"_cp, " в основному ряді"_cp}.In(profile);
  }
  if (Contains("ЙЦУКЕНГШЩЗХЪQWERTYUIOP[]{}"_cp, capital)) {
    return Phrase{" во втором ряду,| "_cp, " у другому ряді,| "_cp, " во втором ряду,"_cp}.In(
        profile);
  }
  return Phrase{" в четвёртом ряду,| "_cp, " у четвертому ряді,| "_cp, " в четвёртом ряду,"_cp}.In(
      profile);
}

// A key of the English layout is found by the Russian letter that shares it.
std::string EnglishKeyPlace(char capital, const Column& column, Profile profile) {
  constexpr Phrase kOnLetter{" |на русской букве <"_cp, " |на українській літері <"_cp,
                             "|на русской букве <"_cp};
  return column.ordinal.In(profile) + ' ' + std::string(RowOf(capital, profile)) +
         kOnLetter.In(profile) + CyrillicOnSameKey(capital, profile) + ">. ";
}

// A key of the Russian layout is found from the home row.
std::string RussianKeyPlace(char capital, const Column& column, Profile profile) {
  constexpr Phrase kDigitRow{" в первом ряду над клавишей "_cp, " у першому ряді над клавішею "_cp};
  constexpr Phrase kAbove{" |над клавишей "_cp, " |над клавішею "_cp, "|над клавишей "_cp};
  constexpr Phrase kBelow{" |под клавишей "_cp, " |під клавішею "_cp, "|под клавишей "_cp};
  constexpr Phrase kByEnter{" и рядом с клавишей <ENTER>. "_cp, " і поруч з клавишею <ENTER>. "_cp};

  std::string text = column.ordinal.In(column.home == U'ф'_cp ? Profile::kRussian : profile);
  // The digit is placed by the home key of its column, with one row between them: 5 gives "Шестая
  // в первом ряду над клавишей <п>. ".
  if (base::IsDigit(capital)) {
    text += kDigitRow.In(profile);
  } else {
    text += RowOf(capital, profile);
    text += (Contains("ЙЦУКЕНГШЩЗХЪ"_cp, capital) ? kAbove : kBelow).In(profile);
  }
  text += {'<', column.home, '>'};
  // Ъ and Х both name <э> as the key below them; the mention of Enter helps to tell them apart.
  if (capital == U'Ъ'_cp) return text + kByEnter.In(profile);
  return text + (column.home == U'ж'_cp ? Phrase{" .", ". "} : Phrase{". "}).In(profile);
}

// The digit is an index into a string of signs, so a caller must know that the sign is there
// before it passes on the result of find.
std::string OnDigit(std::size_t digit, Profile profile) {
  constexpr Phrase kOnDigit{"В первом ряду на цифре <"_cp, "У першому ряді на цифрі <"_cp};
  return kOnDigit.In(profile) + std::to_string(digit) + ">. ";
}

// Expects a character already raised by UpperLetter, as the tables store letters as capitals. An
// empty result means that no table has it.
std::string PlaceOf(char capital, Profile profile) {
  if (const KeysText* own = RowWith(kOwnPlaces, capital)) return own->text.In(profile);
  if (Contains(kEnglishDigitSigns, capital)) {
    return OnDigit(kEnglishDigitSigns.find(capital), profile);
  }
  for (const Column& column : kColumns) {
    if (Contains(column.english, capital)) return EnglishKeyPlace(capital, column, profile);
    if (Contains(column.russian, capital)) return RussianKeyPlace(capital, column, profile);
    // Home letters are not in Column::russian, so they are tested apart. They need no neighbour as
    // a landmark: the ordinal and the row are enough.
    if (base::UpperLetter(column.home) == capital) {
      return column.ordinal.In(profile) + RowOf(capital, profile) + '.';
    }
  }
  return "";
}

struct Place {
  std::string finger;
  std::string text;
};

// The order of the tests matters. In the English layout the comma is answered from kEnglishSigns
// at once. In the Russian layout it falls through to kRussianDigitSigns, where it stands at 6, so
// the answer is the key <6>, the finger of 6 and Shift. What neither test catches goes to the
// general tables.
Place FindCharacter(char character, bool russian_layout, Profile profile) {
  constexpr Phrase kWithShift{"| |Набирается с < SHIFT >. "_cp, "| |Набирається з < SHIFT >. "_cp,
                              "| |Набирается с  < SHIFT >. "_cp};
  const char capital = base::UpperLetter(character);
  if (const EnglishSign* sign = RowWith(kEnglishSigns, capital); sign && !russian_layout) {
    return {sign->finger.In(profile), sign->text.In(profile)};
  }
  // The character as typed is compared, not the capital, so a small n stays a Latin letter. N
  // stands at 3 in kRussianDigitSigns, which leads to the key <3>.
  const bool number_sign = character == 'N' && russian_layout && profile == Profile::kSelfStudy;
  if (Contains("\",.;", capital) || number_sign) {
    const std::size_t digit = kRussianDigitSigns.find(capital);
    // Shift is told here for these three only; for the double quote and N it is left to
    // DescribeCharacter.
    const bool shift_untold = Contains(",.;", capital);
    return {FingerFor(static_cast<char>('0' + digit), profile),
            OnDigit(digit, profile) + (shift_untold ? kWithShift.In(profile) : ""_cp)};
  }
  return {FingerFor(capital, profile), PlaceOf(capital, profile)};
}

KeyDescription DescribeCharacter(char character, bool russian_layout, Profile profile) {
  constexpr Phrase kWithShift{"| |Набирается с < SHIFT >. "_cp, "| |Набирається з < SHIFT >. "_cp};
  constexpr Phrase kEnglishOnly{"| |Есть только в английском режиме."_cp,
                                "| |Є лише в англійському режимі."_cp};
  Place place = FindCharacter(character, russian_layout, profile);
  if (IsCapitalLetter(character) || IsShiftedSymbol(character))
    place.text += kWithShift.In(profile);
  if (IsEnglishOnlySymbol(character)) place.text += kEnglishOnly.In(profile);
  const std::string name(1, character);
  // Angle brackets around < or > would be hard to read, as in <<>, so these two get quotes.
  return {Contains("<>", character) ? '"' + name + '"' : '<' + name + '>', name, place.finger,
          place.text};
}

struct NamedKey {
  Key key;
  Phrase label;
  Phrase spoken;
  Phrase finger;
  Phrase place;
  // Carries on from place with nothing put between, so it must begin with a space: "Первая в
  // первом" and kEditingBlock make "Первая в первом ряду блока". Empty where place is complete in
  // itself.
  Phrase block;
};

constexpr Phrase kEditingBlock{" ряду блока, который расположен|над четырьмя стрелками."_cp,
                               " ряді блока, який міститься|над чотирма стрілками."_cp};
constexpr Phrase kArrowBlock{
    " в блоке из четырёх клавиш.|Этот блок находится в средней нижней части клавиатуры."_cp,
    " у блоці з чотирьох клавіш.|Цей блок знаходиться в середній нижній частині клавіатури."_cp};

constexpr NamedKey kNamedKeys[] = {
    {Key::kBackspace,
     {"BACK  SPACE"},
     {"бэк спэйс"_cp},
     kRightLittle,
     {"Крайняя справа клавиша верхнего ряда основного блока"_cp}},
    {Key::kTab,
     {"TAB"},
     {"таб"_cp},
     kLeftLittle,
     {"Крайняя слева клавиша второго ряда основного блока.|Расположена рядом с клавишей <й>. "_cp}},
    {Key::kEnter,
     {"ENTER"},
     {"энтэр"_cp},
     kRightLittle,
     {"Клавиша неправильной формы в правой части основного блока.|"
      "Дублируется клавишей  в правом нижнем углу клавиатуры."_cp}},
    {Key::kEsc,
     {"ESC"},
     {"эскейп"_cp},
     {"левой рукой"_cp},
     {"Внеблочная клавиша.|Находится в верхнем левом углу клавиатуры"_cp}},
    {Key::kSpace,
     {"ПРОБЕЛ"_cp, "ПРОБІЛ"_cp},
     {"пробел"_cp, "пробіл"_cp},
     {"большим пальцем любой руки"_cp, "великим пальцем будь-якої руки"_cp},
     {"Длинная клавиша.|Находится в самом нижнем ряду основного блока."_cp,
      "Довга клавіша.|Розташована в нижньому ряді основного блоку."_cp}},
    {Key::kIns,
     {"INS"},
     {.russian = "інсэрт"_cp, .self_study = "инсэрт"_cp},
     kRightIndex,
     {"Первая в первом"_cp, "Перша у першому"_cp, "Первая в верхнем"_cp},
     kEditingBlock},
    {Key::kHome,
     {"HOME"},
     {"хоум"_cp},
     kRightMiddle,
     {"Вторая в первом"_cp, "Друга у першому"_cp, "Вторая в верхнем"_cp},
     kEditingBlock},
    {Key::kPgUp,
     {"PAGE  UP"},
     {"пэйдж ап"_cp},
     kRightRing,
     {"Третья в первом"_cp, "Третя у першому"_cp, "Третья в верхнем"_cp},
     kEditingBlock},
    {Key::kDel,
     {"DEL"},
     {.russian = "дэліт"_cp, .self_study = "дэлит"_cp},
     kRightIndex,
     {"Первая во втором"_cp, "Перша в другому"_cp},
     kEditingBlock},
    {Key::kEnd,
     {"END"},
     {"энд"_cp},
     kRightMiddle,
     {"Вторая во втором"_cp, "Друга в другому"_cp},
     kEditingBlock},
    {Key::kPgDn,
     {"PAGE  DOWN"},
     {"пэйдж даун"_cp},
     kRightRing,
     {"Третья во втором"_cp, "Третя в другому"_cp},
     kEditingBlock},
    {Key::kUp,
     {"СТРЕЛКА ВВЕРХ"_cp, "СТРІЛКА ВГОРУ"_cp},
     {"стрелка вверх"_cp, "стрілка вгору"_cp},
     kRightMiddle,
     {"Верхняя"_cp, "Верхня"_cp},
     kArrowBlock},
    {Key::kLeft,
     {"СТРЕЛКА ВЛЕВО"_cp, "СТРІЛКА ВЛІВО"_cp},
     {"стрелка влево"_cp, "стрілка вліво"_cp},
     kRightIndex,
     {"Левая"_cp, "Ліва"_cp},
     kArrowBlock},
    {Key::kDown,
     {"СТРЕЛКА ВНИЗ"_cp, "СТРІЛКА ВНИЗ"_cp},
     {"стрелка вниз"_cp, "стрілка вниз"_cp},
     kRightMiddle,
     {"Средняя"_cp, "Середня"_cp},
     kArrowBlock},
    {Key::kRight,
     {"СТРЕЛКА ВПРАВО"_cp, "СТРІЛКА ВПРАВО"_cp},
     {"стрелка вправо"_cp, "стрілка вправо"_cp},
     kRightRing,
     {"Правая"_cp, "Права"_cp, "Правая "_cp},
     kArrowBlock},
};

}  // namespace

// Space has to be found among the named keys, because the last test wants a character above ' '. A
// key that fails all three tests gets four empty strings.
KeyDescription DescribeKey(Key key, bool russian_layout, Profile profile) {
  if (const NamedKey* named = platform::FindBinding(kNamedKeys, key)) {
    return {'<' + named->label.In(profile) + '>', named->spoken.In(profile),
            named->finger.In(profile), named->place.In(profile) + named->block.In(profile)};
  }
  // The number comes from the distance between scan codes, so the codes from F1 to F10 must run
  // without a gap: F3 is 2 past F1, and 2 + 1 gives "F3".
  if (key >= Key::kF1 && key <= Key::kF10) {
    const std::string name = 'F' + std::to_string(ScanOf(key) - ScanOf(Key::kF1) + 1);
    return {'<' + name + '>', name, "", "Находится в самом верхнем (функциональном) ряду."_cp};
  }
  if (CharacterOf(key) > ' ') return DescribeCharacter(CharacterOf(key), russian_layout, profile);
  return {};
}

void SayKeyHint(const KeyDescription& key, Voice& voice, Presenter& presenter) {
  voice.SayPlain(voice.Pick({"помощь."_cp, "допомога."_cp}));
  const std::string place = key.Label + ": " + key.LocationText;
  // Without a finger the sentence about pressing would have no end, so the function keys stop
  // here.
  if (key.FingerText.empty()) return presenter.PresentText(place);
  // Self-study gets place and finger as one text, the other profiles as two in a row.
  if (voice.SelfStudy())
    return presenter.PresentText(place + "|Нажимается "_cp + key.FingerText + '.');
  presenter.PresentText(place);
  presenter.PresentText(voice.Pick({" |Нажимается "_cp, " |Натискується "_cp}) + key.FingerText +
                        ".| ");
}

}  // namespace tutor
