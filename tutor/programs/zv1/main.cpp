/*
 * Runs the zv1 lessons; RunProgram's result becomes the exit code.
 */
#include "platform/api/run_program.h"
#include "tutor/programs/zv1/zv1.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, tutor::zv1::Main); }
