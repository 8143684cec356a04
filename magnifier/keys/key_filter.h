// Sees every key before the application does. It catches the hot keys and, while a command runs,
// takes all keys for that command.
#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "magnifier/settings.h"
#include "platform/api/residence.h"

namespace magnifier {

class KeyFilter {
 public:
  // The time in which a command runs. Keys that it leaves unread go with it.
  class [[nodiscard]] Capture {
   public:
    explicit Capture(KeyFilter& filter) : filter_(filter) { filter_.capturing_ = true; }
    ~Capture() {
      filter_.capturing_ = false;
      filter_.ClearKeyQueue();
    }

   private:
    KeyFilter& filter_;
  };

  explicit KeyFilter(const Settings& settings) : settings_(settings) {}

  bool Swallows(const platform::RawKey& key);

  // Of the hot keys pressed since the last call, the first.
  std::optional<Command> TakeCommand() { return std::exchange(command_, std::nullopt); }

  bool KeyWaiting() const { return !queue_.empty(); }
  Scan TakeKey();
  void ClearKeyQueue() { queue_.clear(); }

 private:
  bool CatchHotKey(Combination pressed, bool typing_code);

  const Settings& settings_;
  int own_modifiers_ = 0;
  bool capturing_ = false;
  std::optional<Command> command_;
  std::deque<Scan> queue_;
};

}  // namespace magnifier
