// The questions that key and word dictations share.
#pragma once

#include "tutor/engine/text/profile.h"

namespace tutor {

// The third text of each phrase is for Profile::kSelfStudy and speaks of a lesson, not a
// dictation.
inline constexpr Phrase kReadyQuestion{"{и} [готов/ы.,а] начать диктант?"_cp,
                                       " |Чи {и} [готов/і.ий,а]  розпочати диктант?| "_cp,
                                       " |{и} [готов/ы.,а] начать урок?| "_cp};
inline constexpr Phrase kStopQuestion{" |Прервать диктант?| "_cp, " |Припинити диктант?| "_cp,
                                      " |Прервать урок?| "_cp};
// A yes leads KeyDictation::Run back to kReadyQuestion, not straight into the keys.
inline constexpr Phrase kRepeatQuestion{" |Повторить диктант?| "_cp, " |Повторити диктант?| "_cp,
                                        "Повторить урок?"_cp};

}  // namespace tutor
