/*
 * Runs the menu program; RunProgram's result becomes the exit code.
 */
#include "platform/api/run_program.h"
#include "tutor/programs/zvmenu/zvmenu.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, tutor::zvmenu::Main); }
