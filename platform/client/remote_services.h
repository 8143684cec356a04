// The interfaces whose calls go to the host. platform/host/call_server.cpp answers them.
#pragma once

#include "platform/client/host_link.h"
#include "platform/machine/shared/shared_devices.h"

namespace platform {

// Both calls block in Ask until the host answers, and throw MachineClosing when it is closing or
// gone.
class RemoteWaits final : public Waits {
 public:
  explicit RemoteWaits(HostLink& host) : host_(host) {}

  bool WaitForInput(std::optional<Instant> deadline) override {
    return host_.Ask(Call::kWaitForInput, deadline)->Take<bool>();
  }
  void Sleep(Duration duration) override { host_.Ask(Call::kSleep, duration); }

 private:
  HostLink& host_;
};

// Speaking and pausing block until the host answers; settings are only sent. The version is fixed
// at construction, and 0 stands for no driver.
class RemoteSpeech final : public SpeechDriver {
 public:
  RemoteSpeech(HostLink& host, int version) : host_(host), version_(version) {}

  bool Loaded() const override { return version_ != 0; }
  int Version() const override { return version_; }
  SpeechEnd Speak(std::string_view text) override { return Ended(*host_.Ask(Call::kSpeak, text)); }
  SpeechEnd Pause(Duration duration) override { return Ended(*host_.Ask(Call::kPause, duration)); }
  void SelectVoice(int voice) override { host_.Tell(Call::kSelectVoice, voice); }
  void SetTempo(int tempo) override { host_.Tell(Call::kSetTempo, tempo); }
  void SetDevice(int device) override { host_.Tell(Call::kSetDevice, device); }
  int Device() const override { return host_.Ask(Call::kDevice)->Take<int>(); }
  void SetStopKeys(const std::vector<std::uint8_t>& scans) override {
    // The scan codes travel as a string, one char for each.
    host_.Tell(Call::kSetStopKeys, std::string(scans.begin(), scans.end()));
  }
  std::optional<KeyPress> StopKey() const override { return stop_key_; }

 private:
  SpeechEnd Ended(MessageReader& answer) {
    // Speak and Pause both replace the remembered key, also with nothing, so StopKey can tell of
    // the latest of them without asking the host.
    stop_key_ = answer.Take<std::optional<KeyPress>>();
    return stop_key_ ? SpeechEnd::kStopKey : SpeechEnd::kOver;
  }

  HostLink& host_;
  int version_;
  std::optional<KeyPress> stop_key_;
};

// Tones that have a length are waited for; clicks, tones beside the program, the beeper and FM
// writes are sent without awaiting an answer.
class RemoteSound final : public Sound {
 public:
  RemoteSound(HostLink& host, const Clock& clock) : host_(host), clock_(clock) {}

  void Play(const Tone& tone) override {
    if (tone.duration > Duration::zero()) {
      host_.Ask(Call::kPlay, tone);
    } else if (const Instant now = clock_.Now(); now >= next_click_) {
      // The spacing counts from the last click sent, not the last one asked for: after one at 100,
      // those before 120 are dropped and one at 120 goes out.
      next_click_ = now + kClickSpacing;
      host_.Tell(Call::kClick, tone);
    }
  }
  void PlayBeside(const Tone& tone) override { host_.Tell(Call::kPlayBeside, tone); }
  void BeeperOn(int hertz) override { host_.Tell(Call::kBeeperOn, hertz); }
  void BeeperOff() override { host_.Tell(Call::kBeeperOff); }
  void WriteFm(std::uint8_t fm_register, std::uint8_t value) override {
    host_.Tell(Call::kWriteFm, fm_register, value);
  }
  std::uint8_t FmStatus() override { return host_.Ask(Call::kFmStatus)->Take<std::uint8_t>(); }

 private:
  // A program may click for each of a million lines; the ear tells only so many apart.
  static constexpr Duration kClickSpacing{20};

  HostLink& host_;
  const Clock& clock_;
  Instant next_click_{0};
};

// Serves as its own standard input: the private ByteSource base lets Input return *this. The
// command tail and free memory are values from the start and do not change while the program runs.
class RemoteProcess final : public Process, private base::ByteSource {
 public:
  RemoteProcess(HostLink& host, std::string command_tail, std::int32_t free_memory)
      : host_(host), command_tail_(std::move(command_tail)), free_memory_(free_memory) {}

  std::string CommandTail() const override { return command_tail_; }
  std::optional<std::string> Environment(std::string_view name) const override {
    return host_.Ask(Call::kEnvironment, name)->Take<std::optional<std::string>>();
  }
  std::int32_t FreeMemory() const override { return free_memory_; }
  // Asks rather than tells, so the program goes on only after the host has answered.
  void Print(std::string_view text) override { host_.Ask(Call::kPrint, text); }
  base::ByteSource& Input() override { return *this; }
  std::optional<int> Run(std::string_view path, std::string_view command_tail) override {
    return host_.Ask(Call::kRun, path, command_tail)->Take<std::optional<int>>();
  }

 private:
  Result<std::size_t> Read(std::span<char> buffer) override {
    const auto answer = host_.Ask(Call::kReadInput, buffer.size());
    // The error comes first in the answer, and the text is taken only when there is none. The copy
    // is bounded by the buffer and yields the number of chars written, 0 for an empty text.
    if (const auto error = answer->Take<DosError>(); Failed(error)) return error;
    return answer->Take<std::string>().copy(buffer.data(), buffer.size());
  }

  HostLink& host_;
  std::string command_tail_;
  std::int32_t free_memory_;
};

}  // namespace platform
