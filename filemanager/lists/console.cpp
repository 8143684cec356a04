/*
 * Builds the voice, then the keys that use it, then the window stack, whose callback speaks titles
 * that are not empty and holds a pointer to this owner.
 */
#include "filemanager/lists/console.h"

namespace filemanager {

ConsoleOwner::ConsoleOwner(const platform::Services& machine)
    : screen_(machine.screen),
      voice_(machine.speech, machine.keyboard, machine.sound, machine.clock),
      keys_(machine, voice_),
      windows_(machine.screen, machine.keyboard, [this](std::string_view title) {
        if (!title.empty()) voice_.SayMessage(title);
      }) {
  voice_.Settings().SpeechDevice = speech::kBeeper;
  voice_.Settings().WordPauseChars = speech::DefaultPauseChars;
}

}  // namespace filemanager
