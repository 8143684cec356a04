// A small program that exercises the machine from a process of its own. It shows and says its
// question, and its answer is the exit code: Enter 1, Esc 0. "!" crashes it, and "#" the resident.
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "base/code_page.h"
#include "platform/api/run_program.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;

void KillResident() {
  const std::string host = std::to_string(getppid());
  std::ifstream children("/proc/" + host + "/task/" + host + "/children");
  for (pid_t child = 0; children >> child;) {
    if (child != getpid()) kill(child, SIGTERM);
  }
}

int Ask(const Services& machine) {
  const std::string question = machine.process.CommandTail();
  machine.process.PrintLine(question);
  machine.speech.Speak(question + ',');
  for (;;) {
    const Key key = machine.keyboard.WaitForKey().Meaning();
    if (key == Key::kEnter) return 1;
    if (key == Key::kEsc) return 0;
    if (key == CharacterKey('!')) std::raise(SIGKILL);
    if (key == CharacterKey('?')) {
      machine.screen.PutText({1, kScreenRows}, "Жду"_cp, kPlainAttribute);
      continue;
    }
    if (key == CharacterKey('#')) KillResident();
    machine.sound.Play({.hertz = 700, .duration = 100ms});
  }
}

int Main(const Services& machine) {
  try {
    return Ask(machine);
  } catch (const MachineClosing&) {
    return Failed(machine.files.Save("KEPT.TXT", "работа"_cp)) ? 4 : 3;
  }
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, Main); }
