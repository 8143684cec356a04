// A tool of the build: turns a UTF-8 text file into code page lines that end in CR LF.
#include <fstream>
#include <iostream>
#include <string>

#include "base/code_page.h"
#include "base/text_lines.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: encode_text SOURCE TARGET\n";
    return 2;
  }
  std::ifstream source(argv[1]);
  std::string encoded;
  int number = 1;
  for (std::string line; std::getline(source, line); ++number) {
    const auto text = base::FromUtf8Exactly(line);
    if (!text) {
      std::cerr << argv[1] << ':' << number << ": a character that the code page lacks\n";
      return 1;
    }
    encoded.append(*text).append(base::kLineEnd);
  }
  return source.eof() && (std::ofstream(argv[2], std::ios::binary) << encoded).flush() ? 0 : 1;
}
