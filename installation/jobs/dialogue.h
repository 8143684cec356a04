// How the programs that work on files talk to the user. They run between two starts of the file
// manager, which paints over the screen at once, so whatever matters is spoken. Keys pressed astray
// during a long job are dropped first, or they would cut it short.
#pragma once

#include <string_view>

#include "platform/api/file_copy.h"
#include "platform/api/services.h"
#include "speech/engine.h"

namespace installation {

using platform::DosError;
using platform::Failed;
using platform::Result;

// Thrown when the user gives the whole job up, or it cannot go on.
struct Abandoned {};

class Dialogue {
 public:
  explicit Dialogue(const platform::Services& services);

  // Shows the text, less its stress marks, and speaks it.
  void Tell(std::string_view text);
  // "Не удалось скопировать A.TXT. Нет доступа."
  void TellFailure(std::string_view verb, std::string_view name, DosError error);

  // These throw Abandoned for Alt+X, and when the question cannot be asked.
  bool MayReplace(std::string_view directory, std::string_view name);
  bool MayReplaceInArchive(std::string_view name);
  bool WantsRetry();

  // A job that lasts ticks now and then, so that it is not taken for a dead machine.
  platform::BetweenBlocks Pulse();

 private:
  bool Ask(std::string_view question);

  speech::Engine engine_;
  platform::Keyboard& keyboard_;
  platform::Process& process_;
  platform::Files& files_;
  platform::Clock& clock_;
  platform::Instant last_heard_;
};

}  // namespace installation
