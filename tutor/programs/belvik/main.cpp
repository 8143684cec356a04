/*
 * Passes the command line and belvik::Main to RunProgram and returns its result.
 */
#include "platform/api/run_program.h"
#include "tutor/programs/belvik/belvik.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, tutor::belvik::Main); }
