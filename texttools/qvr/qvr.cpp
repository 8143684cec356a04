/*
 * Rewrites one text file by the rules in another and prints a banner and one closing message. Run
 * checks the input's name, the input, the table's name and the table in that order and stops at
 * the first failure; only then does it read the options and call RewriteFile. The exit code is 0
 * whatever happens, so the message alone tells success from failure.
 */
#include "texttools/qvr/qvr.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "texttools/qvr/dos_names.h"
#include "texttools/rewriting/output_name.h"
#include "texttools/rewriting/rewriting.h"

namespace texttools {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kBanner[] = {
    "",
    " Brastel, version 1.0, rewrites a text file by a table of rules.",
    " Usage: QVR input table [/O:0..2] [/B:0..9] [/DRS]",
    "",
};

// Errors ring the bell.
constexpr std::string_view kInvalidCommand = " Invalid command!\a";
constexpr std::string_view kBadInputName = " bad 1st file name!\a";
constexpr std::string_view kInputNotFound = " 1st file not found!\a";
constexpr std::string_view kBadTableName = " Bad 2nd file name!\a";
constexpr std::string_view kTableNotFound = " 2nd file not found!\a";
constexpr std::string_view kIoError = " I/O error!\a";
constexpr std::string_view kDone = " Successfully changed.";

// Programs, and QVR's own output.
constexpr std::string_view kRefusedExtensions[] = {".QVR", ".COM", ".EXE", ".SYS",
                                                   ".BGI", ".OBJ", ".TPU", ".BIN"};

// The values are the digits of the /O option, which ParseOptions casts directly. kBesideTable has
// to stay the greatest, as it is the upper limit there.
enum class OutputPlace { kCurrentDirectory = 0, kBesideInput = 1, kBesideTable = 2 };

// What holds when no option says otherwise; ParseOptions passes over words it does not know.
struct Options {
  OutputPlace place = OutputPlace::kCurrentDirectory;
  RewriteOptions rewrite = {.lines_per_beep = 100, .beep = {.hertz = 400, .duration = 70ms}};
};

// The switch character and the one between a letter and its digit may be any: /O:1, -b=0.
Options ParseOptions(std::span<const std::string> words) {
  Options options;
  for (const std::string& word : words) {
    // Drops the switch character, so "/O:1" becomes "O:1" and "/drs" becomes "DRS". The word must
    // not be empty, or substr throws.
    const std::string option = base::UpperLetters(word.substr(1));
    if (option == "DRS") options.rewrite.trim_lines = true;
    // What is left must be a letter, any one character and a digit. "/B:10" has four characters
    // here and is ignored.
    if (option.size() != 3 || !base::IsDigit(option[2])) continue;
    const int number = option[2] - '0';
    if (option[0] == 'B') options.rewrite.max_empty_lines = number;
    // "/O:7" is ignored and the place stays as it was, so the cast below only sees 0 to 2.
    if (option[0] == 'O' && number <= static_cast<int>(OutputPlace::kBesideTable)) {
      options.place = static_cast<OutputPlace>(number);
    }
  }
  return options;
}

// Whether the text from the dot at `dot` on is a refused extension.
bool IsRefused(std::string_view path, std::size_t dot) {
  // A path without a dot gives npos, which has to be ruled out first because substr would throw on
  // it.
  return dot != path.npos &&
         std::ranges::count(kRefusedExtensions, base::UpperLetters(path.substr(dot))) > 0;
}

// A failed search counts as no normal file, just like a directory or a hidden file.
bool IsNormalFile(platform::Files& files, std::string_view path) {
  const platform::Result<platform::DirEntry> entry = files.Find(path);
  return entry && !entry->IsDirectory() && !entry->IsHidden();
}

std::string OutputPath(std::string_view input, std::string_view table, OutputPlace place) {
  const std::string name = OutputName(base::FileNameOf(input), kRewrittenExtension);
  if (place == OutputPlace::kCurrentDirectory) return name;
  // The name is appended with nothing between, so the directory part has to bring its own
  // separator.
  return std::string(base::DirectoryOf(place == OutputPlace::kBesideInput ? input : table)) + name;
}

bool RewriteFile(platform::Files& files, platform::Sound& sound, std::string_view input,
                 std::string_view table, const Options& options) {
  const std::optional<std::vector<std::string>> rules = LoadLineList(files, table);
  const platform::OpenFile source = files.Open(input, platform::OpenMode::kRead);
  if (!rules || !source) return false;
  // The output is created only after the table is loaded and the input is open, so a failure of
  // either leaves an earlier output alone.
  const platform::OpenFile target =
      CreateOutput(files, OutputPath(input, table, options.place), input, table);
  return target && Rewrite(**source, **target, RuleTable(*rules, ClassSource::BuiltIn()),
                           options.rewrite, sound) == RewriteResult::kDone;
}

// Returns the closing message.
std::string_view Run(platform::Files& files, platform::Sound& sound,
                     std::span<const std::string> arguments) {
  if (arguments.size() < 2) return kInvalidCommand;
  const std::string input = files.FullPath(arguments[0]);
  // The form is checked on the word as typed, the extension on the full path. For C:\A.B\X the
  // last dot gives ".B\X", which matches no refused extension.
  if (!IsValidDosPath(arguments[0]) || IsRefused(input, input.rfind('.'))) return kBadInputName;
  if (!IsNormalFile(files, input)) return kInputNotFound;
  // In a directory with a dot in its name a table may have any extension.
  const std::string table = files.FullPath(arguments[1]);
  if (!IsValidDosPath(arguments[1]) || IsRefused(table, table.find('.'))) return kBadTableName;
  if (!IsNormalFile(files, table)) return kTableNotFound;
  // With just two arguments this span is empty and the defaults hold.
  const Options options = ParseOptions(arguments.subspan(2));
  return RewriteFile(files, sound, arguments[0], arguments[1], options) ? kDone : kIoError;
}

}  // namespace

int ReplacementMain(const platform::Services& services) {
  for (const std::string_view line : kBanner) services.process.PrintLine(line);
  services.process.PrintLine(Run(services.files, services.sound, services.process.Arguments()));
  return 0;
}

}  // namespace texttools
