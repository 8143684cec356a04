/*
 * Speaks fixed Russian phrases through a Voice, as plain messages or as templates filled with a
 * number.
 */
#include "viewer/sound/phrases.h"

#include "base/code_page.h"

namespace viewer {

void SayLineNumber(Voice& voice, LineNumber line) {
  voice.SayOrdinal(line, R"(\ая\ строка+.  )"_cp);
}

void SayWindowNumber(Voice& voice, int number) { voice.SayOrdinal(number, R"(\ое\ окно+. )"_cp); }

void SayLinesDone(Voice& voice, LineNumber count, std::string_view participle_template) {
  voice.SayCount(count, participle_template);
  voice.SayCount(count, R"(ж \строк\а+\и+\\.)"_cp);
}

void SayBlockNotMarked(Voice& voice) { voice.Say("оши+бка.  бло+к не+ отме+чен."_cp); }

void SayCodePage(Voice& voice, CodePage code_page) {
  // The value of the code page is the index here, so the names have to stand in the order of the
  // CodePage values, and a new value needs a name of its own.
  constexpr std::string_view kNames[] = {"обы+чная."_cp, "ви+ндовс."_cp, "ко+и8 э+р."_cp,
                                         "по+льзовательская."_cp};
  voice.Say(kNames[static_cast<int>(code_page)]);
}

void SayCodePageChange(Voice& voice, CodePage code_page) {
  voice.Say("Сме+на кодиро+вки."_cp);
  SayCodePage(voice, code_page);
}

}  // namespace viewer
