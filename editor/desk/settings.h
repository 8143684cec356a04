// The settings that the user changes by key, and that each window has its own copy of.
#pragma once

#include <array>
#include <string>

#include "editor/desk/language_files.h"
#include "editor/desk/options.h"
#include "editor/desk/state_string.h"
#include "editor/desk/text_window.h"
#include "editor/ui/console.h"

namespace editor {

class Settings {
 public:
  Settings(Console& console, LanguageFiles& languages, const Options& options, bool has_driver);

  // Changes a setting and announces it. False when the key is not a setting's.
  bool HandleKey(Key key, TextWindow& window);

  WindowSettings Of(const TextWindow& window) const;
  // These are silent.
  void ApplyWindowSettings(TextWindow& window, const WindowSettings& settings);
  static void ApplyOwnSettings(TextWindow& window, const WindowSettings& settings);
  // Makes the voice fit for the editor's own texts, until settings are applied again.
  void Park();
  // Makes it read signs as the user's text is to be read.
  void ReadSignsAsSet();
  // The signs that are pauses in the editor's own texts.
  base::CharSet MessagePauses() const;

  const Echo& TypingEcho() const { return echo_; }

 private:
  struct SettingKey;
  static const SettingKey kKeys[];

  void ToggleWrap(TextWindow& window);
  void NextEchoMode(TextWindow& window);
  void ToggleEditorMode(TextWindow& window);
  void ToggleLanguage(TextWindow& window);
  void ToggleCapitalsIndicator(TextWindow& window);
  void ToggleSpeech(TextWindow& window);
  void TogglePunctuation(TextWindow& window);
  void ToggleSpaces(TextWindow& window);
  void ToggleOnlyWords(TextWindow& window);
  void Slower(TextWindow& window);
  void Faster(TextWindow& window);
  void NextVoice(TextWindow& window);
  void NextPagingMode(TextWindow& window);

  void SetLanguage(bool second);
  void SetPunctuation(int value);
  void SetRate(int tempo);
  void ChangeRates(int tempo, int reading_rate);
  void SetVoiceNumber(int voice);

  Console& console_;
  Speech& speech_;
  LanguageFiles& languages_;
  const std::array<std::string, 2> language_names_;
  const bool has_driver_;
  // The language that the user has set, whose files are loaded. The letters read may switch the
  // voice's own flag for a while, but never this.
  bool second_language_ = false;
  Echo echo_;
  int punctuation_ = 1;
};

}  // namespace editor
