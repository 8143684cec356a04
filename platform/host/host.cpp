#include "platform/host/host.h"

#include <algorithm>
#include <iostream>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/nearest_character.h"
#include "platform/host/computer.h"
#include "platform/machine/drives/short_names.h"
#include "platform/machine/drives/system_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool IsSwitchName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return base::IsLatinLetter(c) || base::IsDigit(c);
  });
}

// Where the value of a switch such as /F1=NAME or /M:4 begins.
std::optional<std::size_t> SwitchValueStart(std::string_view word) {
  if (!word.starts_with('/')) return std::nullopt;
  const std::size_t sign = word.find_first_of("=:");
  if (sign == word.npos || !IsSwitchName(word.substr(1, sign - 1))) return std::nullopt;
  return sign + 1;
}

// Where a Linux path begins that follows a switch's letters without a sign, as in /K/home/me/keys.
std::optional<std::size_t> PathAfterLetters(std::string_view word) {
  if (!word.starts_with('/')) return std::nullopt;
  const std::size_t path = word.find_first_of("/.", 1);
  if (path == word.npos || !IsSwitchName(word.substr(1, path - 1))) return std::nullopt;
  const std::string_view rest = word.substr(path);
  const bool is_path = rest.starts_with('/') || rest.starts_with("./") || rest.starts_with("../");
  return is_path ? std::optional(path) : std::nullopt;
}

// Whether the start of a word, such as /K or /F1, is the letter of a switch, with or without
// digits, rather than a folder that is not there.
bool IsSwitchLetter(std::string_view start) {
  std::error_code ignored;
  return start.size() >= 2 && base::IsLatinLetter(start[1]) &&
         std::ranges::all_of(start.substr(2), base::IsDigit) &&
         !fs::exists(fs::path(start), ignored);
}

// Whether a word that names nothing is a path all the same: it starts from the root, the present
// folder or the one above.
bool IsPlainlyAPath(std::string_view word) {
  return word.starts_with('/') || word.starts_with("./") || word.starts_with("../");
}

// Whether the path names something, or a new file in a folder that is there. A word such as /M1
// lies in the root folder, and is no path.
bool LeadsSomewhere(const fs::path& path) {
  std::error_code ignored;
  const fs::path parent = path.parent_path();
  return fs::exists(path, ignored) ||
         (parent != parent.root_path() && fs::is_directory(parent, ignored));
}

}  // namespace

Host::Host(const Options& options, TranscriptFile& transcript)
    : options_(options),
      transcript_(transcript),
      drives_(ChooseDrives(options.drives)),
      files_(drives_, State().directories) {
  const fs::path& folder = drives_.at('C');
  const FillReport filled = FillSystemFolder(ShippedFilesFolder(), folder);
  for (const KeptFile& kept : filled.kept) {
    notices_.push_back("talkdesk: " + base::ToUtf8(kept.dos_path) +
                       " stays as you changed it; the new version is " + kept.new_version.string());
  }
  if (!filled.complete) {
    notices_.push_back("talkdesk: not all files could be put into " + folder.string());
  }
  for (const std::string& notice : notices_) std::cerr << notice << '\n';
  EnterFirstDirectory();
  for (const std::string& word : options.command) {
    // The command's own name is looked for by the interpreter, unless it is a Linux path.
    const bool own_name = command_.empty() && !base::Contains(word, '/');
    command_.push_back(own_name ? base::FromUtf8Nearest(word) : DosWord(word));
  }
}

int Host::Run(World& world, const AwaitCall& await_call, std::optional<StandardStreams> streams) {
  std::optional<Machine> machine;
  ChildPrograms programs(
      ProgramsFolder(), memory_.Descriptor(), drives_,
      [&](int link) { return await_call(link, machine->Time()); },
      [&](std::string_view program) { machine->ReportLostResident(program); });
  machine.emplace(State(), world, files_, programs, Record(),
                  MachineOptions{.speech = options_.speech && !streams,
                                 .free_memory = AvailableMemory,
                                 .streams = streams});
  return machine->Operate([&](Interpreter& interpreter) { RunCommands(interpreter); });
}

