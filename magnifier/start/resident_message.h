// A later start sends its command tail to the resident copy, and gets the outcome back.
#pragma once

#include "base/letters.h"
#include "base/record_fields.h"
#include "base/text.h"
#include "magnifier/start/parameters.h"

namespace magnifier {

// Only as the first switch does /U unload; anywhere else the parser refuses it.
inline bool AsksToUnload(std::string_view command_tail) {
  const std::string first = base::UpperLetters(base::TrimLeft(command_tail, " \t").substr(0, 2));
  return first == "/U" || first == "-U";
}

inline std::string EncodeOutcome(ParseOutcome outcome) {
  base::RecordWriter fields;
  fields.Number<std::uint8_t>(static_cast<int>(outcome.code));
  fields.Number<std::int32_t>(outcome.ErrorLine);
  return fields.Record();
}

inline ParseOutcome DecodeOutcome(std::string_view answer) {
  base::RecordReader fields(answer);
  return {static_cast<ErrorCode>(fields.Number<std::uint8_t>()), fields.Number<std::int32_t>()};
}

}  // namespace magnifier
