/*
 * Runs PairTabMain as a plain command and returns its exit code.
 */
#include "platform/api/run_program.h"
#include "texttools/pairtab/pairtab.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, texttools::PairTabMain, platform::Manner::kPlainCommand);
}
