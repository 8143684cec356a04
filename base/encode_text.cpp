// A tool of the build: turns a UTF-8 text file into code page lines that end in CR LF.
#include "base/build_tool.h"
#include "base/text_lines.h"

int main(int argc, char** argv) { return base::RunBuildTool(argc, argv, base::JoinLines); }
