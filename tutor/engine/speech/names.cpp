/*
 * Finds the spoken name of a character or key in fixed tables. Characters and Cyrillic call words
 * go through LookUp, which picks the wording for the profile; Latin call words are found by
 * position, and key names by their whole spelling. What has no entry comes back as it was, so a
 * caller always has something to say.
 */
#include "tutor/engine/speech/names.h"

#include <utility>

#include "base/letters.h"
#include "tutor/engine/text/numbers.h"

namespace tutor {
namespace {

// Letters stand here as capitals. The Ukrainian names are spelled for the Russian synthesizer.
constexpr std::pair<char, Phrase> kCharacterNames[] = {
    {' ', {"пробел."_cp, "пробил."_cp}},
    {'!', {"восклицательный знак."_cp, "знак оклыку."_cp}},
    {'"', {"кавычка."_cp, "лапкы."_cp}},
    {'#', {"решётка."_cp}},
    {'$', {"доллар."_cp}},
    {'%', {"проце+нт."_cp}},
    {'\'', {"апостроф."_cp}},
    {'(', {"левая скобка"_cp, "лива дужка."_cp}},
    {')', {"правая скобка"_cp, "права дужка."_cp}},
    {'*', {"звёздочка."_cp, "зирка."_cp, "*"}},
    {',', {"запятая."_cp, "кома."_cp}},
    {'-', {"минус."_cp, "мынус."_cp}},
    {'.', {"точка."_cp, "крапка."_cp}},
    {'/', {"дробь"_cp, "дриб."_cp}},
    {':', {"двоеточие."_cp, "двокрапка"_cp}},
    {';', {"точка с запятой."_cp, "крапка з комою"_cp}},
    {'<', {"меньше."_cp, "мэньше."_cp, "<"}},
    {'=', {"равно."_cp, "дорівнює."_cp, "="}},
    {'>', {"больше."_cp, "більше."_cp, ">"}},
    {'?', {"вопросительный знак."_cp, "знак пытання."_cp}},
    {'E', {"англ, e."_cp}},
    {'F', {"англ,  f."_cp}},
    {'L', {"англ,  l."_cp}},
    {'M', {"англ,  m."_cp}},
    {'N', {"англ,  н."_cp}},
    {'S', {"англ,  s."_cp}},
    {'U', {"англ,  u."_cp}},
    {'W', {"дабл ю."_cp}},
    {'[', {"левая квадратная"_cp, "лива квадратна."_cp}},
    {'\\', {"слэж."_cp}},
    {']', {"правая квадратная"_cp, "права квадратна."_cp}},
    {'^', {.russian = "крышка."_cp, .self_study = "^"}},
    {'_', {"подчёркивание."_cp, "пидкрэслэння."_cp}},
    {'`', {"обратный апостроф."_cp, "зворотний апостроф"_cp, "`"}},
    {'{', {"левая фигурная"_cp, "лива фигурна."_cp}},
    {'|', {"вертикаль."_cp, "вэртыкаль."_cp}},
    {'}', {"правая фигурная"_cp, "права фигурна."_cp}},
    {U'Б'_cp, {"бэ"_cp}},
    {U'В'_cp, {"вэ"_cp}},
    {U'Е'_cp, {.ukrainian = "укрЭ."_cp}},
    {U'И'_cp, {.ukrainian = "укрЫ."_cp}},
    {U'Й'_cp, {"и краткое."_cp, "й"_cp}},
    {U'К'_cp, {"ка"_cp}},
    {U'С'_cp, {"эс"_cp}},
    {U'Ъ'_cp, {"твёрдый знак."_cp, "твэрдый знак."_cp}},
    {U'Ь'_cp, {"мягкий знак."_cp, "мьякый знак."_cp}},
    {U'Є'_cp, {"укрЕ"_cp}},
    {U'І'_cp, {"укр_и"_cp}},
    {U'Ї'_cp, {.russian = "йи с двома крапкамы,"_cp, .self_study = "v_и"_cp}},
};

// Found by position and not by search: there must be exactly 26 words, in the order of the
// alphabet, since PhoneticWordFor subtracts 'A' from the capital and does not check the range of
// this table.
constexpr std::string_view kLatinCallWords[] = {
    "Артур."_cp, "Бобби."_cp,     "Клайв."_cp, "Джон."_cp,   "Эмма."_cp,    "Фрэнк."_cp,
    "Гарри."_cp, "Христофор."_cp, "Ирвин."_cp, "Джэйн."_cp,  "Кэт."_cp,     "Ларри."_cp,
    "Мэри."_cp,  "Ник."_cp,       "Огюст."_cp, "Питэр."_cp,  "Квэнтин."_cp, "Робэрт."_cp,
    "Сэм."_cp,   "Том."_cp,       "Юстэс."_cp, "Виктор."_cp, "Уильям."_cp,  "Ксэна."_cp,
    "Йес."_cp,   "Зорро."_cp};

// Searched from the top, so the order is free here, unlike in the Latin list. The keys must be
// capitals, because LookUp raises the character before it compares. Letters such as Ъ and Ь, with
// which no first name begins, are called by their own names.
constexpr std::pair<char, Phrase> kCyrillicCallWords[] = {
    {U'А'_cp, {"Андрей."_cp, "Андрій."_cp}},
    {U'Б'_cp, {"Богдан."_cp}},
    {U'В'_cp, {"Виктор."_cp, "Василь."_cp}},
    {U'Г'_cp, {"Георгий."_cp, "Ганна."_cp}},
    {U'Д'_cp, {"Дмитрий."_cp, "Дмитро."_cp}},
    {U'Е'_cp, {"Евгений."_cp, "Еней."_cp}},
    {U'Ж'_cp, {"Жанна."_cp}},
    {U'З'_cp, {"Захар."_cp}},
    {U'И'_cp, {"Игорь."_cp, "и тверде."_cp}},
    {U'Й'_cp, {"Йорк.."_cp}},
    {U'К'_cp, {"Константин."_cp, "Костянтин."_cp}},
    {U'Л'_cp, {"Любовь."_cp, "Любов."_cp}},
    {U'М'_cp, {"Мария."_cp, "Марія."_cp}},
    {U'Н'_cp, {"Николай."_cp, "Наталля."_cp}},
    {U'О'_cp, {"Олег."_cp, "Олекса."_cp}},
    {U'П'_cp, {"Павел."_cp, "Павло."_cp}},
    {U'Р'_cp, {"Руслан."_cp}},
    {U'С'_cp, {"Светлана."_cp, "Семен."_cp}},
    {U'Т'_cp, {"Тимофей."_cp, "Тетяна."_cp}},
    {U'У'_cp, {"Ульян."_cp, "Устим."_cp}},
    {U'Ф'_cp, {"Фёдор."_cp, "Федір."_cp}},
    {U'Х'_cp, {"Харитон."_cp, "Христя."_cp}},
    {U'Ц'_cp, {"Цуцик."_cp, "Цуценя."_cp}},
    {U'Ч'_cp, {"Чебурашка."_cp}},
    {U'Ш'_cp, {"Шура."_cp}},
    {U'Щ'_cp, {"Щука."_cp}},
    {U'Ъ'_cp, {"Твёрдый знак."_cp, "Твердий знак."_cp}},
    {U'Ы'_cp, {"ы твёрдое."_cp, "ы російске."_cp}},
    {U'Ь'_cp, {"мягкий знак."_cp, "мьякий знак."_cp}},
    {U'Э'_cp, {"Эдуард."_cp, "Э російске."_cp}},
    {U'Ю'_cp, {"Юрий."_cp, "Юрій."_cp}},
    {U'Я'_cp, {"Ярослав."_cp}},
    {U'Ё'_cp, {"Ёжик."_cp}},
    {U'Ґ'_cp, {.ukrainian = "гава."_cp}},
    {U'Є'_cp, {.ukrainian = "Євген."_cp}},
    {U'І'_cp, {.ukrainian = "Іван."_cp}},
    {U'Ї'_cp, {.ukrainian = "Їжак."_cp}},
};

// The left side must match to the last blank: "PAGE  UP" has two blanks inside, and " SHIFT " has
// one at each end. It must also be in capitals, as only the name looked for is raised.
constexpr std::pair<std::string_view, std::string_view> kKeyNames[] = {
    {"ESC", "эскейп"_cp},
    {"INS", "инсэрт"_cp},
    {"PAGE  UP", "пэйдж ап"_cp},
    {"PAGE  DOWN", "пэйдж даун"_cp},
    {"DEL", "дэлит"_cp},
    {"NO", "ноу"_cp},
    {"CAPS LOCK", "кэпс лок"_cp},
    {"BACK  SPACE", "бэк спэйс"_cp},
    {" SHIFT ", "шифтом"_cp},
    {"HOME", "хоум"_cp},
    {"END", "энд"_cp},
};

// Empty when the table has nothing for the character in this profile.
template <typename Table>
std::string_view LookUp(const Table& table, char character, Profile profile) {
  // The first entry for the character ends the search even if its phrase is empty in this profile;
  // the callers then fall back on the character itself.
  for (const auto& [capital, phrase] : table) {
    if (capital == base::UpperLetter(character)) return phrase.In(profile);
  }
  return {};
}

}  // namespace

std::string CharacterName(char character, Profile profile) {
  const std::string itself(1, character);
  // Digits are not in the table. In the Ukrainian profile they become number words, and in the
  // others '7' comes back as "7" for the synthesizer to read.
  if (base::IsDigit(character) && profile == Profile::kUkrainian) {
    return UkrainianNumberWords(itself, Gender::kMasculine);
  }
  const std::string_view name = LookUp(kCharacterNames, character, profile);
  return name.empty() ? itself : std::string(name);
}

std::string PhoneticWordFor(char character, Profile profile) {
  // The profile matters for Cyrillic letters only; a Latin letter has one call word for all. For
  // 'c' the index is 'C' - 'A' = 2, which gives "Клайв.", and the full stop added below makes it
  // "Клайв..". A digit or a sign, which is in neither table, is returned bare, without a stop.
  const std::string_view word = base::IsLatinLetter(character)
                                    ? kLatinCallWords[base::UpperLetter(character) - 'A']
                                    : LookUp(kCyrillicCallWords, character, profile);
  return word.empty() ? std::string(1, character) : std::string(word) + '.';
}

// The result is a view, either of the table or of the argument itself, so the text behind `name`
// has to outlive it. CharacterName and PhoneticWordFor return strings of their own instead.
std::string_view TranscribeKeyName(std::string_view name) {
  for (const auto& [written, spoken] : kKeyNames) {
    // Small letters are accepted as well: "esc" is raised to "ESC" and gives "эскейп".
    if (written == base::UpperLetters(name)) return spoken;
  }
  return name;
}

}  // namespace tutor
