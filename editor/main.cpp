/*
 * Hands the command line and the editor's main function to the platform layer.
 */
#include "editor/app/program.h"
#include "platform/api/run_program.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, editor::Main); }
