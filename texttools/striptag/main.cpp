/*
 * Hands StripTagMain to the platform's runner as a plain command and returns its result.
 */
#include "platform/api/run_program.h"
#include "texttools/striptag/striptag.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, texttools::StripTagMain, platform::Manner::kPlainCommand);
}
