#include "editor/files/file_name.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"

namespace editor {
namespace {

constexpr std::size_t kPieceStemLength = 6;
constexpr std::size_t kPieceExtensionLength = 8;
constexpr std::size_t kStemLength = 8;

std::string WithExtension(std::string_view name, std::string_view extension) {
  return std::string(name.substr(0, name.find('.', base::DirectoryOf(name).size())))
      .append(extension);
}

}  // namespace

FileName Resolve(const platform::Files& files, std::string_view typed) {
  return ResolveIn(files, files.CurrentDirectory(), typed);
}

FileName ResolveIn(const platform::Files& files, std::string_view folder, std::string_view typed) {
  FileName name{.typed = std::string(base::Trim(typed)), .folder = std::string(folder)};
  if (name.IsEmpty()) return name;
  if (base::DriveOf(name.typed)) {
    name.path = files.FullPath(name.typed);
  } else if (base::Contains("\\/", name.typed.front())) {
    name.path = files.FullPath(name.folder.substr(0, 2) + name.typed);
  } else {
    name.path = files.FullPath(base::JoinPath(folder, name.typed));
  }
  return name;
}

bool IsSameFile(platform::Files& files, std::string_view one, std::string_view other) {
  if (one.empty() || other.empty()) return false;
  return base::EqualIgnoringCase(one, other) || files.SameFile(one, other);
}

std::string BackupName(std::string_view name) { return WithExtension(name, ".bak"); }

std::string WorkCopyName(std::string_view name) { return WithExtension(name, ".RAB"); }

std::string WorkCopyName(std::string_view name, int number) {
  const std::string usual = WorkCopyName(name);
  const std::string_view directory = base::DirectoryOf(usual);
  const std::string digits = std::to_string(number);
  std::string stem(base::FileNameOf(usual));
  stem.resize(stem.size() - std::string_view(".RAB").size());
  stem.resize(std::min(stem.size(), kStemLength - std::min(digits.size(), kStemLength - 1)));
  return std::string(directory) + stem + digits + ".RAB";
}

std::string PieceName(std::string_view name, int number) {
  std::string_view file = base::FileNameOf(name);
  file = file.substr(0, file.find(' '));
  const std::string_view extension = base::ExtensionOf(file);
  file.remove_suffix(extension.size());

  const std::string digits = std::to_string(number);
  std::string stem = std::string(file.substr(0, kPieceStemLength)) + "00";
  stem.replace(stem.size() - std::min(digits.size(), stem.size()), stem.npos, digits);
  if (extension.size() > 1) stem += extension.substr(0, kPieceExtensionLength);
  return std::string(base::DirectoryOf(name)) + stem;
}

}  // namespace editor
