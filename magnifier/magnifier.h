// The resident magnifier: on the machine's ticks it carries out the hot keys, follows the cursor
// and keeps the picture up to date.
#pragma once

#include "magnifier/modes/dialogue.h"
#include "magnifier/start/parameters.h"

namespace magnifier {

class Magnifier final : public platform::Resident {
 public:
  explicit Magnifier(const platform::Services& machine);

  ParseOutcome ApplyParameters(std::string_view command_tail);
  // Follows the cursor and shows the windows, or the text screen while magnification is off.
  void Update();

  void Tick() override;
  bool Swallows(const platform::RawKey& key) override { return keys_.Swallows(key); }
  std::string Receive(std::string_view command_tail) override;

 private:
  void RunCommand(Command command);
  void ZoomOnOrMenu();
  void Split(SplitMode mode);
  void SetFactor(int factor);
  void ScrollCommand(Motion motion);
  void ToggleTracking();
  void ToggleCentering();
  void UpdateCursor();
  // The next update takes the cursor for moved, and so tracks it.
  void ForgetCursor() { cursor_cell_.reset(); }

  platform::Files& files_;
  platform::Residence& residence_;
  Settings settings_;
  Layout layout_;
  KeyFilter keys_{settings_};
  Display display_;
  Dialogue dialogue_;
  std::optional<Point> cursor_cell_;
  int tick_count_ = 0;
};

}  // namespace magnifier
