// A key for those who cannot look: what it is called, where it lies, which finger types it.
#pragma once

#include <string>

#include "platform/api/key.h"
#include "tutor/engine/dialogue/presenter.h"

namespace tutor {

struct KeyDescription {
  std::string Label;  // As it is shown: "<ф>", "<HOME>".
  std::string SpokenName;
  std::string FingerText;  // Empty for the function keys.
  std::string LocationText;
};

// Some signs lie on different keys in the two layouts. All is empty for a key that no exercise has.
KeyDescription DescribeKey(platform::Key key, bool russian_layout, Profile profile);

void SayKeyHint(const KeyDescription& key, Voice& voice, Presenter& presenter);

}  // namespace tutor
