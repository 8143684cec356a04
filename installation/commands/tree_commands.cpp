#include "installation/commands/tree_commands.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "installation/jobs/trees.h"

namespace installation {
namespace {

constexpr int kDone = 0;
constexpr int kAbandon = 2;

// Takes "/Y" off the front, and tells whether it was there.
bool TakeYes(std::vector<std::string>& arguments) {
  if (arguments.empty() || !base::EqualIgnoringCase(arguments[0], "/Y")) return false;
  arguments.erase(arguments.begin());
  return true;
}

// Not a drive, a root, a mask, "." or "..": those are what a lost or cut name leaves behind.
bool NamesOneItem(std::string_view path) {
  const std::string_view name = base::FileNameOf(base::TrimRight(path, "\\/"));
  return !base::HasWildcards(path) && !base::Trim(name, ".").empty();
}

bool Move(std::vector<std::string> arguments, platform::Files& files, Dialogue& dialogue) {
  TakeYes(arguments);
  if (arguments.size() != 2 || !NamesOneItem(arguments[0]) || !NamesOneItem(arguments[1])) {
    dialogue.Tell("Укажи+те ста+рое и но+вое и+мя катало+га."_cp);
    return false;
  }
  const std::string target = FullPathAsSpelt(files, arguments[1]);
  if (files.Find(target)) {
    dialogue.Tell("Тако+е и+мя уже+ есть: "_cp + base::FileNameOf(target));
    return false;
  }
  const Result<Item> source = ItemAt(files, arguments[0]);
  if (source && !Vacate(files, dialogue, *source)) return false;
  const DosError error = source ? files.Rename(source->path, target) : source.Error();
  if (Failed(error))
    dialogue.TellFailure("переименова+ть"_cp, base::FileNameOf(arguments[0]), error);
  return !Failed(error);
}

bool Deltree(std::vector<std::string> arguments, platform::Files& files, Dialogue& dialogue) {
  if (!TakeYes(arguments) || arguments.size() != 1 || !NamesOneItem(arguments[0])) {
    dialogue.Tell("Ничего+ не удалено+. Укажи+те ключ /Y и и+мя одного+ подкатало+га."_cp);
    return false;
  }
  const Result<Item> item = ItemAt(files, arguments[0]);
  if (!item) dialogue.TellFailure("удали+ть"_cp, arguments[0], item.Error());
  return item && RemoveItem(files, dialogue, *item);
}

}  // namespace

int MoveMain(const platform::Services& services) {
  Dialogue dialogue(services);
  return Move(services.process.Arguments(), services.files, dialogue) ? kDone : kAbandon;
}

int DeltreeMain(const platform::Services& services) {
  Dialogue dialogue(services);
  return Deltree(services.process.Arguments(), services.files, dialogue) ? kDone : kAbandon;
}

}  // namespace installation
