#include "platform/host/terminal/input_decoder.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/host/terminal/terminal_keys.h"

namespace platform {
namespace {

using Events = std::vector<InputEvent>;

// Each Decode function is given bytes that begin with its kind of sequence. It adds the events and
// returns the sequence's length, or kUnfinished.
constexpr std::size_t kUnfinished = 0;

constexpr char kEsc = '\x1B';
constexpr ShiftFlags kAlt{ShiftFlags::kAlt};

// ESC and the byte that tells the kind of sequence. By themselves they are that key with Alt.
constexpr std::size_t kIntroducerLength = 2;
// These introduce a text for a program's eyes, which runs to a terminator.
constexpr std::string_view kStringIntroducers = "]P_^";

// Short where the wait holds back a key; long where it can only save a sequence that a slow line
// has torn.
constexpr std::chrono::milliseconds kPatienceForKey{10};
constexpr std::chrono::milliseconds kPatienceForSequence{300};

void Add(Events& events, const std::optional<KeyPress>& press) {
  if (press) events.push_back(KeyTyped{*press});
}

std::size_t DecodeCharacter(std::string_view bytes, ShiftFlags flags, Events& events) {
  const auto is_trail = [](char byte) { return (byte & 0xC0) == 0x80; };
  const std::size_t length = std::countl_one(static_cast<unsigned char>(bytes.front()));
  if (bytes.size() < length && std::ranges::all_of(bytes.substr(1), is_trail)) return kUnfinished;
  std::string_view rest = bytes;
  Add(events, KeyOfCode(base::TakeUtf8(rest), flags));
  return bytes.size() - rest.size();
}

// Of a parameter with several parts, the first. Nothing unless they are all numbers or empty.
std::optional<std::vector<int>> ParseParameters(std::string_view text) {
  std::vector<int> parameters;
  for (const std::string& field : base::Split(text, ';')) {
    const std::string first = field.substr(0, field.find(':'));
    const std::optional<int> number = first.empty() ? 0 : base::ParseInt(first);
    if (!number || *number < 0) return std::nullopt;
    parameters.push_back(*number);
  }
  return parameters;
}

// ESC [ < button ; column ; row, then M, or m for a release.
void AddMouseReport(const std::vector<int>& parameters, char final_byte, Events& events) {
  constexpr int kButtonBits = 3, kMotionBit = 32, kWheelAndAbove = 64;
  constexpr MouseButtons kButtons[] = {kLeftButton, kMiddleButton, kRightButton, 0};
  if (parameters.size() != 3 || !base::Contains("Mm", final_byte)) return;
  const int what = parameters[0];
  if (what >= kWheelAndAbove) return;
  events.push_back(MouseMoved{{parameters[1], parameters[2]}});
  const MouseButtons button = kButtons[what & kButtonBits];
  if (button != 0 && !(what & kMotionBit)) {
    events.push_back(MouseButtonChange{button, final_byte == 'M'});
  }
}

void AddSequence(char introducer, std::string_view body, char final_byte, Events& events) {
  const bool mouse = body.starts_with('<');
  const auto parameters = ParseParameters(body.substr(mouse ? 1 : 0));
  if (!parameters) return;
  if (mouse) return AddMouseReport(*parameters, final_byte, events);
  Add(events, introducer == 'O' ? KeyOfSs3(parameters->back(), final_byte)
                                : KeyOfCsi(*parameters, final_byte));
}

// ESC [ or ESC O, parameters, and a final byte. A byte that cannot be part of it breaks it off.
std::size_t DecodeSequence(std::string_view bytes, Events& events) {
  std::size_t end = kIntroducerLength;
  while (end < bytes.size() && bytes[end] >= ' ' && bytes[end] < '@') ++end;
  if (end == bytes.size()) return kUnfinished;
  if (bytes[end] < '@' || bytes[end] > '~') return end;
  const std::string_view body = bytes.substr(kIntroducerLength, end - kIntroducerLength);
  AddSequence(bytes[1], body, bytes[end], events);
  return end + 1;
}

// The string ends with BEL or with ESC \, and any other ESC breaks it off.
std::size_t SkipString(std::string_view bytes) {
  const std::size_t end = bytes.find_first_of("\a\x1B", kIntroducerLength);
  if (end == bytes.npos) return kUnfinished;
  if (bytes[end] != kEsc) return end + 1;
  if (end + 1 == bytes.size()) return kUnfinished;
  return bytes[end + 1] == '\\' ? end + 2 : end;
}

std::size_t DecodeEscape(std::string_view bytes, Events& events) {
  constexpr std::size_t kConsoleFunctionLength = 4, kOldMouseReportLength = 6;
  if (bytes.size() < kIntroducerLength) return kUnfinished;
  if (bytes[1] == kEsc) return DecodeCharacter(bytes, {}, events);
  if (bytes.starts_with("\x1B[[")) {
    if (bytes.size() < kConsoleFunctionLength) return kUnfinished;
    Add(events, KeyOfConsoleFunction(bytes[kConsoleFunctionLength - 1]));
    return kConsoleFunctionLength;
  }
  if (bytes.starts_with("\x1B[M")) {
    return bytes.size() < kOldMouseReportLength ? kUnfinished : kOldMouseReportLength;
  }
  if (bytes[1] == '[' || bytes[1] == 'O') return DecodeSequence(bytes, events);
  if (base::Contains(kStringIntroducers, bytes[1])) return SkipString(bytes);
  const std::size_t length = DecodeCharacter(bytes.substr(1), kAlt, events);
  return length == kUnfinished ? kUnfinished : 1 + length;
}

bool CouldBeKey(std::string_view unfinished) {
  return unfinished.starts_with(kEsc) && unfinished.size() <= kIntroducerLength;
}

}  // namespace

Events InputDecoder::Feed(std::string_view bytes) {
  Events events;
  unfinished_ += bytes;
  std::string_view rest = unfinished_;
  while (!rest.empty()) {
    const std::size_t length =
        rest.front() == kEsc ? DecodeEscape(rest, events) : DecodeCharacter(rest, {}, events);
    if (length == kUnfinished) break;
    rest.remove_prefix(length);
  }
  unfinished_.erase(0, unfinished_.size() - rest.size());
  // The keys of one read came at once.
  bool key_before = false;
  for (InputEvent& event : events) {
    if (auto* typed = std::get_if<KeyTyped>(&event)) {
      typed->with_key_before = std::exchange(key_before, true);
    }
  }
  return events;
}

std::optional<std::chrono::milliseconds> InputDecoder::Patience() const {
  if (unfinished_.empty()) return std::nullopt;
  return CouldBeKey(unfinished_) ? kPatienceForKey : kPatienceForSequence;
}

Events InputDecoder::GiveUp() {
  Events events;
  if (CouldBeKey(unfinished_)) {
    const std::string_view last = std::string_view(unfinished_).substr(unfinished_.size() - 1);
    DecodeCharacter(last, unfinished_.size() == 1 ? ShiftFlags{} : kAlt, events);
  }
  unfinished_.clear();
  return events;
}

}  // namespace platform
