/*
 * Runs JoinEqMain as a plain command and returns its exit code.
 */
#include "platform/api/run_program.h"
#include "texttools/joineq/joineq.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, texttools::JoinEqMain, platform::Manner::kPlainCommand);
}
