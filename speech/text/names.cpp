/*
 * Looks up the spoken name of a character or key in a chain of constant tables, from the most
 * special to the general one. The settings and the profile decide which tables take part, and the
 * first row found wins, so a special table lists only what differs. The language then picks one of
 * the row's two names. Both public methods end in the same search and differ in the layout
 * conversion and in the table for names inside a text. The settings and the profile are held by
 * reference and read at each call, so a change in them takes effect with the next name.
 */
#include "speech/text/names.h"

#include <span>
#include <utility>

#include "base/code_page.h"
#include "base/letters.h"
#include "speech/text/preparation.h"
#include "speech/text/windows_signs.h"

namespace speech {
namespace {

using platform::Key;

// Also stands in a table row: the older names give it to "№", which hides the name that the
// general table has for that sign.
constexpr std::string_view kNoName = "                              .";

// Letters stand as their capitals. A row without a Ukrainian name has one name for both languages.
struct Row {
  // The missing name is filled in here, so the search can pick a column without a test for an
  // empty one. The row {'2', "2"} says "2" in both languages.
  constexpr Row(Key key, std::string_view russian, std::string_view ukrainian = {})
      : key(key), russian(russian), ukrainian(ukrainian.empty() ? russian : ukrainian) {}
  // Characters are stored as keys, so one table can hold both "!" and Enter and one search serves
  // both.
  constexpr Row(char character, std::string_view russian, std::string_view ukrainian = {})
      : Row(platform::CharacterKey(character), russian, ukrainian) {}

