// The spoken names of characters and keys.
#pragma once

#include <string_view>

#include "platform/api/key.h"
#include "speech/settings.h"

namespace speech {

// What has no name gets one that is heard as a pause.
class Names {
 public:
  // Both must outlive this.
  Names(const SpeechSettings& settings, const Profile& profile)
      : settings_(settings), profile_(profile) {}

  // The name that is said on its own.
  std::string_view Alone(platform::Key key) const;
  // The name inside a text, whose Ukrainian letters are in our layout already.
  std::string_view InText(char character) const;

 private:
  std::string_view Of(platform::Key key, bool in_text) const;

  const SpeechSettings& settings_;
  const Profile& profile_;
};

}  // namespace speech
