#include "filemanager/commands/present_marks.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/text.h"
#include "filemanager/state/mark_list.h"

namespace filemanager {
namespace {

// With its full path, since marks come from many directories. Of a pattern its directory has gone.
void SayGone(speech::Engine& voice, std::string_view mark) {
  if (base::HasWildcards(mark)) mark = base::DirectoryOf(mark);
  if (IsDirectoryMark(mark)) {
    voice.SayMessage("Нет катало+га "_cp + base::TrimRight(mark, "\\"));
  } else {
    voice.SayMessage("Нет фа+йла "_cp + mark);
  }
}

}  // namespace

std::vector<std::string> PresentMarks(speech::Engine& voice, ExactPaths& exact,
                                      std::span<const std::string> marks) {
  std::vector<std::string> present;
  for (const std::string& mark : marks) {
    if (exact.IsGone(mark)) {
      SayGone(voice, mark);
    } else {
      present.push_back(mark);
    }
  }
  return present;
}

}  // namespace filemanager
