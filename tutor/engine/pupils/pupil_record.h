// What the tutor remembers of one pupil, and its stored form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "tutor/engine/text/markup.h"

namespace tutor {

inline constexpr std::size_t kPupilRecordSize = 1716;
inline constexpr base::Literal kNamelessPupil = "Дорогой друг"_cp;
// What every number of a record holds until it is set.
inline constexpr int kNone = -1;

enum class ResultKind { kKeyDictation, kWordDictation, kJumble };

struct Score {
  std::int32_t seconds = kNone;
  std::int32_t errors = kNone;
  bool operator==(const Score&) const = default;
};

struct PupilRecord {
  static constexpr int kSlots = 50;

  // Missing bytes read as zeros.
  static PupilRecord Decode(std::string_view bytes);
  std::string Encode() const;

  bool IsRegistered() const { return !Password.empty(); }
  // A slot is the number of a section, from 1.
  Score& Result(ResultKind kind, int slot) { return results[static_cast<int>(kind)][slot - 1]; }

  // Sections 1 and 3 have no dictations, so their slots carry what one program tells the next.
  std::int32_t& LastMenuLine() { return Result(ResultKind::kKeyDictation, 1).seconds; }
  std::int32_t& StoredSpeechRate() { return Result(ResultKind::kWordDictation, 1).seconds; }
  std::int32_t& ResultsShownFlag() { return Result(ResultKind::kJumble, 1).seconds; }
  std::int32_t& TeacherFlag() { return Result(ResultKind::kJumble, 3).seconds; }

  std::string PupilName = kNamelessPupil;
  // A hash, or in an old file the password itself. Empty for a guest and in a free slot.
  std::string Password;
  int RegistrationNumber = kNone;
  Address address;
  std::array<std::array<Score, kSlots>, 3> results;
};

}  // namespace tutor
