// Results in words: with figures for the screen, and in agreeing forms for the voice.
#pragma once

#include <string>
#include <string_view>

#include "tutor/engine/pupils/pupil_record.h"
#include "tutor/engine/text/profile.h"

namespace tutor {

struct Announcement {
  std::string shown;
  std::string spoken;
};

// Of a word dictation, a lesson of the small tutor, or any earlier result.
Announcement DictationAnnouncement(Score score, Profile profile);

// The first sentence of KeyDictationAnnouncement.
Announcement KeyTimeAnnouncement(int seconds, Profile profile);
Announcement KeyDictationAnnouncement(Score score, std::string_view slowest_label,
                                      int slowest_seconds, Profile profile);

}  // namespace tutor
