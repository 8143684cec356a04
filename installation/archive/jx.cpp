/*
 * Turns the command line of the archiver into an order to pack or to unpack, carries it out and
 * reduces the outcome to an exit code. The command letter decides how the remaining words are
 * read: as switches, patterns and lists for packing, or as one optional mask for extracting. Wrong
 * arguments are spoken and refused before any archive is touched.
 */
#include "installation/archive/jx.h"

#include <span>

#include "base/code_page.h"
#include "base/letters.h"
#include "installation/archive/packing.h"
#include "installation/archive/unpacking.h"

namespace installation {
namespace {

constexpr int kDone = 0;
constexpr int kAbandon = 2;
constexpr int kKilobyte = 1024;
constexpr int kMaxVolumeKilobytes = 100'000;
constexpr std::size_t kMaxListLine = 4096;

bool RefuseArguments(Dialogue& dialogue) {
  dialogue.Tell("Архива+тор вы+зван с неве+рными пара+метрами."_cp);
  return false;
}

DosError AddListed(platform::Files& files, std::string_view list, PackOrder& order) {
  const Result<std::string> text = files.ReadAll(list);
  if (!text) return text.Error();
  for (const std::string& line : base::SplitLines(*text, kMaxListLine)) {
    // Blank lines are skipped, so that none of them becomes an empty pattern.
    if (!base::Trim(line).empty()) order.patterns.emplace_back(base::Trim(line));
  }
  return DosError::kNone;
}

// The order arrives with the archive and the command filled in, and the words add the rest.
// Switches may stand anywhere among the patterns, because packing starts only after the last word.
bool RunPack(PackOrder order, std::span<const std::string> words, platform::Files& files,
             Dialogue& dialogue) {
  for (const std::string& word : words) {
    const std::string upper = base::UpperLetters(word);
    if (upper == "-R") {
      order.recursive = true;
    } else if (upper.starts_with("-V")) {
      const int kilobytes = base::ParseInt(word.substr(2)).value_or(0);
      // A missing or unreadable number counts as 0 and is refused here. The upper limit gives
      // 102,400,000 bytes, which still fits the int multiplication below; -v1440 gives 1,474,560.
      if (kilobytes < 1 || kilobytes > kMaxVolumeKilobytes) return RefuseArguments(dialogue);
      order.volume_size = kilobytes * kKilobyte;
    } else if (!word.starts_with('@')) {
      // Words that begin with a dash but are neither switch end up here as patterns too.
      order.patterns.push_back(word);
    } else if (const DosError error = AddListed(files, word.substr(1), order); Failed(error)) {
      dialogue.TellFailure("прочита+ть спи+сок"_cp, word.substr(1), error);
      return false;
    }
  }
  return Pack(order, files, dialogue);
}

bool Run(const std::vector<std::string>& arguments, platform::Files& files, Dialogue& dialogue) {
  // The script, the command and the archive have to be there before they are indexed.
  if (arguments.size() < 3) return RefuseArguments(dialogue);
  const std::string command = base::UpperLetters(arguments[1]);
  const std::string& archive = arguments[2];
  const std::span<const std::string> rest = std::span(arguments).subspan(3);
  if (command == "U" || command == "M") {
    return RunPack({.archive = archive, .moves = command == "M"}, rest, files, dialogue);
  }
  if ((command != "X" && command != "E") || rest.size() > 1) return RefuseArguments(dialogue);
  return Unpack(
      {.archive = archive, .mask = rest.empty() ? "*.*" : rest[0], .keeps_paths = command == "X"},
      files, dialogue);
}

}  // namespace

int JxMain(const platform::Services& services) {
  Dialogue dialogue(services);
  try {
    return Run(services.process.Arguments(), services.files, dialogue) ? kDone : kAbandon;
  } catch (const Abandoned&) {
    // Thrown from deep inside a job, for example by the unpacker after too many failures.
    return kAbandon;
  }
}

}  // namespace installation
