/*
 * Turns an error code into the words for it: a short title and, for most codes, a sentence that
 * explains it. MessageOf picks both in one switch, and the explanations of a bad setting come from
 * BadValueIn, so they differ only in the section that they name. Nothing is kept between calls. In
 * the explanations a plus follows a stressed vowel; the titles have none, since they are shown as
 * well as spoken.
 */
#include "viewer/text/error_messages.h"

#include "base/code_page.h"

namespace viewer {
namespace {

// One sentence blames either the value or the parameter itself, because an Error tells no more
// than the section. BadValueIn("sound") puts "sound" between the two halves as it stands; a Latin
// name needs no _cp.
std::string BadValueIn(std::string_view section) {
  return "неве+рно ука+зано значе+ние для+ строки+ в разде+ле "_cp + section +
         ", и+ли неве+рно ука+зан са+м пара+метр"_cp;
}

}  // namespace

// The title is only a view, so its text has to outlive the call. Words put together at run time
// belong in the explanation, which the result owns.
ErrorMessage MessageOf(Error error) {
  switch (error) {
    case Error::kBookmarkLineMissing:
      return {"   Не удается перейти к закладке   "_cp,
              "строки+ ука+заной в закла+дке не+существу+ет"_cp};
    case Error::kBookmarkNotAdded:
      return {"   Не удается добавить закладку   "_cp,
              "оши+бка при+ попы+тки дописа+ть да+нные в фа+йл закла+док"_cp};
    // File names are written out inside the sentences, here and below, so a file that gets another
    // name needs a change here too.
    case Error::kBookmarkFile:
      return {"   Ошибка при открытии файла закладок   "_cp,
              "возни+кла оши+бка при+ откры+тии фа+йла RQ.VBM"_cp};
    // With a title alone the explanation stays empty, and a caller has to allow for that.
    case Error::kNoMemory: return {"         Не достаточно памяти         "_cp};
    case Error::kMemoryUnusable: return {"    Не удается использовать память    "_cp};
    case Error::kLineNotAdded: return {"     Ошибка при добавлении строки     "_cp};
    case Error::kCannotCreateFile: return {"       Не удается создать файл       "_cp};
    case Error::kFileNotFound: return {"            Файл не найден            "_cp};
    case Error::kCfgNotCreated:
      return {"   Не могу создать файл конфигурации"_cp,
              "Оши+бка при+ созда+нии фа+йла конфигура+ции"_cp};
    case Error::kCfgNotWritten:
      return {"   Не могу записать в файл конфигурации   "_cp,
              "оши+бка при+ за+писи в фа+йл конфигура+ции"_cp};
    case Error::kIniNotCreated:
      return {"   Не могу создать файл инициализации   "_cp,
              "оши+бка при+ созда+нии фа+йла инициализа+ции"_cp};
    case Error::kCfgNotOpened:
      return {"   Не могу открыть файл конфигурации   "_cp,
              "нена+йден файл конфигурации RQ.CFG"_cp};
    case Error::kCfgNotRead:
      return {"   Не могу прочитать файл конфигурации   "_cp,
              "оши+бка при+ чте+нии фа+йла конфигура+ции"_cp};
    case Error::kIniNotOpened:
      return {"   Не могу открыть файл инициализации   "_cp,
              "нена+йден фа+йл инициализа+ции RQ.INI"_cp};
    case Error::kIniGeneral:
      return {"   Ошибка в файле инициализации: общие   "_cp, BadValueIn("general")};
    case Error::kIniInterface:
      return {"   Ошибка в файле инициализации: интерфейс   "_cp, BadValueIn("interface")};
    case Error::kIniBookmarks:
      return {"   Ошибка в файле инициализации: закладки   "_cp, BadValueIn("book-mark")};
    case Error::kIniSpeech:
      return {"   Ошибка в файле инициализации: речь   "_cp, BadValueIn("sintezator")};
    case Error::kIniReading:
      return {"   Ошибка в файле инициализации: чтение   "_cp, BadValueIn("reading")};
    case Error::kIniSound:
      return {"   Ошибка в файле инициализации: звук   "_cp, BadValueIn("sound")};
    case Error::kIniColours:
      return {"   Ошибка в файле инициализации: цвет   "_cp, BadValueIn("color")};
    case Error::kIniStrayLine: return {"     Ошибка в файле инициализации     "_cp};
    case Error::kIniStartup:
      return {"   Ошибка в файле инициализации: загрузка   "_cp, BadValueIn("startup")};
    case Error::kIniOutlook:
      return {"   Ошибка в файле инициализации: вид   "_cp, BadValueIn("outlook")};
    case Error::kIndexNotOpened:
      return {"     Не удается открыть индексный файл для словоря     "_cp,
              "неудае+тся откры+ть и+ндексный фа+йл RQ.NDX"_cp};
    case Error::kIndexNotRead:
      return {"     Не удается считать индексный файл для словоря     "_cp,
              "неудае+тся счита+ть информа+цию из и+ндексного фа+йл RQ.NDX"_cp};
    case Error::kDictionaryNotOpened:
      return {"     Не удается открыть словорь     "_cp,
              "неудае+тся откры+ть фа+йл словаря+ RQ.DIC"_cp};
    case Error::kWordNotFound:
      return {"       Слово не найдено       "_cp, "тако+го сло+ва в словаре+ не+т."_cp};
    case Error::kArchiveNotOpened:
      return {"       Не удается открыть архив словаря       "_cp,
              "неудае+тся откры+ть архи+вный фа+йл словаря+ - RQ.ERD"_cp};
    // The title has the same words as that of kCannotCreateFile; only the explanation tells that
    // the file is the dictionary.
    case Error::kDictionaryNotCreated:
      return {"       Не удается создать файл       "_cp,
              "неудае+тся созда+ть фа+йл словаря+ - RQ.DIC"_cp};
    case Error::kArchiveNotUnpacked:
      return {"       Не удается разархивировать словарь       "_cp,
              "оши+бка при+ распако+вки словаря+."_cp};
    case Error::kIniLanguage:
      return {"   Ошибка в файле инициализации: язык   "_cp, BadValueIn("language")};
  }
  // Without a default above, a compiler can warn of an enumerator that has no case. A value
  // outside the enum, such as 0, comes here and gets an empty title and explanation.
  return {};
}

}  // namespace viewer
