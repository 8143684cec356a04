// The entry of every executable:
//   int main(int argc, char** argv) { return platform::RunProgram(argc, argv, editor::Main); }
#pragma once

#include "platform/api/services.h"

namespace platform {

// How a program behaves when it is started straight from a Linux shell.
enum class Manner {
  kInteractive,   // It gets a machine with a window or the terminal, and a voice.
  kPlainCommand,  // No screen, no voice, no waiting; its output is UTF-8 on standard output.
};

int RunProgram(int argc, char** argv, ProgramMain main, Manner manner = Manner::kInteractive);

}  // namespace platform
