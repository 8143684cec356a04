// Shows and speaks texts in the markup of text/markup.h, a frame at a time.
#pragma once

#include <string>
#include <string_view>

#include "tutor/engine/panels/console.h"
#include "tutor/engine/panels/panel_view.h"
#include "tutor/engine/text/markup.h"

namespace tutor {

// The slowest rate that a lecture can be set to and that a pupil's record brings back.
inline constexpr int kSlowestLectureRate = 40;

class Presenter {
 public:
  Presenter(const Console& console, const Address& address)
      : console_(console), address_(address) {}

  // Line by line. ESC skips the rest, F1 helps, F3 takes a break, F7 and F8 change the rate, F10
  // throws ExitToMenu, and any other key is kept back.
  void PresentText(std::string_view text);
  void Present(const Phrase& phrase) { PresentText(console_.voice.Pick(phrase)); }
  // For what is not said the way it is written. It takes no keys.
  void ShowAndSay(std::string_view shown, std::string_view spoken);
  void TakeBreak();

  // The text as this pupil is to get it.
  std::string Expand(std::string_view text) const;
  PanelLines LinesOf(std::string_view text);

  // While it is off, any key just ends a presentation and stays unread.
  bool LectureKeysActive = true;

 private:
  enum class Next { kLine, kFromTheStart, kFinish };

  Next ReadOut(const PanelLines& lines);
  Next HandleKey(Key key);
  Next ChangeRate(bool faster);
  void SayHelpKeys();

  Console console_;
  const Address& address_;
};

}  // namespace tutor
