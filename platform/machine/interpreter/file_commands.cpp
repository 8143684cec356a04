/*
 * Carries out the interpreter's file commands. Run sorts the words of the tail into paths and
 * switches, checks the number of paths against a table and calls the member function found there.
 * Commands that take masks get their files from Matches, which lists them all before the first is
 * touched. Failures pass through Check, which prints them, and breathe_ is called between files or
 * handed to the copying functions.
 */
#include "platform/machine/interpreter/file_commands.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/error_text.h"
#include "base/letters.h"
#include "base/text.h"
#include "platform/machine/interpreter/command_line.h"

namespace platform {
namespace {

bool IsDrive(std::string_view name) { return name.size() == 2 && base::DriveOf(name); }

// What comes of a plain DOS name is case-blind like it, so that it meets its namesake and makes no
// twin. Any other, and one that might be taken for an alias, means exactly its Linux name.
std::string NameDerivedFrom(const DirEntry& source, const std::string& linux_name) {
  // The tilde is the mark of an alias, so a name that has one is passed on exactly.
  const bool plain = source.ShowsAsItself() && !base::Contains(linux_name, '~');
  return plain ? base::FromUtf8(linux_name) : ExactName(linux_name);
}

// A target such as "*.BAK" changes the extension of the Linux name and keeps the rest.
std::string TargetFor(const DirEntry& source, std::string_view target) {
  const std::string_view name = base::FileNameOf(target);
  // Anything but "*." and a fixed extension goes back as it was given, "*.*" included.
  if (!name.starts_with("*.") || base::HasWildcards(name.substr(1))) return std::string(target);
  // For "notes.txt" and "*.BAK" the stem is "notes" and the result "notes.BAK". A name without a
  // dot is kept whole, as rfind then gives npos.
  const std::string stem = source.linux_name.substr(0, source.linux_name.rfind('.'));
  return std::string(base::DirectoryOf(target)) +
         NameDerivedFrom(source, stem + base::ToUtf8(name.substr(1)));
}

// Shows a text file: Linux line ends become ours, and the end-of-file mark ends it.
class TextShower final : public base::ByteSink {
 public:
  explicit TextShower(StandardStreams& streams) : streams_(streams) {}

  DosError Write(std::string_view bytes) override {
    std::string text;
    for (const char c : bytes) {
      // Both members outlive the call because a file comes in several blocks: a "\r" may end one
      // and its "\n" begin the next, and after the mark later blocks must stay silent too.
      ended_ = ended_ || c == base::kEndOfFileMark;
      if (ended_) break;
      if (c == '\n' && previous_ != '\r') text += '\r';
      text += previous_ = c;
    }
    streams_.Print(text);
    // Success is reported even past the mark, so that the rest of the file is not taken for a
    // failure.
    return DosError::kNone;
  }

