// What the widgets of dialogs and menus are built on: the user interface, with help on F1.
#pragma once

#include <optional>

#include "viewer/ui/help_viewer.h"
#include "viewer/ui/ui.h"

namespace viewer {

// How a widget is run. F1 shows the topic; the run then goes on, unless F1 is an ending key too.
struct RunKeys {
  HelpTopic help;
  EndingKeys ending;
};

struct WidgetKit : Ui {
  KeyEvent ReadKey(HelpTopic topic, const Awaited& awaited = {.clicks = Clicks::kAsKeys}) const {
    const KeyEvent event = input.ReadKey(awaited);
    if (event.key == Key::kF1) help.ShowHelpTopic(topic);
    return event;
  }

  HelpViewer& help;
  const bool& cyclic;  // Whether lists and groups wrap around at their ends.
};

// The index that the keys 1 to 9 pick among `count` items.
inline std::optional<int> IndexOfDigit(Key key, int count) {
  const int index = platform::CharacterOf(key) - '1';
  return index >= 0 && index < std::min(count, 9) ? std::optional(index) : std::nullopt;
}

}  // namespace viewer
