/*
 * Reads and writes the settings text by walking the table from IniSections. ParseIni carries the
 * current section from line to line and hands each setting to that section's keys; FormatIni asks
 * every key for its value in table order, which is also the order ParseIni expects.
 */
#include "viewer/settings/ini_file.h"

#include <algorithm>

#include "base/text_lines.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

// A line belongs to every key whose name begins it; the first that takes the value has it.
bool ReadSetting(const IniSection& section, std::string_view line, ViewerSettings& settings,
                 const PathTest& exists) {
  // Without '=' the search gives npos, and adding 1 wraps it to 0, so the whole line is taken as
  // the value.
  const std::string_view value = base::Trim(line.substr(line.find('=') + 1));
  return std::ranges::any_of(section.keys, [&](const IniKey& key) {
    return line.starts_with(UpperStr(key.name)) && key.read(value, settings, exists);
  });
}

}  // namespace

std::vector<Error> ParseIni(std::string_view text, ViewerSettings& settings,
                            const PathTest& exists) {
  const std::vector<IniSection> sections = IniSections();
  const auto outside = sections.end();
  auto section = outside;
  std::vector<Error> errors;
  const std::vector<std::string> lines = base::SplitLines(text);
  for (const std::string& stored : lines) {
    // The whole line is raised, so names match in any case and paths are stored in capitals.
    const std::string line = UpperStr(base::Trim(stored));
    if (line.empty() || line.starts_with(';')) continue;
    if (line.starts_with('[')) {
      // Headers are sought only after the current section. One that is unknown, repeated or out of
      // order leads outside, where settings count as stray; the next header is then sought from
      // the start.
      const auto earliest = section == outside ? sections.begin() : section + 1;
      section = std::ranges::find(earliest, outside, line, &IniSection::header);
    } else if (section == outside) {
      // The comparison is by address, so the loop must go over references into lines. A stray last
      // line gives no error.
      if (&stored != &lines.back()) errors.push_back(Error::kIniStrayLine);
    } else if (!ReadSetting(*section, line, settings, exists)) {
      errors.push_back(section->error);
    }
  }
  return errors;
}

std::string FormatIni(const ViewerSettings& settings) {
  std::vector<std::string> lines;
  for (const IniSection& section : IniSections()) {
    if (!lines.empty()) lines.emplace_back();
    lines.emplace_back(section.header);
    for (const IniKey& key : section.keys) {
      if (const auto value = key.write(settings)) {
        lines.push_back(std::string(key.name) + "= " + *value);
      }
    }
  }
  return base::JoinLines(lines);
}

}  // namespace viewer
