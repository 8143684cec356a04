// The four ways in which the viewer meets its user.
#pragma once

#include <algorithm>
#include <vector>

#include "viewer/sound/sounds.h"
#include "viewer/sound/voice.h"
#include "viewer/stored/file_access.h"
#include "viewer/ui/display.h"
#include "viewer/ui/input.h"

namespace viewer {

struct Ui {
  void SayOkay() const { voice.Say("оке+й."_cp); }
  void SayCancelled() const { voice.Say("отме+на."_cp); }
  void SignalEdge() const { sounds.Play(Signal::kEdge); }
  // Of a file that the user asked for, which is there but cannot be read.
  void SayNoAccess() const {
    SignalEdge();
    voice.Say(kNoAccessWords);
  }

  Display& display;
  Input& input;
  Voice& voice;
  Sounds& sounds;
};

// The keys that end the run of a widget besides Enter and Esc, which always do.
using EndingKeys = std::vector<Key>;

inline bool IsEnterOrEsc(Key key) { return key == Key::kEnter || key == Key::kEsc; }

inline bool Ends(const EndingKeys& keys, Key key) {
  return IsEnterOrEsc(key) || std::ranges::count(keys, key) > 0;
}

}  // namespace viewer
