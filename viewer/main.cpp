/*
 * Passes the command line and viewer::Main to platform::RunProgram, whose result becomes the exit
 * code.
 */
#include "platform/api/run_program.h"
#include "viewer/app/viewer.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, viewer::Main); }
