#include "filemanager/commands/present_marks.h"

#include <algorithm>
#include <tuple>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/text.h"
#include "filemanager/state/mark_list.h"
#include "speech/numbers.h"

namespace filemanager {
namespace {

// Of a pattern its directory has gone.
bool NamesDirectory(std::string_view mark) {
  return IsDirectoryMark(mark) || base::HasWildcards(mark);
}

// With its full path, since marks come from many directories.
std::string GoneItem(std::string_view mark) {
  if (base::HasWildcards(mark)) mark = base::DirectoryOf(mark);
  return std::string(base::TrimRight(mark, "\\"));
}

// One by its path; more by their number and the first path.
void SayGone(speech::Engine& voice, std::span<const std::string> gone) {
  const std::string& first = gone.front();
  if (gone.size() == 1) {
    return voice.SayMessage((NamesDirectory(first) ? "Нет катало+га "_cp : "Нет фа+йла "_cp) +
                            GoneItem(first));
  }
  // One by one, hundreds would take minutes: the user hears how many, and where to look first.
  const auto directories = std::ranges::count_if(gone, NamesDirectory);
  const auto files = static_cast<std::ptrdiff_t>(gone.size()) - directories;
  std::string text = "Нет "_cp;
  if (files > 0) text += SayCountGenitive(voice, files, R"(м молчи \фа+йл\а\ов)"_cp);
  if (files > 0 && directories > 0) text += " и "_cp;
  if (directories > 0) {
    text += SayCountGenitive(voice, directories, R"(м молчи \катало+г\а\ов)"_cp);
  }
  voice.SayMessage(text + ". Пе+рвый: "_cp + GoneItem(first));
}

}  // namespace

std::vector<std::string> PresentMarks(const Console& console, ExactPaths& exact,
                                      std::span<const std::string> marks) {
  std::vector<std::string> present;
  std::vector<std::string> gone;
  for (const std::string& mark : marks) (exact.IsGone(mark) ? gone : present).push_back(mark);
  if (gone.empty()) return present;
  SayGone(console.voice, gone);
  // Had it been left, an Esc would also have taken the user up a directory.
  std::ignore = console.keys.PollKey();
  return present;
}

}  // namespace filemanager
