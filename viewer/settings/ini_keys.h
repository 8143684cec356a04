// The sections and keys of RQ.INI: the one table by which the file is read and written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/settings/viewer_settings.h"
#include "viewer/text/error_messages.h"

namespace viewer {

enum class PathKind { kFile, kDirectory };
// Whether a path names an existing entry of that kind.
using PathTest = std::function<bool(std::string_view path, PathKind kind)>;

struct IniKey {
  std::string_view name;
  // Takes a trimmed value in upper case; false when it is not valid.
  std::function<bool(std::string_view value, ViewerSettings& settings, const PathTest& exists)>
      read;
  // Nothing leaves the key out of the file.
  std::function<std::optional<std::string>(const ViewerSettings& settings)> write;
};

struct IniSection {
  std::string_view header;
  Error error;
  std::vector<IniKey> keys;
};

// In the order of the file.
std::vector<IniSection> IniSections();

// The value of Jump, as its field in the settings dialog has it too. A negative number counts as 0,
// and the first is stored even when the second is not valid.
bool ParseJump(std::string_view text, std::array<std::int32_t, 2>& jump);
std::string FormatJump(const std::array<std::int32_t, 2>& jump);

// The low byte of a number, if it lies within the bounds.
std::optional<int> ParseByteWithin(std::string_view text, int lowest, int highest);

}  // namespace viewer
