// Any bytes under any settings: the cutting and the transcription end, stay inside the text, and
// make only pieces that the driver takes whole.
#include <cstdint>
#include <cstdlib>

#include "speech/text/line_cutter.h"
#include "speech/text/transcription.h"

namespace {

// The low seven bits pick one setting each, so 0x41 gives UkrainianRules and an empty pause set.
// The top bit is left to the caller, which takes the older names from it.
speech::SpeechSettings SettingsFrom(std::uint8_t bits) {
  return {.UkrainianRules = bool(bits & 0x01),
          .GermanLatin = bool(bits & 0x02),
          .UkrainianLayoutSwap = bool(bits & 0x04),
          .PhraseReading = bool(bits & 0x08),
          .CapitalSignal = bool(bits & 0x10),
          .WindowsCodePage = bool(bits & 0x20),
          .PauseChars = bits & 0x40 ? speech::CharSet() : speech::DefaultPauseChars};
}

void Check(std::string_view text, const speech::SpeechSettings& settings, bool older_names) {
  for (const std::string& piece : speech::Transcribe(text, settings, {older_names})) {
    if (!piece.starts_with(' ') || piece.size() > speech::DriverClient::kMaxPieceLength)
      std::abort();
  }
}

}  // namespace

// The first byte holds the settings, the second the cutter's start, the rest is text, so two bytes
// alone try the empty text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const speech::SpeechSettings settings = SettingsFrom(data[0]);
  const bool older_names = data[0] & 0x80;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
  Check(text, settings, older_names);
  // The start can be as high as 255; the cutter moves it back to the line's last character.
  // TakePiece consumes at least one character, which is what ends this loop.
  for (speech::LineCutter cutter(text, data[1], settings); !cutter.AtEnd();) {
    Check(cutter.TakePiece(), settings, older_names);
  }
  return 0;
}
