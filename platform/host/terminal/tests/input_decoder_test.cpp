/*
 * Feeds terminal byte sequences to the decoder and compares the events, written as short text,
 * with the expected text. Table rows are decoded twice, once whole and once byte by byte, so a
 * sequence torn between reads has to give the same events as an unbroken one. The last test calls
 * the decoder directly, because the marks it looks at depend on how the bytes are divided into
 * reads.
 */
#include "platform/host/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace platform {
namespace {

// A key shows as its scan code and character in hexadecimal, after C, A and S for its modifiers.
std::string Describe(const InputEvent& event) {
  if (const auto* move = std::get_if<MouseMoved>(&event)) {
    return std::to_string(move->to.column) + ',' + std::to_string(move->to.row);
  }
  if (const auto* change = std::get_if<MouseButtonChange>(&event)) {
    return (change->down ? "down" : "up") + std::to_string(change->button);
  }
  // std::get throws for an event that is neither of the mouse events nor a key, so a new kind of
  // event needs a case above.
  const auto [character, scan, flags] = std::get<KeyTyped>(event).press;
  char text[16];
  std::snprintf(text, sizeof text, "%s%s%s%s%02X%02X", flags.Ctrl() ? "C" : "",
                flags.Alt() ? "A" : "", flags.Shift() ? "S" : "", flags.bits ? "-" : "", scan,
                character);
  return text;
}

std::string Decode(std::string_view bytes, std::size_t bytes_at_a_time) {
  InputDecoder decoder;
  std::string described;
  const auto note = [&](const std::vector<InputEvent>& events) {
    for (const auto& event : events) described += (described.empty() ? "" : " ") + Describe(event);
  };
  // A step of zero would never end, but it comes only from an empty row, for which the loop does
  // not run.
  for (std::size_t i = 0; i < bytes.size(); i += bytes_at_a_time) {
    note(decoder.Feed(bytes.substr(i, bytes_at_a_time)));
  }
  // Undecided bytes come out only here: a lone Esc could still begin a longer sequence, so Feed
  // has to hold it back.
  note(decoder.GiveUp());
  return described;
}

struct Case {
  std::string bytes;
  std::string_view events;
};

void ExpectEvents(std::initializer_list<Case> cases) {
  for (const auto& [bytes, events] : cases) {
    EXPECT_EQ(Decode(bytes, bytes.size()), events) << ::testing::PrintToString(bytes);
    EXPECT_EQ(Decode(bytes, 1), events) << "torn: " << ::testing::PrintToString(bytes);
  }
}

// Cyrillic arrives as UTF-8 and leaves as one byte, E0 for the first letter. Characters without
// such a byte and broken UTF-8 vanish, yet the z after a cut-short D0 still arrives.
TEST(InputDecoderTest, CharactersAndControlCodes) {
  ExpectEvents({
      {"aZ+", "1E61 2C5A 0D2B"},
      {"рЇ’", "00E0 00F8 2827"},
      {"\r\t\177 ", "1C0D 0F09 0E08 3920"},
      {"\3\23\21\32\35", "C-2E03 C-1F13 C-1011 C-2C1A C-1B1D"},
      {{'\0'}, "C-3920"},
      {"é😀\xD0z\xFF", "2C7A"},
  });
}

TEST(InputDecoderTest, EscAloneAndAsAlt) {
  ExpectEvents({
      {"\33", "011B"},
      {"\33\33\33[A", "011B 011B 48E0"},
      {"\33x\33X\0331", "A-2D00 AS-2D00 A-7800"},
      {"\33ч\33і", "A-2D00 A-1F00"},
      {"\33\r\33\177", "A-1C00 A-0E00"},
      {"\33[", "A-1A00"},
      {"\33]", "A-1B00"},
  });
}

// The modifier parameter is one more than the sum of Shift 1, Alt 2 and Ctrl 4: in 1;5C, 5 - 1 = 4
// is Ctrl.
TEST(InputDecoderTest, XtermAndLinuxConsoleKeys) {
  ExpectEvents({
      {"\33[A\33OB\33[H\33[4~\33[E", "48E0 50E0 47E0 4FE0 4C00"},
      {"\33[1;5C\33[1;2A\33[3;3~\33[Z", "C-74E0 S-48E0 A-A300 S-0F00"},
      {"\33OP\33[1;2R\33O5S\33[21;3~\33[24~", "3B00 S-5600 C-6100 A-7100 8600"},
      {"\33[[A\33[[E\33[25~\33[G", "3B00 3F00 S-5400 4C00"},
      {"\33Ok\33OM\33Ou", "4E2B E00D 0635"},
  });
}

TEST(InputDecoderTest, ModifyOtherKeysAndTheKittyProtocol) {
  ExpectEvents({
      {"\33[27;5;13~\33[27;2;8~\33[27;2;65~", "C-1C0A S-0E08 1E41"},
      {"\33[27;5;1083~\33[1083::107;5u", "C-250B C-250B"},
      {"\33[27u\33[127;5u\33[13;130u", "011B C-0E7F S-1C0D"},
      {"\33[57413u\33[57419u\33[57362;5u", "4E2B 4800 C-0000"},
      {"\33[97;9u\33[57441u", ""},
  });
}

// Adding 32 to the button marks motion, and a final m marks release. The cell is noted before each
// button change, even when it is the same cell again.
TEST(InputDecoderTest, TheMouse) {
  ExpectEvents({
      {"\33[<35;10;5M", "10,5"},
      {"\33[<0;1;2M\33[<32;2;2M\33[<0;2;2m", "1,2 down1 2,2 2,2 up1"},
      {"\33[<2;80;25M", "80,25 down2"},
      {"\33[<64;3;3M", ""},
  });
}

// The letter a after each sequence proves that the decoder neither types part of the sequence nor
// swallows what follows it.
TEST(InputDecoderTest, NothingOfAnUnknownSequenceIsTyped) {
  for (const std::string unknown :
       {"\33[99~", "\33[?62;4c", "\33[12;40R", "\33[I", "\33Oz", "\33[99999999999999999999u",
        "\33[M !!", "\33]11;rgb:0/0/0\a", "\33P>|term\33\\", "\33[1;2$y"}) {
    ExpectEvents({{unknown + "a", "1E61"}});
  }
  ExpectEvents({{"\33[1;", ""}, {"\33[1;\33[B", "50E0"}});
}

TEST(InputDecoderTest, TheKeysOfOneReadCameWithTheKeyBeforeThem) {
  const auto with_key_before = [](const std::vector<InputEvent>& events) {
    std::vector<bool> marks;
    for (const InputEvent& event : events) {
      if (const auto* typed = std::get_if<KeyTyped>(&event))
        marks.push_back(typed->with_key_before);
    }
    return marks;
  };
  InputDecoder decoder;
  // The click between the first two keys has no mark of its own and does not break the run.
  EXPECT_EQ(with_key_before(decoder.Feed("\33[D\33[<0;1;2M\33[Dx\33[")),
            (std::vector{false, true, true}));
  // The torn sequence is the first key of the next read.
  EXPECT_EQ(with_key_before(decoder.Feed("D")), (std::vector{false}));
}

}  // namespace
}  // namespace platform
