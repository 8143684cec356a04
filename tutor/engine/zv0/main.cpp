/*
 * Hands the command line and Main to the platform and returns its result.
 */
#include "platform/api/run_program.h"
#include "tutor/engine/zv0/zv0.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, tutor::zv0::Main); }
