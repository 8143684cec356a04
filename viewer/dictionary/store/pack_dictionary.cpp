// A tool of the build: turns the word list into RQ.ERD.
#include "base/build_tool.h"
#include "viewer/dictionary/store/word_list.h"

int main(int argc, char** argv) {
  return base::RunBuildTool(argc, argv, [](const std::vector<std::string>& lines) {
    return viewer::ComposeDictionaryArchive(viewer::ParseWordList(lines));
  });
}
