/*
 * Runs the zv2 lessons; RunProgram's result becomes the exit code.
 */
#include "platform/api/run_program.h"
#include "tutor/programs/zv2/zv2.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, tutor::zv2::Main); }
