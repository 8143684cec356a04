/*
 * Turns each request from a program into a call on the machine's services and packs the result
 * into a message. Serve takes the call's code off the request and leaves the rest to CarryOut,
 * which reads the arguments in the order they lie in the request. A program's end is only noted
 * here, as an exit code and a resident flag, and ChildPrograms::Run acts on both between requests.
 */
#include "platform/host/call_server.h"

#include <algorithm>

namespace platform {

std::optional<Message> CallServer::Serve(std::string request) {
  MessageReader in(std::move(request));
  const auto call = in.Take<Call>();
  Message out(Answer::kDone);
  try {
    CarryOut(call, in, out);
  } catch (const MachineClosing&) {
    // Replaces the whole message, so results added before the exception are dropped. For a call
    // that gets no answer, the exception ends here unreported.
    out = Message(Answer::kClosing);
  }
  return IsAnswered(call) ? std::optional(out) : std::nullopt;
}

void CallServer::CarryOut(Call call, MessageReader& in, Message& out) {
  SpeechDriver& speech = services_.speech;
  Sound& sound = services_.sound;
  Process& process = services_.process;
  Residence& residence = services_.residence;
  switch (call) {
    case Call::kHello: return Greet(out);
    // A program that stays resident sends an exit code too. Setting that code is what ends the
    // loop in ChildPrograms::Run.
    case Call::kStayResident: stays_resident_ = true; [[fallthrough]];
    case Call::kExit: exit_code_ = in.Take<int>(); return;
    case Call::kWaitForInput: return out.Add(WaitForInput(in.Take<std::optional<Instant>>()));
    case Call::kSleep: return services_.clock.Sleep(in.Take<Duration>());

    case Call::kSpeak: speech.Speak(in.Take<std::string>()); return out.Add(speech.StopKey());
    case Call::kPause: speech.Pause(in.Take<Duration>()); return out.Add(speech.StopKey());
    case Call::kSelectVoice: return speech.SelectVoice(in.Take<int>());
    case Call::kSetTempo: return speech.SetTempo(in.Take<int>());
    case Call::kSetDevice: return speech.SetDevice(in.Take<int>());
    case Call::kDevice: return out.Add(speech.Device());
    case Call::kSetStopKeys: {
      const auto scans = in.Take<std::string>();
      return speech.SetStopKeys({scans.begin(), scans.end()});
    }

    case Call::kClick:
    case Call::kPlay: return sound.Play(in.Take<Tone>());
    case Call::kPlayBeside: return sound.PlayBeside(in.Take<Tone>());
    case Call::kBeeperOn: return sound.BeeperOn(in.Take<int>());
    case Call::kBeeperOff: return sound.BeeperOff();
    case Call::kFmStatus: return out.Add(sound.FmStatus());
    case Call::kWriteFm: {
      // Taken in a statement of its own, because C++ leaves the order of evaluating arguments
      // open: two Takes in one argument list could swap register and value. kRun does the same
      // with its path.
      const auto fm_register = in.Take<std::uint8_t>();
      return sound.WriteFm(fm_register, in.Take<std::uint8_t>());
    }

    case Call::kEnvironment: return out.Add(process.Environment(in.Take<std::string>()));
    case Call::kPrint: return process.Print(in.Take<std::string>());
    case Call::kReadInput: return ReadInput(in.Take<std::size_t>(), out);
    case Call::kRun: {
      const auto path = in.Take<std::string>();
      return out.Add(process.Run(path, in.Take<std::string>()));
    }

    case Call::kCanShowPictures: return out.Add(residence.CanShowPictures());
    case Call::kOccupied: return out.Add(residence.Occupied());
    case Call::kSendToResident: return out.Add(residence.Send(in.Take<std::string>()));
    case Call::kResidentAnswer:
    case Call::kResidentWait:
    case Call::kLeave: return;  // Only a resident makes these, and RemoteResident serves it.
  }
}

// A program that is killed while it waits must not leave the user in silence until the next key.
bool CallServer::WaitForInput(std::optional<Instant> deadline) {
  constexpr Duration kLookPeriod{250};
  for (;;) {
    const Instant next_look = services_.clock.Now() + kLookPeriod;
    // With a deadline 600 ahead, the program is looked at after 250 and 500, and the third round
    // waits for the deadline itself. Without a deadline, the rounds go on until there is input or
    // the program hangs up.
    if (deadline && *deadline <= next_look) return services_.keyboard.WaitForInput(deadline);
    if (services_.keyboard.WaitForInput(next_look)) return true;
    if (program_.HasHungUp()) return false;
  }
}

void CallServer::Greet(Message& out) {
  out.Add(services_.speech.Version());
  out.Add(services_.process.CommandTail());
  out.Add(services_.process.FreeMemory());
  out.Add(services_.files.Drives());
  for (const auto& [drive, root] : drives_) out.Add(root.string());
}

void CallServer::ReadInput(std::size_t size, Message& out) {
  constexpr std::size_t kLargestBlock = 64 * 1024;
  // A request for 100000 bytes gets a buffer of 65536, so one call may bring less than was asked
  // for.
  std::string bytes(std::min(size, kLargestBlock), '\0');
  const Result<std::size_t> count = services_.process.Input().Read(bytes);
  // The error goes out first in either case; the bytes follow only on success, cut to the count
  // that was read.
  out.Add(count.Error());
  if (count) out.Add(std::string_view(bytes).substr(0, *count));
}

}  // namespace platform
