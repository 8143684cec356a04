// A DOS error in the user's words.
#pragma once

#include "base/code_page.h"
#include "base/result.h"

namespace base {

// The result views a compile-time constant, so it stays valid for the whole run.
constexpr Literal ErrorText(DosError error) {
  switch (error) {
    case DosError::kFileNotFound:
    case DosError::kNoMoreFiles: return "Файл не найден"_cp;
    case DosError::kPathNotFound: return "Путь не найден"_cp;
    case DosError::kBadDrive: return "Нет такого диска"_cp;
    case DosError::kCurrentDirectory: return "Нельзя удалить текущий каталог"_cp;
    case DosError::kReadFault: return "Ошибка чтения"_cp;
    case DosError::kWriteFault: return "Ошибка записи или нет места на диске"_cp;
    // Takes kAccessDenied, kNotSameDevice and any code not listed, but kNone as well, so ask only
    // after a failure.
    default: return "Нет доступа"_cp;
  }
}

}  // namespace base
