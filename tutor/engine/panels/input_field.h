// A field between two frame dots, under lines that tell what to type into it. The cursor may go up
// and read them letter by letter.
#pragma once

#include <string>
#include <string_view>

#include "tutor/engine/panels/console.h"
#include "tutor/engine/panels/text_panel.h"

namespace tutor {

enum class Secrecy { kOpen, kMasked };

inline std::string Framed(std::string_view text) {
  return kFrameDot + std::string(text) + kFrameDot;
}

class InputField {
 public:
  // `field_line` is the number of the line that holds the field.
  InputField(const Console& console, PanelLines lines, int field_line,
             Secrecy secrecy = Secrecy::kOpen);

  enum class Cursor { kToStart, kWhereItWas };

  // Reads out the lines above the field and puts the cursor in it.
  void Begin(Cursor cursor = Cursor::kToStart);
  // Comes back to the field, at the column where the cursor was, without reading them again.
  void Resume();
  // Moves or types, with the echo.
  void HandleEditKey(Key key);
  void Empty() { panel_.SetLine(field_line_, Framed("")); }

  // What stands between the dots.
  std::string Typed() const;
  TextPanel& Panel() { return panel_; }

 private:
  static constexpr int kFirstColumn = 2;

  bool InEditArea() const;
  bool OnFieldLine() const { return panel_.CurrentLine() == field_line_; }
  bool KeepsToField(Key key);
  bool MoveBetweenLines(Key key);
  void Draw();
  void Arrive();
  void Insert(char character);
  void Backspace();
  void Delete();
  bool IsFrameDot(int column) const;
  void Erase(int column);

  Console console_;
  TextPanel panel_;
  int field_line_;
  Secrecy secrecy_;
};

}  // namespace tutor