 private:
  StandardStreams& streams_;
  char previous_ = 0;
  bool ended_ = false;
};

std::string ListLine(const DirEntry& entry) {
  const auto two = [](int number) { return base::PadLeft(std::to_string(number), 2, '0'); };
  const DateTime time = UnpackTime(entry.packed_time);
  const std::string size = entry.IsDirectory() ? "<КАТАЛОГ>"_cp : std::to_string(entry.size);
  return base::PadRight(entry.name, 12) + base::PadLeft(size, 14) + "  " + two(time.day) + '.' +
         two(time.month) + '.' + two(time.year) + "  " + two(time.hour) + ':' + two(time.minute);
}

}  // namespace

std::string FailureMessage(DosError error, std::string_view path) {
  return (base::ErrorText(error) + " - ").append(path);
}

// Run holds to these bounds before the call, so a command may read as many paths as its
// least_paths without checking. Further ones it must test for.
struct FileCommands::Definition {
  std::string_view name;
  std::size_t least_paths;
  std::size_t most_paths;
  void (FileCommands::*run)(const Arguments&);
};

const FileCommands::Definition* FileCommands::DefinitionOf(std::string_view name) {
  static constexpr Definition kDefinitions[] = {
      {"CD", 0, 1, &FileCommands::ChangeDirectory}, {"MD", 1, 1, &FileCommands::MakeDirectory},
      {"RD", 1, 1, &FileCommands::RemoveDirectory}, {"DEL", 1, 1, &FileCommands::Delete},
      {"REN", 2, 2, &FileCommands::Rename},         {"COPY", 1, 2, &FileCommands::Copy},
      {"TYPE", 1, 1, &FileCommands::Type},          {"DIR", 0, 1, &FileCommands::List},
  };
  // The comparison is exact, hence the need for names in upper case.
  const Definition* found = std::ranges::find(kDefinitions, name, &Definition::name);
  return found == std::end(kDefinitions) ? nullptr : found;
}

bool FileCommands::Knows(std::string_view name) { return IsDrive(name) || DefinitionOf(name); }

// The name must be one that Knows accepts: for others DefinitionOf gives null, which is
// dereferenced below.
void FileCommands::Run(std::string_view name, std::string_view command_tail) {
  if (IsDrive(name)) {
    Check(files_.ChangeDirectory(name), name);
    return;
  }
  Arguments arguments;
  for (const std::string& word : base::SplitAtBlanks(command_tail)) {
    if (word.starts_with('/')) {
      arguments.switches.push_back(base::UpperLetters(word));
    } else {
      arguments.paths.push_back(word);
    }
  }
  const Definition& definition = *DefinitionOf(name);
  if (arguments.paths.size() < definition.least_paths) {
    streams_.PrintLine("Не хватает параметров"_cp);
  } else if (arguments.paths.size() > definition.most_paths) {
    streams_.PrintLine("Слишком много параметров"_cp);
  } else {
    (this->*definition.run)(arguments);
  }
}

void FileCommands::ChangeDirectory(const Arguments& arguments) {
  const std::string current_drive = {files_.CurrentDrive(), ':'};
  // A bare CD acts like "CD C:" with the current drive and shows its directory.
  const std::string& path = arguments.paths.empty() ? current_drive : arguments.paths[0];
  // A drive alone is a question, not a move: its current directory is printed and nothing changes.
  if (IsDrive(path)) {
    const Result<std::string> directory = files_.CurrentDirectoryOf(path[0]);
    if (Check(directory.Error(), path)) streams_.PrintLine(*directory);
  } else if (Check(files_.ChangeDirectory(path), path)) {
    // "CD D:\GAMES" given on C: sets the directory of D: and then returns to C:.
    Check(files_.ChangeDirectory(current_drive), current_drive);  // CD never changes the drive.
  }
}

void FileCommands::MakeDirectory(const Arguments& arguments) {
  const std::string& path = arguments.paths[0];
  if (files_.Find(path)) return streams_.PrintLine("Такое имя уже есть - "_cp + path);
  Check(files_.MakeDirectory(path), path);
}

void FileCommands::RemoveDirectory(const Arguments& arguments) {
  const std::string& path = arguments.paths[0];
  const DosError error = files_.RemoveDirectory(path);
  // This error has more than one cause, so the message names both instead of the general text.
  if (error == DosError::kAccessDenied) {
    return streams_.PrintLine("Каталог не пуст или защищён - "_cp + path);
  }
  Check(error, path);
}

void FileCommands::Delete(const Arguments& arguments) {
  for (const Match& match : Matches(arguments.paths[0])) {
    // A failure is told and the loop goes on to the next file; Copy, by contrast, stops at the
    // first.
    Check(files_.Delete(match.path), match.entry.name);
    breathe_();
  }
}

void FileCommands::Rename(const Arguments& arguments) {
  const std::string& new_name = arguments.paths[1];
  // A rename stays within the directory of its source, which is put before the new name below.
  if (!base::DirectoryOf(new_name).empty()) return streams_.PrintLine(kSyntaxError);
  for (const Match& match : Matches(arguments.paths[0])) {
    const std::string target =
        std::string(base::DirectoryOf(match.path)) + TargetFor(match.entry, new_name);
    const DosError error = files_.Rename(match.path, target);
    // The target is looked up only after a failure, to pick the clearer message. With several
    // matches and one fixed new name, the file renamed first may be what stands in the way of the
    // second.
    if (Failed(error) && files_.Find(target)) {
      streams_.PrintLine("Такое имя уже есть - "_cp + new_name);
    } else {
      Check(error, match.entry.name);
    }
    breathe_();
  }
}

void FileCommands::Copy(const Arguments& arguments) {
  const std::string& source = arguments.paths[0];
  const std::string target = arguments.paths.size() > 1 ? arguments.paths[1] : ".";
  // A directory as the source means the files in it, so "COPY C:\TALK" works like "COPY
  // C:\TALK\*.*". The target is then the current directory.
  const std::vector<Match> matches =
      Matches(files_.IsDirectory(source) ? base::JoinPath(files_.FullPath(source), "*.*") : source);
  const bool into_directory = files_.IsDirectory(target);
  // The final backslash asks for a directory, so the name must not be used for a new file when
  // there is none.
  if (!into_directory && target.ends_with('\\')) {
    return streams_.PrintLine(FailureMessage(DosError::kPathNotFound, target));
  }
  // Each copy would land on the one before it. A mask such as "*.BAK" is let through, since
  // TargetFor derives a name from each source.
  if (matches.size() > 1 && !into_directory && !base::HasWildcards(target)) {
    return streams_.PrintLine("Нельзя скопировать несколько файлов в один"_cp);
  }
  std::size_t copied = 0;
  for (const Match& match : matches) {
    const std::string copy =
        into_directory ? base::JoinPath(files_.FullPath(target),
                                        NameDerivedFrom(match.entry, match.entry.linux_name))
                       : TargetFor(match.entry, target);
    // This must come before the copying, which would write to the very file it reads. Returning
    // here, as on a failure below, also leaves out the final count, even if some files were
    // already copied.
    if (files_.SameFile(match.path, copy)) {
      return streams_.PrintLine("Нельзя скопировать файл в самого себя - "_cp + match.entry.name);
    }
    if (!Check(CopyFile(files_, match.path, copy, match.entry.stamp, breathe_), match.entry.name))
      return;
    ++copied;
  }
  if (copied > 0) streams_.PrintLine("Скопировано файлов: "_cp + std::to_string(copied));
}

void FileCommands::Type(const Arguments& arguments) {
  const std::string& path = arguments.paths[0];
  const OpenFile file = files_.Open(path, OpenMode::kRead);
  TextShower shower(streams_);
  // The path goes straight to Open without Matches, so a mask is not expanded here. The same Check
  // reports a failure to open and one while reading.
  Check(file ? CopyBytes(**file, shower, breathe_) : file.Error(), path);
}

void FileCommands::List(const Arguments& arguments) {
  const std::string given = arguments.paths.empty() ? "." : arguments.paths[0];
  std::string pattern = files_.FullPath(given);
  if (files_.IsDirectory(pattern)) pattern = base::JoinPath(pattern, "*");
  // "C:\TALK" has become "C:\TALK\*" and now ends in "*.*"; likewise "A*" turns into "A*.*", so
  // that names with any extension are found.
  if (pattern.ends_with('*') && base::ExtensionOf(pattern).empty()) pattern += ".*";
  Result<std::vector<DirEntry>> entries = files_.Search(pattern);
  if (!Check(entries.Error(), given)) return;
  // A hidden file is still listed when it is asked for by its full name.
  if (base::HasWildcards(pattern)) std::erase_if(*entries, std::mem_fn(&DirEntry::IsHidden));

  if (std::ranges::count(arguments.switches, "/B") > 0) {
    for (const DirEntry& entry : *entries) {
      // This leaves out "." and "..", which are of no use in a bare list of names.
      if (!entry.name.starts_with('.')) streams_.PrintLine(entry.name);
    }
    return;
  }
  streams_.PrintLine("Содержимое каталога "_cp + base::DirectoryOf(pattern));
  std::int64_t file_count = 0;
  std::int64_t bytes = 0;
  for (const DirEntry& entry : *entries) {
    streams_.PrintLine(ListLine(entry));
    // The bool adds one for a file and nothing for a directory.
    file_count += !entry.IsDirectory();
    bytes += entry.size;
  }
  streams_.PrintLine("Файлов: "_cp + std::to_string(file_count) + ", байт: "_cp +
                     std::to_string(bytes));
  // The full path begins with the drive letter. If the space cannot be told, the line is simply
  // left out.
  if (const Result<DiskSpace> space = files_.Space(pattern[0])) {
    streams_.PrintLine("Свободно байт: "_cp + std::to_string(space->free_bytes));
  }
}

std::vector<FileCommands::Match> FileCommands::Matches(const std::string& pattern) {
  const Result<std::vector<DirEntry>> entries = files_.Search(pattern);
  if (!Check(entries.Error(), pattern)) return {};
  // A plain name is passed on as it was typed, even for a directory or a hidden file, and the
  // command itself meets any refusal. front() relies on a successful search having at least one
  // entry.
  if (!base::HasWildcards(pattern)) return {{pattern, entries->front()}};
  std::vector<Match> matches;
  for (const DirEntry& entry : *entries) {
    // A mask reaches only visible files, so "DEL *.*" spares directories and hidden files.
    if (entry.IsDirectory() || entry.IsHidden()) continue;
    matches.push_back(
        {std::string(base::DirectoryOf(pattern)) + ExactName(entry.linux_name), entry});
  }
  // The search may have found only entries that were skipped, which for the user is the same as
  // finding nothing.
  if (matches.empty()) Check(DosError::kFileNotFound, pattern);
  return matches;
}

bool FileCommands::Check(DosError error, std::string_view path) {
  if (Failed(error)) streams_.PrintLine(FailureMessage(error, path));
  return !Failed(error);
}

}  // namespace platform
