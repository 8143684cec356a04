// Writing in a text window: characters, word wrap, and the keys that break, join and delete lines.
#pragma once

#include "editor/desk/text_window.h"
#include "editor/ui/console.h"
#include "editor/ui/typist.h"

namespace editor {

class TextTyping {
 public:
  TextTyping(Console& console, const Echo& echo, TextWindow& window);

  void TypeInText(Key key);

 private:
  // Every key goes straight into the text, so there is never a half-edited line to lose.
  bool Type(Key key);
  void TypeCharacter(Key key);
  // Sounds, and gives true, when the cursor is past the line length or the line is nearly full.
  bool WarnOfLongLine();
  void TypeIndent(int blanks);
  bool BreakLine();
  void Enter();
  void Backspace();
  void JoinLines();
  void DeleteLine();
  void Redraw() { console_.display.RedrawWindow(window_); }

  Console& console_;
  TextWindow& window_;
  LineStore& text_;
  Typist typist_;
};

}  // namespace editor
