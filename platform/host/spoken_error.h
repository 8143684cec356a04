// A user who starts talkdesk from a desktop sees no terminal, so why it could not start is also
// said aloud.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// Whether these command-line arguments ask for a voice: not for a script, a plain command or a
// machine without speech.
bool WantsVoice(std::span<const std::string> arguments);

// What the user is told, in the code page: the reason, given in UTF-8 with stress marks, after a
// word on what has happened.
std::string WhyNotStarted(std::string_view reason);

// Says it, and returns when it has been heard. Nothing is said when there is no sound device or no
// voice.
void SayWhyNotStarted(std::string_view reason);

}  // namespace platform
