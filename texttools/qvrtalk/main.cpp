/*
 * Hands TalkingReplacementMain to the platform's runner and returns its result as the exit code.
 */
#include "platform/api/run_program.h"
#include "texttools/qvrtalk/qvrtalk.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, texttools::TalkingReplacementMain);
}
