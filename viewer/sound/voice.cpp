/*
 * Turns text, characters and numbers into calls of the speech engine. Say and SayDocText differ
 * only in the engine method that they hand to Send, which cleans the text and cuts it into pieces;
 * SayChar first finds a name for the character and then goes through Say. Counts, ordinals, sizes
 * and dates go straight to the speech library without that cleaning. The constructor applies none
 * of the user's settings, so ApplySettings has to follow it.
 */
#include "viewer/sound/voice.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/letters.h"
#include "speech/numbers.h"
#include "speech/phrases.h"
#include "viewer/stored/home_files.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

constexpr std::size_t kPieceLength = 200;
constexpr std::size_t kMaxNameLength = 32;

// One name can serve several characters, as "бэ" does for both cases of its letter.
struct CharacterName {
  std::string_view characters;
  std::string_view name;
};

constexpr CharacterName kCharacterNames[] = {
    {"\\", "слэ+ш"_cp},   {".", "тэ+чк"_cp},     {",", "за+п"_cp},     {":", "дво+"_cp},
    {"\"", "Кавы+"_cp},   {"-", "тирэ+."_cp},    {"!", "во+скл."_cp},  {"@", "эт."_cp},
    {"#", "Но+мер."_cp},  {"_", "по+д."_cp},     {"+", "плю+с."_cp},   {"=", "равно+."_cp},
    {"*", "звё+."_cp},    {"$", "до+ллар."_cp},  {"~", "ти+льда."_cp}, {"?", "во+пр."_cp},
    {"/", "дро+бь."_cp},  {"%", "проце+нт."_cp}, {"^", "кры+шка."_cp}, {"&", "а+мпер."_cp},
    {"(", "ле+ско."_cp},  {")", "пра+ско."_cp},  {"|", "ве+рт."_cp},   {"'", "а+по."_cp},
    {";", "тэчзап."_cp},  {"`", "обрапо."_cp},   {">", "бо+льше."_cp}, {"<", "ме+ньше."_cp},
    {"бБ"_cp, "бэ"_cp},   {"вВ"_cp, "вэ"_cp},    {"кК"_cp, "кэ"_cp},   {"сС"_cp, "эс"_cp},
    {"[", "ле+квас."_cp}, {"]", "пра+квас."_cp}, {"{", "ле+фис."_cp},  {"}", "пра+фис."_cp},
};

bool IsFrameCharacter(char c) { return c >= U'░'_cp && c <= U'▀'_cp; }

// The signs after the letters are named by their codes.
std::string BuiltInNameOf(char c) {
  if ((c > 0 && c < ' ') || IsFrameCharacter(c) || c > U'ї'_cp) {
    return "си+мвол "_cp + std::to_string(c);
  }
  if (c == ' ') return "пб"_cp;
  for (const auto& [characters, name] : kCharacterNames) {
    if (base::Contains(characters, c)) return std::string(name);
  }
  // A character without an entry, such as a digit, is passed on as a string of itself.
  return {c};
}

}  // namespace

Voice::Voice(const platform::Services& machine, Sounds& sounds, const ViewerSettings& settings)
    : engine_(machine.speech, machine.keyboard, machine.sound, machine.clock,
              speech::kViewerProfile),
      driver_(machine.speech),
      clock_(machine.clock),
      files_(machine.files),
      sounds_(sounds),
      settings_(settings) {}

void Voice::ApplySettings() {
  // The switch comes first because the voice and the tempo are sent to the driver only while talk
  // is on.
  SetTalk(settings_.Talk);
  ApplyLanguages();
  if (talk_on_) engine_.Driver().SelectVoice(settings_.Dictor);
  SetTempo(settings_.Temp);
}

void Voice::ApplyLanguages() {
  engine_.Settings().GermanLatin = settings_.Lat_Language;
  engine_.Settings().UkrainianRules = settings_.Cyr_Language;
}

void Voice::SetTempo(int tempo) {
  if (talk_on_) engine_.Driver().SetTempo(tempo);
}

base::ScopedValue<speech::CharSet> Voice::SpeakAllSymbols(bool on) {
  speech::CharSet& pauses = engine_.Settings().PauseChars;
  // With `on` false the present set is put in its own place, so a caller can hold the result
  // either way and nothing changes.
  return {pauses, on ? speech::CharSet(" ") : pauses};
}

void Voice::Say(std::string_view text) { Send(text, &speech::Engine::SayMessage); }

void Voice::SayDocText(std::string_view text) { Send(text, &speech::Engine::SayText); }

void Voice::Send(std::string_view text, void (speech::Engine::*say)(std::string_view)) {
  if (!talk_on_) return;
  // A frame parts what stands on either side of it, as a blank does: "Мороз│-5│" is a word and a
  // number, not the word "Мороз-5".
  std::string unframed(text);
  // Frames become blanks before the squeezing, so that these blanks are squeezed along with the
  // others.
  std::ranges::replace_if(unframed, IsFrameCharacter, ' ');
  const std::string cleaned = SqueezeSpaces(unframed);
  text = base::Trim(cleaned);
  // A text of 450 characters goes out as 200, 200 and 50. Because of the <=, an empty text is
  // still sent once, and one of exactly 400 is followed by an empty piece.
  for (std::size_t start = 0; start <= text.size(); start += kPieceLength) {
    (engine_.*say)(text.substr(start, kPieceLength));
  }
}

void Voice::SayChar(char character) {
  if (!talk_on_ || !engine_.Driver().Found()) return;
  // The user's name goes before the other rules, so a blank or a capital that the file names is
  // said without its signal.
  if (const auto name = UsersNameOf(character)) return Say(*name);
  if (character == ' ' && !settings_.ReadSpaceBar) return sounds_.Play(Signal::kBlank);
  if (base::IsCapitalLetter(character)) sounds_.Play(Signal::kCapital);
  Say(BuiltInNameOf(character));
}

// Line N of the user's file names the character with the code N.
std::optional<std::string> Voice::UsersNameOf(char character) {
  // The file is opened anew for each character, so an edited name counts from the next one. A file
  // that is missing or too short leaves the built-in name.
  const auto file = files_.Open(HomeFile("speech.sym"), platform::OpenMode::kRead);
  if (!file) return std::nullopt;
  base::LineReader names(**file, kMaxNameLength);
  for (int code = 1; const auto name = names.Next(); ++code) {
    if (code == character) return std::string(*name);
  }
  return std::nullopt;
}

void Voice::Pause(platform::Duration duration) {
  // The talk switch is not tested, so the silence is kept with talk off too. Without a loaded
  // driver the clock does the waiting.
  if (driver_.Loaded()) {
    driver_.Pause(duration);
  } else {
    clock_.Sleep(duration);
  }
}

void Voice::SayCount(std::int64_t count, std::string_view count_template) {
  if (talk_on_) speech::SayCount(engine_, static_cast<double>(count), count_template);
}

void Voice::SayOrdinal(std::int64_t number, std::string_view ordinal_template) {
  // The number is narrowed to 32 bits and has to fit there.
  if (talk_on_) speech::SayOrdinal(engine_, static_cast<std::int32_t>(number), ordinal_template);
}

void Voice::SaySize(std::int64_t bytes) {
  if (talk_on_) speech::SaySize(engine_, bytes);
}

void Voice::SayToday(const platform::DateTime& today) {
  if (talk_on_) speech::SayToday(engine_, today);
}

}  // namespace viewer
