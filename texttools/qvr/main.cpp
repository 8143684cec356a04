/*
 * Runs ReplacementMain as a plain command and returns its exit code.
 */
#include "platform/api/run_program.h"
#include "texttools/qvr/qvr.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, texttools::ReplacementMain,
                              platform::Manner::kPlainCommand);
}
