// The wire between the host and a program's process: a socket for calls, and the shared state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record_fields.h"
#include "platform/api/keyboard.h"
#include "platform/api/residence.h"
#include "platform/api/sound.h"

namespace platform {

// The host starts a program with this one argument and these two descriptors open.
inline constexpr std::string_view kLinkedArgument = "--linked-to-talkdesk";
inline constexpr int kLinkDescriptor = 3;
inline constexpr int kSharedStateDescriptor = 4;

// talkdesk's own status when it cannot start, or cannot start a program from a Linux shell. No
// program of the desk ends with it, so a batch of the user's cannot take it for an answer.
inline constexpr int kCannotStartStatus = 126;

// How long a program may go on computing after the machine was asked to close, or has gone.
inline constexpr std::chrono::seconds kClosingGrace{10};

// The first field of a program's message.
enum class Call {
  // The program goes on at once after these.
  kSelectVoice,
  kSetTempo,
  kSetDevice,
  kSetStopKeys,
  kClick,
  kPlayBeside,
  kBeeperOn,
  kBeeperOff,
  kWriteFm,
  kExit,
  kStayResident,
  kResidentAnswer,
  kLeave,
  // These are answered.
  kHello,
  kWaitForInput,
  kSleep,
  kSpeak,
  kPause,
  kDevice,
  kPlay,
  kFmStatus,
  kEnvironment,
  kPrint,
  kReadInput,
  kRun,
  kCanShowPictures,
  kOccupied,
  kSendToResident,
  kResidentWait,
};

constexpr bool IsAnswered(Call call) { return call >= Call::kHello; }

// The first field of the host's message: the two answers, and its three questions to a resident.
enum class Answer { kDone, kClosing, kTick, kFilterKey, kReceive };

template <typename T>
concept WireNumber = std::integral<T> || std::is_enum_v<T>;

class Message {
 public:
  template <typename... Fields>
  explicit Message(const Fields&... fields) {
    (Add(fields), ...);
  }

  void Add(WireNumber auto value) {
    fields_.Number<std::int64_t>(static_cast<std::int64_t>(value));
  }
  void Add(Duration duration) { Add(duration.count()); }
  void Add(std::string_view text);
  void Add(const Tone& tone);
  void Add(const KeyPress& press);
  void Add(const RawKey& key);
  template <typename T>
  void Add(const std::optional<T>& value) {
    Add(value.has_value());
    if (value) Add(*value);
  }

  const std::string& Bytes() const { return fields_.Record(); }

 private:
  base::RecordWriter fields_;
};

// Takes the fields of a message in the order in which they were added.
class MessageReader {
 public:
  explicit MessageReader(std::string bytes) : bytes_(std::move(bytes)), fields_(bytes_) {}
  MessageReader(const MessageReader&) = delete;
  MessageReader& operator=(const MessageReader&) = delete;

  template <typename T>
  T Take() {
    T value{};
    Read(value);
    return value;
  }

 private:
  template <WireNumber T>
  void Read(T& value) {
    value = static_cast<T>(fields_.Number<std::int64_t>());
  }
  void Read(Duration& duration) { duration = Duration(Take<Duration::rep>()); }
  void Read(std::string& text);
  void Read(Tone& tone);
  void Read(KeyPress& press);
  void Read(RawKey& key);
  template <typename T>
  void Read(std::optional<T>& value) {
    if (Take<bool>()) value = Take<T>();
  }

  std::string bytes_;
  base::RecordReader fields_;
};

// Both fail only when the other side has gone.
bool SendMessage(int socket, const Message& message);
std::optional<std::string> ReceiveMessage(int socket);

}  // namespace platform
