// Everything that the viewer says goes through here, to be cleaned and to obey the talk switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/scoped_value.h"
#include "platform/api/services.h"
#include "speech/engine.h"
#include "viewer/settings/viewer_settings.h"
#include "viewer/sound/sounds.h"

namespace viewer {

class Voice {
 public:
  Voice(const platform::Services& machine, Sounds& sounds, const ViewerSettings& settings);

  // Takes the talk switch, the voice, the tempo and the languages from the settings.
  void ApplySettings();
  void ApplyLanguages();
  void SetTempo(int tempo);
  void SetTalk(bool on) { talk_on_ = on; }
  // While the result lives, punctuation is named instead of being heard as pauses.
  base::ScopedValue<speech::CharSet> SpeakAllSymbols(bool on = true);

  // A message of the program's own.
  void Say(std::string_view text);
  // A piece of a document, in the document's languages.
  void SayDocText(std::string_view text);
  void SayChar(char character);
  // A silence that a key cuts short.
  void Pause(platform::Duration duration);

  // The templates are those of speech/numbers.h.
  void SayCount(std::int64_t count, std::string_view count_template);
  void SayOrdinal(std::int64_t number, std::string_view ordinal_template);
  void SaySize(std::int64_t bytes);
  void SayToday(const platform::DateTime& today);

 private:
  void Send(std::string_view text, void (speech::Engine::*say)(std::string_view));
  std::optional<std::string> UsersNameOf(char character);

  speech::Engine engine_;
  platform::SpeechDriver& driver_;
  platform::Clock& clock_;
  platform::Files& files_;
  Sounds& sounds_;
  const ViewerSettings& settings_;
  bool talk_on_ = true;
};

}  // namespace viewer
