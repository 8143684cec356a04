// The machine: all that outlives a program. The host and the tests put it together with a world,
// the files and a way to run programs.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/machine/console.h"
#include "platform/machine/interpreter/interpreter.h"
#include "platform/machine/sound_controller.h"
#include "platform/machine/speech_controller.h"
#include "platform/machine/timeline.h"

namespace platform {

inline constexpr int kCrashedErrorLevel = 255;
// Added to the number of the signal that closed the machine, as a shell does.
inline constexpr int kSignalledStatus = 128;

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;

  virtual bool Has(std::string_view program) const = 0;
  // The exit code; nothing when the program crashed.
  virtual std::optional<int> Run(std::string_view program, const Services& services) = 0;
};

struct MachineOptions {
  bool speech = true;
  std::function<std::int32_t()> free_memory;
  // In place of the keyboard and the screen, for a plain command.
  std::optional<StandardStreams> streams;
};

class Machine final : private InterpreterHost {
 public:
  Machine(SharedState& state, World& world, Files& files, ProgramRunner& runner,
          Transcript& transcript, MachineOptions options);

  // Does `work` with the interpreter, and gives the machine's exit status: the status of the last
  // line (Interpreter::Status), kSignalledStatus plus the signal when it was asked to close, or
  // kSwitchedOffStatus.
  int Operate(const std::function<void(Interpreter&)>& work);

  // The machine as a program without a command tail sees it.
  const Services& OwnServices() const { return own_services_; }
  Timeline& Time() { return timeline_; }
  // A resident's process has died. Says so without waiting: the program in front goes on.
  void ReportLostResident(std::string_view program);

 private:
  class ProgramProcess final : public Process {
   public:
    ProgramProcess(Machine& machine, std::string_view command_tail)
        : machine_(machine), command_tail_(command_tail) {}

    std::string CommandTail() const override { return command_tail_; }
    std::optional<std::string> Environment(std::string_view name) const override;
    std::int32_t FreeMemory() const override { return machine_.free_memory_(); }
    void Print(std::string_view text) override;
    base::ByteSource& Input() override { return *machine_.streams_.input; }
    std::optional<int> Run(std::string_view path, std::string_view command_tail) override;

   private:
    Machine& machine_;
    std::string command_tail_;
  };

  std::optional<int> Launch(std::string_view program, std::string_view command_tail) override;
  void ClearScreen() override { devices_.screen.Clear(); }
  void Alert(std::string_view message) override;
  void Breathe() override;

  // Says it at once, whatever was typed ahead.
  void Speak(std::string_view message);
  void AnnounceLayout(Layout layout);
  void ReportCrash(std::string_view program);
  // Keeps a message that was not heard on the screen until it can have been read.
  void LetItBeRead();

  SharedState& state_;
  Files& files_;
  ProgramRunner& runner_;
  Transcript& transcript_;
  std::function<std::int32_t()> free_memory_;
  ResidentSlot resident_;
  InputDevices input_;
  Timeline timeline_;
  SharedDevices devices_;
  SpeechController speech_;
  SoundController sound_;
  Console console_;
  const StandardStreams unredirected_;
  StandardStreams streams_;
  Interpreter interpreter_;
  ProgramProcess own_process_;
  Services own_services_;
};

}  // namespace platform
