/*
 * Turns the command line into the question to ask. The words are joined into one capitalised line,
 * the first mode option is taken out of it, and only "/M2" leads to a look at the disk.
 */
#include "batchtools/dulmar/question.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"

namespace dulmar {
namespace {

constexpr std::size_t kMaxLineLength = 160;
constexpr std::string_view kModeOption = "/M";
constexpr std::string_view kReplaceOption = "/M2";

// Capitals make "/m2" work like "/M2". The line is cut before options are sought, so one beyond
// the limit is not seen.
std::string JoinedLine(const std::vector<std::string>& words) {
  std::string line = " ";
  for (const std::string& word : words) line += word + ' ';
  return base::UpperText(line.substr(0, kMaxLineLength));
}

// Takes out the first "/M" with the character behind it, and gives the three.
std::string TakeModeOption(std::string& line) {
  const auto found = line.find(kModeOption);
  if (found == line.npos) return {};
  // The joined line has a blank behind each word, so a bare "/M" takes that blank as its third
  // character. The blanks around an option stay: " А /M7 Б " becomes " А  Б ".
  const std::string option = line.substr(found, kModeOption.size() + 1);
  line.erase(found, option.size());
  return option;
}

std::optional<std::string> ReplaceQuestion(std::string_view line, platform::Files& files) {
  // Skips the line's leading blank. An option placed first leaves a second blank, which makes the
  // first word empty, so nothing is asked.
  std::vector<std::string> words = base::Split(line.substr(1), ' ');
  words.resize(2);
  // Without a backslash npos + 1 is 0, and the whole word is the name.
  const std::string name = words[0].substr(words[0].rfind('\\') + 1);
  // "ROOT.TXT /M2" has an empty second word, which stands for the root directory.
  const std::string directory = words[1].empty() ? "\\" : words[1];
  if (name.empty() || !files.Open(base::JoinPath(directory, name), platform::OpenMode::kRead)) {
    return std::nullopt;
  }
  return "Заменить файл "_cp + name + '?';
}

}  // namespace

std::optional<std::string> QuestionOf(const std::vector<std::string>& words,
                                      platform::Files& files) {
  if (words.empty()) return std::nullopt;
  std::string line = JoinedLine(words);
  // The option is removed whatever it is; with any other than "/M2" the rest of the line is the
  // question.
  if (TakeModeOption(line) == kReplaceOption) return ReplaceQuestion(line, files);
  return line;
}

}  // namespace dulmar
