/*
 * Runs AbcTabMain as a plain command and returns its exit code.
 */
#include "platform/api/run_program.h"
#include "texttools/abctab/abctab.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, texttools::AbcTabMain, platform::Manner::kPlainCommand);
}
