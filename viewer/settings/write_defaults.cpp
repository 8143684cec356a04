// A tool of the build: writes the RQ.CFG or the RQ.INI that is shipped. The defaults name no
// directories, so those two keys are left to the viewer, which finds them at its start.
#include <fstream>
#include <iostream>
#include <string_view>

#include "viewer/settings/cfg_file.h"
#include "viewer/settings/ini_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: viewer_write_defaults PATH.CFG | PATH.INI\n";
    return 2;
  }
  const bool ini = std::string_view(argv[1]).ends_with(".INI");
  std::ofstream file(argv[1], std::ios::binary);
  file << (ini ? viewer::FormatIni({}) : viewer::FormatCfg({}));
  return file.flush() ? 0 : 1;
}