  // A row for a small letter would never be found, because the search raises letters to capitals
  // first.
  Key key;
  // A plus sign inside a name is a stress mark, as in "До+ллар", and not a character to be named.
  std::string_view russian;
  std::string_view ukrainian;
};

// clang-format off
constexpr Row kNames[] = {
    {U'А'_cp, "А"_cp},   {U'Б'_cp, "Бэ"_cp},   {U'В'_cp, "Вэ"_cp},  {U'Г'_cp, "Гэ"_cp},
    {U'Д'_cp, "Дэ"_cp},  {U'Е'_cp, "Е"_cp},    {U'Ж'_cp, "Жжэ"_cp}, {U'З'_cp, "Зэ"_cp},
    {U'И'_cp, "И"_cp},   {U'Й'_cp, "И+ЙЙ"_cp}, {U'К'_cp, "Ка"_cp},  {U'Л'_cp, "Эль"_cp},
    {U'М'_cp, "Эмм"_cp}, {U'Н'_cp, "Эн"_cp},   {U'О'_cp, "О"_cp},   {U'П'_cp, "Пэ"_cp},
    {U'Р'_cp, "Эр"_cp},  {U'С'_cp, "Эс"_cp},   {U'Т'_cp, "Тэ"_cp},  {U'У'_cp, "У"_cp},
    {U'Ф'_cp, "Эф"_cp},  {U'Х'_cp, "Ха"_cp},   {U'Ц'_cp, "Цэ"_cp},  {U'Ч'_cp, "Чэ"_cp},
    {U'Ш'_cp, "Ша"_cp},  {U'Щ'_cp, "Ща"_cp},   {U'Ъ'_cp, "твЁ"_cp}, {U'Ы'_cp, "ы"_cp},
    {U'Ь'_cp, "мя"_cp},  {U'Э'_cp, "э"_cp},    {U'Ю'_cp, "йю"_cp},  {U'Я'_cp, "йя"_cp},
    {U'Ё'_cp, "Ё"_cp},   {U'Ґ'_cp, "ТВЭРДЭ+ гэ+"_cp},
    {U'Є'_cp, "Укр-ЙЭ"_cp}, {U'І'_cp, "Укр-И"_cp}, {U'Ї'_cp, "ЙЙИИ"_cp},

    {'A', "Эй"_cp}, {'B', "Би"_cp},   {'C', "Си"_cp},     {'D', "Ди"_cp},  {'E', "И"_cp},
    {'F', "Эф"_cp}, {'G', "Джи"_cp},  {'H', "Эйч"_cp},    {'I', "ай"_cp},  {'J', "Джэй"_cp},
    {'K', "Кэй"_cp}, {'L', "Эл"_cp},  {'M', "Ээм"_cp},    {'N', "Эн"_cp},  {'O', "Оу"_cp},
    {'P', "Пи"_cp}, {'Q', "Къю"_cp},  {'R', "Ар"_cp},     {'S', "Эс"_cp},  {'T', "Ти"_cp},
    {'U', "Ю"_cp},  {'V', "Ви"_cp},   {'W', "Да+блйу"_cp}, {'X', "Экс"_cp}, {'Y', "Вай"_cp},
    {'Z', "Зэт"_cp},

    {'0', "0", "Нуль"_cp},    {'1', "1", "оды+н"_cp},    {'2', "2"},
    {'3', "3", "тры"_cp},     {'4', "4", "чо+ты+ры"_cp}, {'5', "5", "Пъять"_cp},
    {'6', "6", "шисть"_cp},   {'7', "7", "Симь"_cp},     {'8', "8", "Ви+симь"_cp},
    {'9', "9", "дэ+въять"_cp},

    {' ',  "ПР"_cp},
    {'!',  "Воскл"_cp,      "О+клык"_cp},
    {'"',  "Кавы"_cp,       "Ла+пкы+"_cp},
    {'#',  "ну+мэр"_cp},
    {'$',  "До+ллар"_cp},
    {'%',  "Проце+нт"_cp,   "Видсо+то+к"_cp},
    {'&',  "Ампэрсэ+нд"_cp},
    {'\'', " ,Апо+, "_cp},
    {'(',  "Леско"_cp,      "ЛиДуж"_cp},
    {')',  "Праско"_cp,     "ПраДуж"_cp},
    {'*',  "Звё"_cp,        "Зи+рка"_cp},
    {'+',  "Плю+с"_cp},
    {',',  "Зап"_cp,        "Кома"_cp},
    {'-',  "Ми+нус"_cp},
    {'.',  "Тэчк"_cp,       "кра+пка"_cp},
    {'/',  "дробь"_cp,      "дриб"_cp},
    {':',  "Двоето+ч"_cp,   "двукра+пка"_cp},
    {';',  "Тэч зап"_cp,    "КрапКома"_cp},
    {'<',  "Ме+ньше"_cp,    "Мэ+ншэ"_cp},
    {'=',  "Равно"_cp,      "Дори+внюе"_cp},
    {'>',  "Бо+льше"_cp,    "Би+льшэ"_cp},
    {'?',  "Вопр"_cp,       "за+пыт"_cp},
    {'@',  "Эт"_cp},
    {'[',  "Леквас"_cp,     "ЛиКваД"_cp},
    {'\\', "БэкСлэ+ш"_cp},
    {']',  "Праквас"_cp,    "ПраКваД"_cp},
    {'^',  "Кры+шка"_cp},
    {'_',  "По+д"_cp},
    {'`',  "Обр апо+"_cp,   "Звор Апо+"_cp},
    {'{',  "Лефис"_cp,      "ЛиФиД"_cp},
    {'|',  "Вертика+ль"_cp, "Вэртыка+ль"_cp},
    {'}',  "Прафис"_cp,     "ПраФиД"_cp},
    {'~',  "Ти+льда"_cp},
    {U'№'_cp, "Но+мер"_cp,  "номэр"_cp},

    {Key::kBackspace, "Заб"_cp},
    {Key::kEnter, "Вво+д"_cp,           "Ввид"_cp},
    {Key::kEsc,   "Эск"_cp},
    {Key::kF1,    "Эф 1"_cp,            "ЭФ о+ды+н"_cp},
    {Key::kF2,    "Эф 2"_cp},
    {Key::kF3,    "Эф 3"_cp,            "ЭФ тры"_cp},
    {Key::kF4,    "Эф 4"_cp,            "ЭФ Чо+ты+ры"_cp},
    {Key::kF5,    "Эф 5"_cp,            "ЭФ пъять"_cp},
    {Key::kF6,    "Эф 6"_cp,            "ЭФ шисть"_cp},
    {Key::kF7,    "Эф 7"_cp,            "ЭФ симь"_cp},
    {Key::kF8,    "Эф 8"_cp,            "ЭФ ви+симь"_cp},
    {Key::kF9,    "Эф 9"_cp,            "ЭФ дэ+въять"_cp},
    {Key::kF10,   "Эф 10"_cp,           "ЭФ дэ+сять"_cp},
    {Key::kHome,  "В нача+ло"_cp,       "на по+ча+то+к"_cp},
    {Key::kUp,    "Вве+рх"_cp,          "уго+ру"_cp},
    {Key::kPgUp,  "Страни+ца вверх"_cp, "Попэрэ+дня Сто+ри+нка"_cp},
    {Key::kLeft,  "Вле+во"_cp,          "Ливо+руч"_cp},
    {Key::kRight, "Впра+во"_cp,         "Право+руч"_cp},
    {Key::kEnd,   "В коне+ц"_cp,        "у кинэ+тсь"_cp},
    {Key::kDown,  "Вни+з"_cp,           "Уны+з"_cp},
    {Key::kPgDn,  "Страни+ца вниз"_cp,  "Насту+пна Сто+ри+нка"_cp},
    {Key::kIns,   "Вста+вка"_cp},
    {Key::kDel,   "Удале+ние"_cp,       "Зны+щэння"_cp},
};

// Where GermanLatin differs.
constexpr Row kGermanNames[] = {
    {'A', "А"_cp},  {'B', "Бэ"_cp},  {'C', "Цэ"_cp}, {'D', "Дэ"_cp},  {'E', "э"_cp},
    {'G', "Гэ"_cp}, {'H', "Ха"_cp},  {'I', "и"_cp},  {'J', "йот"_cp}, {'K', "Ка"_cp},
    {'L', "Эль"_cp}, {'O', "О"_cp},  {'P', "Пэ"_cp}, {'Q', "Ку"_cp},  {'R', "Эр"_cp},
    {'T', "Тэ"_cp}, {'U', "У"_cp},   {'V', "фау"_cp}, {'W', "Вэ"_cp}, {'X', "икс"_cp},
    {'Y', "игрек"_cp},

    {'"',  "Кавы+"_cp,   "Лапкы+"_cp},
    {'$',  "Доллар"_cp},
    {'&',  "Ампэрсэнд"_cp},
    {'\'', " ,Апо, "_cp},
    {',',  "Зап"_cp,     "Ко+ма"_cp},
    {'-',  "дефи+с"_cp,  "дэфи+с"_cp},
    {';',  "Тэч зап"_cp, "КрапКо+ма"_cp},
    {'=',  "Равно+"_cp,  "До+ри+внюе"_cp},
    {'`',  "Обр апо"_cp, "Звор Апо"_cp},
};

// Where a name inside a text differs.
constexpr Row kInTextNames[] = {
    {'I', "ай"_cp, "и+"_cp}, {'M', "эм"_cp}, {U'Є'_cp, "йэ"_cp}, {U'І'_cp, "и"_cp},
};

// Where the older names differ.
constexpr Row kOlderNames[] = {
    {'W', "Дабъйу"_cp},
    {'1', "1", "одын"_cp},   {'4', "4", "чотыры"_cp},
    {'8', "8", "Висимь"_cp}, {'9', "9", "дэвъять"_cp},

    {'!', "Воскл"_cp,     "Оклык"_cp},
    {'#', "Номер"_cp,     "номэр"_cp},
    {'%', "Процент"_cp,   "Видсоток"_cp},
    {'*', "Звё"_cp,       "Зирка"_cp},
    {'-', "Ми+нус"_cp,    "Мынус"_cp},
    {'.', "Тэчк"_cp,      "крапка"_cp},
    {':', "Двоеточ"_cp,   "двукрапка"_cp},
    {'<', "Ме+ньше"_cp,   "Мэншэ"_cp},
    {'=', "Равно"_cp,     "Доривнюе"_cp},
    {'>', "Бо+льше"_cp,   "Бильшэ"_cp},
    {'?', "Вопр"_cp,      "запыт"_cp},
    {'|', "Вертикаль"_cp, "Вэртыкаль"_cp},
    {U'№'_cp, kNoName},

    {Key::kF1,   "Эф 1"_cp,            "ЭФ одын"_cp},
    {Key::kF4,   "Эф 4"_cp,            "ЭФ Чотыры"_cp},
    {Key::kF8,   "Эф 8"_cp,            "ЭФ висимь"_cp},
    {Key::kF9,   "Эф 9"_cp,            "ЭФ дэвъять"_cp},
    {Key::kF10,  "Эф 10"_cp,           "ЭФ дэсять"_cp},
    {Key::kHome, "В нача+ло"_cp,       "на початок"_cp},
    {Key::kUp,   "Вве+рх"_cp,          "угору"_cp},
    {Key::kPgUp, "Страни+ца вверх"_cp, "Попэрэдня Сторинка"_cp},
    {Key::kEnd,  "В коне+ц"_cp,        "укинэтсь"_cp},
    {Key::kDown, "Вни+з"_cp,           "Унызу"_cp},
    {Key::kPgDn, "Страни+ца вниз"_cp,  "Наступна Сторинка"_cp},
    {Key::kDel,  "Удале+ние"_cp,       "Зныщэння"_cp},
};

// Settles the signs for which both the German and the older table have a row. Without it the
// German row would win and "-" would be "дефи+с" instead of "дефис". Where this table is silent
// the German name does win over the older one: W is "Вэ", not "Дабъйу".
constexpr Row kOlderGermanNames[] = {
    {'-', "дефис"_cp,  "дэфис"_cp},
    {'=', "Равно+"_cp, "Доривнюе"_cp},
};
// clang-format on

}  // namespace

std::string_view Names::Alone(Key key) const {
  // An extended key is no letter of a layout, so it is looked up as it is and not rebuilt from a
  // character.
  if (platform::IsExtended(key) || !settings_.UkrainianLayoutSwap) return Of(key, false);
  // The conversion is done once only. A second pass would move the letter on again: ґ becomes є,
  // and є would become ї.
  return Of(platform::CharacterKey(SwapUkrainianLayout(platform::CharacterOf(key))), false);
}

std::string_view Names::InText(char character) const {
  // Inside a text M is "эм", on its own "Ээм". The German and the older tables still come before
  // the names for texts.
  return Of(platform::CharacterKey(character), true);
}

std::string_view Names::Of(Key key, bool in_text) const {
  const char character = platform::CharacterOf(key);
  const bool german = settings_.GermanLatin;
  // Must come before the tables, which may have a row for the same character as an ordinary
  // letter. An umlaut has one name, whatever UkrainianRules and the older names say.
  if (const Umlaut* umlaut = FindUmlaut(character); umlaut && german) return umlaut->name;
  // Only `key` is raised to the capital; `character` stays as written for the lookup of Windows
  // signs at the end.
  if (base::IsLetter(character)) key = platform::CharacterKey(base::UpperLetter(character));

  // The order is the rule of precedence. For "-" in Russian, German with older names gives
  // "дефис", German alone "дефи+с", and without German it is "Ми+нус". The last table applies
  // under any settings, so it must stay last or it would hide the names that differ from it.
  const std::pair<bool, std::span<const Row>> tables[] = {
      {german && profile_.older_names, kOlderGermanNames},
      {german, kGermanNames},
      {profile_.older_names, kOlderNames},
      {in_text, kInTextNames},
      {true, kNames},
  };
  for (const auto& [applies, table] : tables) {
    // A table whose condition is false counts as one without the row, and the search goes on to
    // the next.
    const Row* row = applies ? platform::FindBinding(table, key) : nullptr;
    // The first row ends the search even if its name is the pause, which is how a special table
    // can take a name away.
    if (row) return settings_.UkrainianRules ? row->ukrainian : row->russian;
  }
  // Reached only when no table knows the key. The older names have no Windows signs, so that
  // profile gets the pause even with WindowsCodePage on.
  if (!settings_.WindowsCodePage || profile_.older_names) return kNoName;
  return WindowsSignName(character).value_or(kNoName);
}

}  // namespace speech
