// The real loudspeaker: espeak-ng's voice and the tones, played through SDL.
#pragma once

#include <memory>
#include <string>

#include "platform/host/loudspeaker.h"

namespace platform {

struct OpenedLoudspeaker {
  // Never null. Without a sound device it is silent, but speech still takes its natural time.
  // The `on_heard` of Say must be brief, and must not wait for a thread that calls the loudspeaker.
  std::unique_ptr<Loudspeaker> loudspeaker;
  // Empty, or a line for the user (without its line end) on why nothing will be heard.
  std::string complaint;
};

// Call it from the main thread, once.
OpenedLoudspeaker OpenLoudspeaker();

}  // namespace platform
