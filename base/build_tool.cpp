/*
 * Runs a command-line conversion: the source is read and turned into the code page line by line,
 * the composer makes the target's bytes, and these are written in one go. Failures on the source
 * side travel as std::runtime_error to one handler, which prints them after the source's path.
 */
#include "base/build_tool.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "base/code_page.h"

namespace base {
namespace {

std::vector<std::string> ReadSource(const char* path) {
  std::ifstream source(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(source, line);) {
    const std::optional<std::string> text = FromUtf8Exactly(line);
    if (!text) throw std::runtime_error("a character that the code page lacks: " + line);
    lines.push_back(*text);
  }
  // Also catches a source that did not open: its first getline fails without reaching the end. An
  // empty file does reach it and gives no lines.
  if (!source.eof()) throw std::runtime_error("cannot be read");
  return lines;
}

}  // namespace

int RunBuildTool(int argc, char** argv, const Composer& compose) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " SOURCE TARGET\n";
    return 2;
  }
  try {
    const std::string bytes = compose(ReadSource(argv[1]));
    // The target is opened only after compose has returned, so a rejected source leaves an old
    // target as it was. The flush makes a late write error count in the result.
    return (std::ofstream(argv[2], std::ios::binary) << bytes).flush() ? 0 : 1;
  } catch (const std::runtime_error& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace base
