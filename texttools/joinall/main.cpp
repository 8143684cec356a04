/*
 * Runs JoinAllMain as a plain command and returns its exit code.
 */
#include "platform/api/run_program.h"
#include "texttools/joinall/joinall.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, texttools::JoinAllMain, platform::Manner::kPlainCommand);
}
