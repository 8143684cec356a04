#include "editor/files/param_file.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "base/text_lines.h"
#include "editor/files/switch_finder.h"
#include "editor/text/line_store.h"

namespace editor {
namespace {

constexpr int kLargestNumber = 32625;
constexpr int kMostLinesPerPage = 255;
constexpr std::size_t kLongestIgnoredParameterLine = 10;

struct Parameter {
  std::string_view key;
  int UParameters::*value;
};

constexpr Parameter kParameters[] = {
    {"ULineLen=", &UParameters::ULineLen}, {"UOtsAbz=", &UParameters::UOtsAbz},
    {"UNLS=", &UParameters::UNLS},         {"UFNomPage=", &UParameters::UFNomPage},
    {"UOts=", &UParameters::UOts},         {"UpLin=", &UParameters::UpLin},
    {"UNumbLin=", &UParameters::UNumbLin}, {"UInterLin=", &UParameters::UInterLin},
    {"ULenPage=", &UParameters::ULenPage}, {"UFreePage=", &UParameters::UFreePage},
};

// The lines of the file from the second on.
template <typename File, typename Line>
std::vector<Line*> LinesOf(File& file, Line& parameters) {
  auto& [names, masks, directories, line_numbers, columns, pages, contexts] = file.histories;
  std::vector<Line*> lines = {&file.browser_place, &names,     &masks, &directories,
                              &line_numbers,       &columns,   &pages, &contexts,
                              &file.menu_marks,    &parameters};
  for (int slot = 1; slot <= kLastSlot; ++slot) lines.push_back(&file.StateSlots[slot]);
  return lines;
}

}  // namespace

int LargestValueOf(int UParameters::*parameter) {
  if (parameter == &UParameters::ULineLen || parameter == &UParameters::UOtsAbz) {
    return kMaxLineLength;
  }
  return parameter == &UParameters::UNLS ? kMostLinesPerPage : kLargestNumber;
}

ParamFile ParseParamFile(std::string_view bytes) {
  ParamFile file;
  std::string parameters;
  const std::vector<std::string> lines = base::SplitLines(bytes, kMaxLineLength);
  std::size_t index = 0;
  for (std::string* value : LinesOf(file, parameters)) {
    if (++index < lines.size()) *value = base::TrimRight(lines[index]);
  }
  if (parameters.size() <= kLongestIgnoredParameterLine) return file;
  SwitchFinder finder(parameters);
  for (const auto& [key, value] : kParameters) {
    file.parameters.*value =
        std::clamp(finder.FindSwitchInt(key).value_or(0), 0, LargestValueOf(value));
  }
  return file;
}

std::string FormatParamFile(const ParamFile& file) {
  std::string parameters;
  for (const auto& [key, value] : kParameters) {
    parameters.append(" ").append(key).append(std::to_string(file.parameters.*value));
  }
  std::vector<std::string> lines = {ClosedForm("Резерв_1"_cp)};
  for (const std::string* value : LinesOf(file, std::as_const(parameters))) {
    lines.push_back(ClosedForm(*value));
  }
  return base::JoinLines(lines);
}

}  // namespace editor
