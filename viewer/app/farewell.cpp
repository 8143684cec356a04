/*
 * Picks the lines to print and the words to say for the way the viewer ends. The reasons return
 * their own texts from the switch, except a missing document, which breaks out to the text at the
 * end.
 */
#include "viewer/app/farewell.h"

#include "base/code_page.h"
#include "viewer/windows/document_loader.h"

namespace viewer {

Farewell FarewellFor(std::optional<FatalExit> reason) {
  // Nothing is said here: spoken stays an empty view, as it does for kInterrupted.
  if (!reason) return {{"MURAVEL"_cp, "версия - 2.32"_cp}};
  switch (*reason) {
    case FatalExit::kNoMemoryForTable:
      // The member spoken only views its text, so it must point to something that outlives the
      // Farewell, as literals do. The lines own theirs, and so can hold the number that is built
      // in here.
      return {
          {"Не достаточно памяти"_cp, "",
           "    Программе необходим определенный минимум оперативной памяти."_cp,
           "Для выполнения вызванной вами операции необходимо "_cp + std::to_string(kTableMemory)},
          "Оши+бка.  не доста+точно па+мяти."_cp};
    case FatalExit::kNoLineStore:
      return {{"Не удается установить модуль памяти"_cp, "",
               "    Программа попыталась установить модуль управления тем типом памяти,"_cp,
               "который определен в файле инициализации  \"RQ.INI\"  в строке"_cp,
               "      InvokedMemory= ", "  Значения:"_cp, " Low -  нижняя (досовская) память"_cp,
               "High -  верхняя (EMS) память"_cp, "Disk -  дисковая (винчестер) память"_cp},
              "оши+бка.  не удае+тся установи+ть мо+дуль па+мяти."_cp};
    case FatalExit::kLineNotStored:
      return {{"Ошибка при добавлении новой строки в память"_cp, "",
               "    Произошла ошибка при добавлении новой строки из файла в память."_cp,
               "Это могло произойти из-за недостаточного количества памяти того типа, который"_cp,
               "указан в файле инициализации."_cp},
              "оши+бка при+ добавле+нии строки+."_cp};
    case FatalExit::kInterrupted: return {{"Прервано пользователем!!!"_cp}};
    case FatalExit::kNoSuchDocument: break;
    case FatalExit::kDocumentUnreadable:
      return {{"Нет доступа"_cp}, UnreadableDocumentWords(base::DosError::kAccessDenied)};
  }
  // The viewer ends at once, so a user who cannot see the screen would not know why.
  return {{"Не найден загружаемый файл"_cp},
          UnreadableDocumentWords(base::DosError::kFileNotFound)};
}

}  // namespace viewer
