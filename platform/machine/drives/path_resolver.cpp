/*
 * Turns the text of a DOS path into names and walks these down from a drive's root.
 * AbsolutePath::Follow works on text alone, so ".." takes away the last name and never follows a
 * link upwards. Resolve then goes from directory to directory with Step, which finds the Linux
 * name for each DOS name. ShownNames goes the other way.
 */
#include "platform/machine/drives/path_resolver.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/text.h"
#include "platform/machine/drives/short_names.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// "..." keeps its dots, or it would become "..".
std::string_view WithoutFinalDot(std::string_view name) {
  // Takes away one dot and the blanks before it: "A.TXT." becomes "A.TXT", and "A.." becomes "A.".
  if (!name.ends_with('.') || base::Trim(name, ". ").empty()) return name;
  return base::TrimRight(name.substr(0, name.size() - 1));
}

bool CanBeName(std::string_view name) {
  const auto forbidden = [](char c) { return c < ' ' || c == ':'; };
  return !base::HasWildcards(name) && std::ranges::none_of(name, forbidden) && !IsDeviceName(name);
}

Result<Place> Step(const fs::path& directory, std::string_view name) {
  if (const auto exact = LinuxNameIn(name)) return Place{directory / *exact};
  if (!CanBeName(name)) return DosError::kPathNotFound;
  const fs::path as_given = directory / base::ToUtf8(name);
  std::error_code ignored;
  // An 8.3 name is looked up even when it exists as spelt: it may have a twin.
  if (!IsShortName(name) && fs::exists(fs::symlink_status(as_given, ignored))) {
    // Leaves `folder` empty, as no directory was read.
    return Place{as_given};
  }
  Result<Folder> folder = Folder::Read(directory);
  // A directory such as /home may be open to pass through but closed to listing.
  if (folder.Error() == DosError::kAccessDenied) return Place{as_given};
  if (!folder) return folder.Error();
  const Result<std::string> found = folder->Lookup(name);
  if (found.Error() == DosError::kAccessDenied) return found.Error();
  // A name that was not found is no error here, since it may be that of a new file. If more names
  // follow, Resolve fails at its next directory check. The reading is handed on so that the caller
  // can use it again.
  return Place{found ? directory / *found : as_given, std::move(*folder)};
}

}  // namespace

void AbsolutePath::Follow(std::string_view path) {
  const std::string steps = base::ReplaceAll(path, "/", "\\");
  // A leading backslash starts again from the root; otherwise the path goes on from the names
  // already there. From DOC, "..\A.TXT" leaves just A.TXT.
  if (steps.starts_with('\\')) names.clear();
  for (const std::string& step : base::Split(steps, '\\')) {
    const std::string_view name = base::TrimRight(step);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.emplace_back(WithoutFinalDot(name));
    }
  }
}

std::string AbsolutePath::BelowRoot() const {
  std::string text;
  for (const std::string& name : names) text = base::JoinPath(text, name);
  return text;
}

std::string AbsolutePath::Text() const { return std::string{drive, ':', '\\'} + BelowRoot(); }

Result<Place> Resolve(const fs::path& root, const std::vector<std::string>& names) {
  // With the final "/" a root that is a symbolic link is not taken for one.
  Result<Place> place = Place{root / ""};
  for (const std::string& name : names) {
    // Checked before each step, so the last name itself may be a file or missing.
    if (std::error_code ignored; !fs::is_directory(place->linux_path, ignored)) {
      return DosError::kPathNotFound;
    }
    place = Step(place->linux_path, name);
    if (!place) break;
  }
  return place;
}

Result<std::vector<std::string>> ShownNames(const fs::path& root, const fs::path& linux_path) {
  std::vector<std::string> names;
  fs::path directory = root;
  for (const fs::path& step : linux_path.lexically_relative(root)) {
    // "." comes from a path equal to the root, an empty step from a final "/".
    if (step.empty() || step == ".") continue;
    if (const Result<Folder> folder = Folder::Read(directory)) {
      // An unreadable directory cannot show clashes, so below the Linux spelling is used if the
      // code page can hold it exactly.
      names.push_back(folder->ShownName(step.native()));
    } else if (const auto spelling = base::FromUtf8Exactly(step.native())) {
      names.push_back(*spelling);
    } else {
      return folder.Error();
    }
    directory /= step;
  }
  return names;
}

bool LiesWithin(const fs::path& inner, const fs::path& outer) {
  // The added "/" keeps "/c/doc2" from counting as inside "/c/doc".
  return (inner / "").native().starts_with((outer / "").native());
}

}  // namespace platform
