/*
 * Turns values into the bytes of a message and back, and carries messages over a socket. A message
 * travels as a fixed-size length followed by its fields, so the receiver reads the length first
 * and then exactly that many bytes. Fields have no tags: a Read must take them in the order and
 * number in which the matching Add wrote them.
 */
#include "platform/machine/shared/link.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

using Length = std::uint32_t;

std::optional<std::string> ReceiveExactly(int socket, std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t done = 0; done < count;) {
    const ssize_t received = recv(socket, bytes.data() + done, count - done, 0);
    // Zero bytes mean that the other side has closed; an interrupted call counts as no progress
    // and is tried again.
    if (received == 0 || (received < 0 && errno != EINTR)) return std::nullopt;
    done += std::max<ssize_t>(received, 0);
  }
  return bytes;
}

}  // namespace

void Message::Add(std::string_view text) {
  Add(text.size());
  fields_.Bytes(text);
}

void Message::Add(const Tone& tone) {
  Add(tone.hertz);
  Add(tone.duration);
  Add(tone.level);
}

void Message::Add(const KeyPress& press) {
  Add(press.character);
  Add(press.scan);
  Add(press.flags.bits);
}

void Message::Add(const RawKey& key) {
  Add(key.scan);
  Add(key.make);
  Add(key.modifiers);
  Add(key.typing_code);
}

void MessageReader::Read(std::string& text) {
  const auto size = Take<std::size_t>();
  // A length greater than what is left is cut to what is left.
  text = fields_.Bytes(std::min(size, fields_.Remaining()));
}

// A braced list is evaluated from left to right, so the fields are taken in the order of Add.
void MessageReader::Read(Tone& tone) { tone = {Take<int>(), Take<Duration>(), Take<int>()}; }

void MessageReader::Read(KeyPress& press) {
  press = {Take<char>(), Take<std::uint8_t>(), {Take<std::uint8_t>()}};
}

void MessageReader::Read(RawKey& key) {
  key = {Take<std::uint8_t>(), Take<bool>(), Take<std::uint8_t>(), Take<bool>()};
}

bool SendMessage(int socket, const Message& message) {
  base::RecordWriter packet;
  packet.Number<Length>(static_cast<Length>(message.Bytes().size()));
  packet.Bytes(message.Bytes());
  for (std::string_view rest = packet.Record(); !rest.empty();) {
    // Without MSG_NOSIGNAL a closed peer would raise SIGPIPE, which ends the process by default,
    // instead of returning an error.
    const ssize_t sent = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) return false;
    rest.remove_prefix(std::max<ssize_t>(sent, 0));
  }
  return true;
}

std::optional<std::string> ReceiveMessage(int socket) {
  const std::optional<std::string> header = ReceiveExactly(socket, sizeof(Length));
  if (!header) return std::nullopt;
  return ReceiveExactly(socket, base::RecordReader(*header).Number<Length>());
}

}  // namespace platform