void Host::EnterFirstDirectory() {
  if (options_.directory) {
    if (!Failed(files_.ChangeDirectory(base::FromUtf8(*options_.directory)))) return;
    throw StartError("there is no directory " + *options_.directory,
                     "Нет тако+го катало+га " + *options_.directory + ".");
  }
  std::error_code ignored;
  const std::optional<std::string> here = files_.DosPathOf(fs::current_path(ignored));
  // With drives of the user's own choosing, the present folder may well lie on none of them.
  if (!here && !options_.drives.empty()) return;
  if (!here || Failed(files_.ChangeDirectory(*here))) {
    throw StartError("the present folder is gone, or too deep for a DOS path; use --drive or --cd",
                     "Теку+щая па+пка недосту+пна.");
  }
}

std::string Host::DosWord(const std::string& linux_word) {
  if (linux_word == "/" || LeadsSomewhere(linux_word)) {
    return DosValue(linux_word, Place::kWholeWord);
  }
  if (const std::optional<std::size_t> value = SwitchValueStart(linux_word)) {
    return base::FromUtf8(linux_word.substr(0, *value)) +
           DosValue(linux_word.substr(*value), Place::kSwitchValue);
  }
  // A switch such as /K/home/me/keys.txt, whose letters name no folder. When neither reading
  // leads anywhere, a letter that names no folder is taken for a switch, so that the folder that
  // is missing is named without it.
  if (const std::optional<std::size_t> path = PathAfterLetters(linux_word);
      path &&
      (LeadsSomewhere(linux_word.substr(*path)) || IsSwitchLetter(linux_word.substr(0, *path)))) {
    return base::FromUtf8(linux_word.substr(0, *path)) +
           DosValue(linux_word.substr(*path), Place::kSwitchValue);
  }
  return DosValue(linux_word, Place::kWholeWord);
}

std::string Host::DosValue(const std::string& value, Place place) {
  std::error_code ignored;
  if (value == "/") return value;
  if (!base::Contains(value, '/')) return NameHere(value);
  if (fs::exists(value, ignored)) return DosPath(value);
  const fs::path parent = fs::path(value).parent_path();
  if (place == Place::kWholeWord) {
    // A switch such as /M1 lies in no folder, and text such as "да/нет" is not taken for a path
    // unless it plainly is one. The value of a switch is always a path.
    if (parent.empty() || parent == parent.root_path()) return base::FromUtf8Nearest(value);
    if (!fs::is_directory(parent, ignored) && !IsPlainlyAPath(value)) {
      return base::FromUtf8Nearest(value);
    }
  }
  if (!fs::is_directory(parent, ignored)) {
    throw StartError("there is no folder " + parent.string() + " for " + value,
                     "Нет тако+й па+пки " + parent.string() + ".");
  }
  // A file still to be written, such as a new letter, in a folder that is there.
  const std::string name = ShortNamesOf(fs::path(value).filename().string())[0];
  if (name.empty()) {
    // A mistyped name is far more likely than a new file with a long name.
    throw StartError("there is no file " + value +
                         "; a new file needs a name of up to eight letters, a dot and three",
                     "Нет тако+го фа+йла.");
  }
  return base::JoinPath(DosPath(parent), name);
}

std::string Host::NameHere(const std::string& value) {
  const std::string name = base::FromUtf8(value);
  // A program looks for a name without a folder in its current directory, so it is looked up
  // there. A name that DOS takes as it stands stays as it was given.
  const Result<DirEntry> entry = value.empty() ? DosError::kFileNotFound : files_.Find(name);
  if (!entry || base::EqualIgnoringCase(entry->name, name)) return base::FromUtf8Nearest(value);
  return base::JoinPath(files_.CurrentDirectory(), entry->name);
}

std::string Host::DosPath(const fs::path& linux_path) const {
  const std::optional<std::string> path = files_.DosPathOf(linux_path);
  if (!path) {
    throw StartError(
        linux_path.string() + " has no DOS path; put its folder on a drive with --drive",
        "Файл лежи+т вне всех ди+сков.");
  }
  return *path;
}

void Host::RunCommands(Interpreter& interpreter) const {
  for (const std::string& line : options_.command_lines)
    interpreter.RunLine(base::FromUtf8Nearest(line));
  if (command_.empty() && !options_.command_lines.empty()) return;
  if (command_.empty()) return interpreter.RunCommand(std::string(kProgramDir) + "START.BAT", "");

  std::string tail;
  for (std::size_t i = 1; i < command_.size(); ++i)
    tail.append(i > 1 ? " " : "").append(command_[i]);
  interpreter.RunCommand(command_.front(), tail);
}

}  // namespace platform
