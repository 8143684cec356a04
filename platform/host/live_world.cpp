#include "platform/host/live_world.h"

#include <poll.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "base/nearest_character.h"

namespace platform {
namespace {

// A program writes cells without telling anyone. They are shown as soon as it waits or speaks, and
// this often while it computes.
constexpr Duration kLookPeriod{30};

// Bright white on red, as a sign of trouble.
constexpr Attribute kNoticeAttribute = 0x4F;

bool IsKey(const InputEvent& event) {
  const auto* change = std::get_if<KeyChange>(&event);
  return (change && change->down) || std::holds_alternative<KeyTyped>(event);
}

// How often the end looks whether the loudspeaker is done. The voice's end wakes it at once.
constexpr std::chrono::milliseconds kSoundCheckPeriod{10};

// A notice in rows of the screen's width, broken after a blank where it can be.
std::vector<std::string> NoticeRows(std::string_view notice) {
  std::vector<std::string> rows;
  while (!notice.empty()) {
    std::size_t length = std::min<std::size_t>(notice.size(), kScreenColumns);
    if (length < notice.size()) {
      const std::size_t blank = notice.substr(0, length).rfind(' ');
      if (blank != notice.npos && blank > 0) length = blank + 1;
    }
    rows.emplace_back(notice.substr(0, length));
    notice.remove_prefix(length);
  }
  return rows;
}

// From the last row upwards, unless they would cover the machine's message.
void PutNotices(Frame& frame, const std::vector<std::string>& notices, int message_row) {
  std::vector<std::string> rows;
  for (const std::string& notice : notices) {
    for (std::string& row : NoticeRows(base::FromUtf8Nearest(notice)))
      rows.push_back(std::move(row));
  }
  const int first_row = kScreenRows + 1 - static_cast<int>(rows.size());
  if (first_row < 1 || message_row >= first_row) return;
  for (int row = first_row; row <= kScreenRows; ++row) {
    const std::string& text = rows[row - first_row];
    for (int column = 1; column <= kScreenColumns; ++column) {
      const std::size_t index = column - 1;
      frame.At({column, row}) = {index < text.size() ? text[index] : ' ', kNoticeAttribute};
    }
  }
}

}  // namespace

LiveWorld::LiveWorld(const SharedState& state, FrontEnd& front_end, Loudspeaker& loudspeaker,
                     bool audible, std::vector<std::string> notices)
    : state_(state),
      front_end_(front_end),
      loudspeaker_(loudspeaker),
      audible_(audible),
      notices_(std::move(notices)) {}

void LiveWorld::Post(const InputEvent& event) {
  {
    const std::lock_guard lock(events_mutex_);
    events_.push_back(event);
  }
  wakeup_.Raise();
}

void LiveWorld::LetSoundEnd(std::chrono::milliseconds longest) {
  {
    // Keys typed ahead for a program that has gone cut nothing short; a signal that came since
    // the machine stopped does.
    const std::lock_guard lock(events_mutex_);
    std::erase_if(events_, [](const InputEvent& event) {
      return !std::holds_alternative<CloseRequest>(event);
    });
  }
  const auto until = std::chrono::steady_clock::now() + longest;
  while (!loudspeaker_.Quiet() && !HasKeyOrCloseRequest() &&
         std::chrono::steady_clock::now() < until) {
    Block(kSoundCheckPeriod);
  }
}

bool LiveWorld::AwaitReadable(int link) {
  return Block(HasEvents() ? Duration::zero() : kLookPeriod, link);
}

std::vector<InputEvent> LiveWorld::Pass(Activity activity, std::optional<Instant> deadline) {
  const Instant now = state_.time.Now();
  const bool blocks = (!deadline || *deadline > now) && !HasEvents();
  if (blocks || now - last_look_ >= kLookPeriod) ShowChanges();
  if (blocks) Block(deadline ? std::optional(*deadline - now) : std::nullopt);
  if (blocks) last_look_ = state_.time.Now();  // Nothing was drawn meanwhile.
  return TakeEvents(activity);
}

void LiveWorld::Say(const Utterance& utterance) {
  if (!utterance.sounded) return;
  speaking_ = true;
  loudspeaker_.Say(utterance.text, utterance.voice, utterance.tempo, [this] {
    speaking_ = false;
    wakeup_.Raise();
  });
}

void LiveWorld::Hush() {
  loudspeaker_.Hush();
  speaking_ = false;
}

bool LiveWorld::HasEvents() {
  const std::lock_guard lock(events_mutex_);
  return !events_.empty();
}

bool LiveWorld::HasKeyOrCloseRequest() {
  const std::lock_guard lock(events_mutex_);
  return std::ranges::any_of(events_, [](const InputEvent& event) {
    return IsKey(event) || std::holds_alternative<CloseRequest>(event);
  });
}

std::vector<InputEvent> LiveWorld::TakeEvents(Activity activity) {
  const std::lock_guard lock(events_mutex_);
  // A waiting program is shown each event by itself, so that it sees the tap of a modifier.
  const bool singly = activity == Activity::kWaitingForInput && !events_.empty();
  const auto end = singly ? events_.begin() + 1 : events_.end();
  std::vector<InputEvent> taken(events_.begin(), end);
  events_.erase(events_.begin(), end);
  if (!notices_.empty() && std::ranges::any_of(taken, IsKey)) {
    notices_.clear();
    shown_frame_.reset();
  }
  return taken;
}

bool LiveWorld::Block(std::optional<Duration> longest, int link) {
  constexpr Duration kLongestPoll(std::numeric_limits<int>::max());
  pollfd watched[] = {{.fd = wakeup_.Descriptor(), .events = POLLIN},
                      {.fd = link, .events = POLLIN}};
  poll(watched, std::size(watched),
       longest ? static_cast<int>(std::min(*longest, kLongestPoll).count()) : -1);
  if (watched[0].revents) wakeup_.Lower();
  return watched[1].revents != 0;
}

void LiveWorld::ShowChanges() {
  last_look_ = state_.time.Now();
  if (const SharedPicture& picture = state_.picture; picture.shown) {
    shown_frame_.reset();
    if (std::exchange(shown_edition_, picture.edition) != picture.edition)
      front_end_.ShowPicture(picture.pixels);
  } else {
    Frame frame = state_.VisibleFrame();
    if (!notices_.empty()) PutNotices(frame, notices_, state_.message_row);
    shown_edition_.reset();
    if (std::exchange(shown_frame_, frame) != frame) front_end_.Show(frame);
  }
}

}  // namespace platform
