#include "batchtools/tirvel/tirvel.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"
#include "base/text_lines.h"
#include "speech/phrases.h"

namespace tirvel {
namespace {

// The user hears nothing until all is shown, and printing line by line takes much longer.
constexpr std::size_t kPrintBlock = 16 * 1024;

std::string FileToShow(const std::vector<std::string>& arguments) {
  return arguments.empty() ? std::string(platform::kProgramDir) + "List" : arguments.front();
}

// Gives the last line; nothing when the file cannot be read to its end.
std::optional<std::string> Show(base::ByteSource& file, platform::Process& console) {
  base::LineReader reader(file);
  std::string last;
  std::string block;
  // An empty file shows as one empty line.
  for (std::optional line = reader.Next().value_or(""); line; line = reader.Next()) {
    last = *line;
    block.append(last).append(base::kLineEnd);
    if (block.size() >= kPrintBlock) console.Print(std::exchange(block, {}));
  }
  console.Print(block);
  if (base::Failed(reader.Error())) return std::nullopt;
  return last;
}

}  // namespace

int Main(const platform::Services& services) {
  speech::Engine engine(services.speech, services.keyboard, services.sound, services.clock);
  services.screen.Clear();
  const platform::OpenFile file =
      services.files.Open(FileToShow(services.process.Arguments()), platform::OpenMode::kRead);
  std::optional<std::string> last_line = file ? Show(**file, services.process) : std::nullopt;
  // A zero byte would reach the voice as one; it is heard as a blank.
  if (last_line) std::ranges::replace(*last_line, '\0', ' ');
  // A command that does not exist leaves no output file.
  speech::SayPhrase(engine, last_line.value_or("Неве+рная кома+нда!"_cp));
  return 0;
}

}  // namespace tirvel
