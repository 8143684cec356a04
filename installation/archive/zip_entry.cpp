#include "installation/archive/zip_entry.h"

#include <clocale>

#include "base/code_page.h"

namespace installation {

bool IsUtf8(std::string_view bytes) {
  std::string again;
  for (std::string_view rest = bytes; !rest.empty();) base::AppendUtf8(again, base::TakeUtf8(rest));
  return again == bytes;
}

void UseUtf8Names() { std::setlocale(LC_CTYPE, "C.UTF-8"); }

}  // namespace installation
