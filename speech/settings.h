// Everything that steers how a program's texts are spoken. To change one field for one call:
//   const base::ScopedValue quiet(engine.Settings().SpeechOn, false);
#pragma once

#include "base/char_set.h"
#include "speech/basics/driver_client.h"

namespace speech {

using base::CharSet;

inline constexpr CharSet DefaultPauseChars = CharSet::Range(0x02, ' ') |
                                             CharSet("!&(),-./:;<>?@[\\]^_{}~\"'|\x7F") |
                                             CharSet::Range(0xFA, 0xFF);

// The ways in which one program's speech differs from another's for good.
struct Profile {
  // Names with fewer stress marks, none for "№" and none for the Windows-1251 signs.
  bool older_names = false;
  bool flush_keys_after_tone = false;
};

inline constexpr Profile kViewerProfile{.older_names = true, .flush_keys_after_tone = true};

struct SpeechSettings {
  bool SpeechOn = true;
  // Ukrainian names and letter sounds instead of Russian ones.
  bool UkrainianRules = false;
  // Latin letters by German instead of English-like rules.
  bool GermanLatin = false;
  // Texts have Є є Ї ї at F2h-F5h and Ґ ґ at F8h, F9h, and are converted before they are read.
  // Off, since the keyboard, the screen and the file names all give our own places.
  bool UkrainianLayoutSwap = false;
  // ReadWords: a blank never ends a piece.
  bool PhraseReading = false;
  // ReadWords: a tone before a piece that begins with a capital letter.
  bool CapitalSignal = false;
  // B0h-DFh and F0h-FFh are named as the signs of Windows-1251 that a conversion has put there.
  bool WindowsCodePage = false;

  // The characters that are heard as a pause; the other signs are named.
  CharSet PauseChars = DefaultPauseChars;
  // The same for the pieces of ReadWords.
  CharSet WordPauseChars;

  // Where tones sound.
  int SpeechDevice = kNoDevice;

  // Kept here for the program, which applies them: whether a line editor echoes with EchoChar,
  // and the tempos for SetTempo outside and during continuous reading.
  bool EchoTyping = false;
  int Tempo = 0;
  int ReadingTempo = 0;
};

}  // namespace speech
