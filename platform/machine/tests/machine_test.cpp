/*
 * Runs small programs on a simulated machine and checks what a user would hear, see or find on
 * disk afterwards. A test installs a lambda under a program name, runs it by command with scripted
 * input steps, and then reads the transcript, the screen rows or the disk. Expectations inside a
 * lambda are checked while the program runs, those after it once the program has ended. Times can
 * be compared exactly because a script runs on a virtual clock.
 */
#include "platform/testing/machine_test.h"

#include "base/code_page.h"
#include "platform/api/layouts.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

class ModelTest : public MachineTest {
 protected:
  // The comma expression runs `body` and then yields 7, which is where the 7 in "exit Probe 7"
  // comes from. The installed lambda refers to `body`, so it is good only until this call returns.
  int RunProgram(std::function<void(const Services&)> body, const Steps& steps = {}) {
    Install("Probe", [&](const Services& machine) { return body(machine), 7; });
    return Run("probe", steps);
  }
};

TEST_F(ModelTest, TheTranscriptListsSpeechSettingsTonesAndExits) {
  const int status = RunProgram([](const Services& machine) {
    machine.speech.SetTempo(5);
    // Setting the same tempo again leaves no second line in the transcript.
    machine.speech.SetTempo(5);
    machine.speech.SelectVoice(2);
    machine.speech.Speak("да+\x01\\,"_cp);
    machine.sound.Play({700, 100ms});
    // A tone of no length is not recorded, so 900 is absent below.
    machine.sound.Play({900, 0ms});
    // A held tone is recorded with the time it sounded: 400 hertz through a sleep of 30 ms gives
    // "tone 400 30".
    machine.sound.BeeperOn(400);
    machine.clock.Sleep(30ms);
  });
  EXPECT_EQ(status, 7);
  EXPECT_THAT(Transcript(), ElementsAre("tempo 5", "voice 2", "say да+\\x01\\\\,", "tone 700 100",
                                        "tone 400 30", "exit Probe 7"));
}

TEST_F(ModelTest, AStopKeyIsReportedAndStaysInTheBuffer) {
  RunProgram(
      [](const Services& machine) {
        machine.speech.SetStopKeys({place::kEsc.scan, place::kSpace.scan});
        // This wait takes the scripted Enter; the Space then arrives during the second utterance,
        // not the first.
        machine.keyboard.WaitForKey();
        EXPECT_EQ(machine.speech.Speak("1"), SpeechEnd::kOver);
        EXPECT_EQ(machine.speech.Speak("2"), SpeechEnd::kStopKey);
        EXPECT_EQ(machine.speech.StopKey()->character, ' ');

        // The Space is still in the buffer, since StopKey only looked at it, so the two-second
        // pause must end without any time passing.
        const Instant before = machine.clock.Now();
        EXPECT_EQ(machine.speech.Pause(2s), SpeechEnd::kStopKey);
        EXPECT_EQ(machine.clock.Now(), before);

        machine.clock.Sleep(500ms);
        EXPECT_EQ(machine.speech.Speak("a stray key silences nothing"), SpeechEnd::kOver);
        EXPECT_EQ(machine.keyboard.TakeKey()->character, ' ');
      },
      {"interrupt 2 Space", "key Enter"});
  EXPECT_EQ(Transcript().back(), "exit Probe 7");
}

// A fast typist does not wait for the program: in speech, a sleep or a wait, each key comes at its
// moment, and speech takes time in such a script.
TEST_F(ModelTest, KeysByTheClockComeAtTheirMomentsWhateverTheProgramDoes) {
  // A at 300 cuts the first sentence, which still ends as kOver because no stop keys are set. The
  // "o" runs its full 170 ms to 470, and B cuts the next utterance at 500. The sleep ends at 1500;
  // c, d and e then come at 2000, 2100 and 2200.
  RunProgram(
      [](const Services& machine) {
        const Instant start = machine.clock.Now();
        EXPECT_EQ(machine.speech.Speak("a sentence that takes longer than a third of a second"),
                  SpeechEnd::kOver);
        EXPECT_EQ(machine.clock.Now() - start, 300ms);
        EXPECT_EQ(machine.keyboard.TakeKey()->character, 'a');

        machine.speech.Speak("o");
        EXPECT_EQ(machine.clock.Now() - start, 470ms);
        machine.speech.Speak("cut short");
        EXPECT_EQ(machine.clock.Now() - start, 500ms);
        machine.clock.Sleep(1s);
        EXPECT_EQ(machine.keyboard.TakeKey()->character, 'b');
        for (const char expected : {'c', 'd', 'e'}) {
          EXPECT_EQ(machine.keyboard.WaitForKey().character, expected);
        }
        EXPECT_EQ(machine.clock.Now() - start, 2200ms);
      },
      {"at 300 key A", "at 500 key B", "at 2000 every 100 type cde"});
  // An utterance that was cut is still recorded with its whole text.
  EXPECT_THAT(Transcript(), ::testing::Contains("say cut short"));
  EXPECT_EQ(Transcript().back(), "exit Probe 7");
}

TEST(NoDriver, NothingIsSaid) {
  TestMachine machine({.speech = false});
  machine.Run([](const Services& services) { services.speech.Speak("a"); });
  EXPECT_FALSE(machine.View().speech.Loaded());
  EXPECT_THAT(machine.Transcript(), IsEmpty());
}

// The two values written to 0xB3 differ only in bit 0x20. The tone lasts from the first to the
// second, so the other sleep adds nothing to its 80 ms.
TEST_F(ModelTest, AnFmNoteSoundsAsAToneOfItsPitch) {
  RunProgram([](const Services& machine) {
    machine.sound.WriteFm(0xA3, 0x59);
    machine.sound.WriteFm(0xB3, 0x31);
    machine.clock.Sleep(80ms);
    machine.sound.WriteFm(0xB3, 0x11);
    machine.clock.Sleep(80ms);
  });
  EXPECT_THAT(Tones(), ElementsAre("262 80"));
}

TEST_F(ModelTest, TheConsoleWrapsScrollsAndReadsTypedLines) {
  RunProgram(
      [](const Services& machine) {
        for (int line = 1; line <= 23; ++line) machine.process.PrintLine(std::to_string(line));
        machine.process.PrintLine(std::string(81, 'x'));
        base::LineReader reader(machine.process.Input());
        EXPECT_EQ(reader.Next(), "ac");
        EXPECT_EQ(reader.Next(), std::nullopt);
      },
      {"type ab", "key Backspace", "type c", "key Enter", "key Ctrl+Z"});
  EXPECT_EQ(Row(1), "3");
  EXPECT_EQ(Row(23), "x");
  EXPECT_EQ(Row(24), "ac");
}

TEST_F(ModelTest, ACrashIsToldBelowWhatTheProgramLeftAndScrollsNothingAway) {
  const std::string message = "Программа Probe завершилась с ошибкой.";
  for (const int last_row : {2, 24, kScreenRows}) {
    RunProgram([&](const Services& machine) {
      machine.screen.Clear();
      machine.screen.PutText({1, 1}, "Заголовок"_cp, kPlainAttribute);
      machine.screen.PutText({1, last_row}, std::string(kScreenColumns, 'x'), kPlainAttribute);
      throw ProgramCrash{};
    });
    EXPECT_EQ(Row(1), "Заголовок");
    // After x's on row 2 the message stands on row 3. When they fill the last row there is no room
    // below, and the message replaces them instead of scrolling the heading away.
    const int message_row = std::min(last_row + 1, kScreenRows);
    EXPECT_EQ(Row(message_row), message) << last_row;
    if (message_row != last_row) {
      EXPECT_EQ(Row(last_row), std::string(kScreenColumns, 'x'));
    }
    EXPECT_THAT(Heard(), Says(message));
  }
  // A line printed next begins on a row of its own, and its line end scrolls as any does.
  RunProgram([](const Services& machine) { machine.process.PrintLine("дальше"_cp); });
  // The last round left the message on the bottom row. Starting a new row lifts it by one, and the
  // line end of the new text lifts both by one more.
  EXPECT_EQ(Row(kScreenRows - 2), message);
  EXPECT_EQ(Row(kScreenRows - 1), "дальше");
}

class SilentMachineTest : public MachineTest {
 protected:
  SilentMachineTest() : MachineTest({.speech = false}) {}
};

// The batch starts Next right after the crash, so the time Next sees on the clock shows how long
// the message was held. `shown_for` stays empty if Next never ran, hence the ASSERT before it is
// read.
TEST_F(SilentMachineTest, ACrashThatIsNotHeardStandsUntilItCanHaveBeenRead) {
  Install("Crash", [](const Services&) -> int { throw ProgramCrash{}; });
  std::optional<Duration> shown_for;
  const Instant crashed = View().clock.Now();
  Install("Next", [&](const Services& machine) {
    shown_for = machine.clock.Now() - crashed;
    EXPECT_THAT(ScreenText(), ::testing::HasSubstr("Программа Crash завершилась с ошибкой."));
    return 0;
  });
  disk.Write("TWO.BAT", "@crash\n@next\n");
  Run("two");
  ASSERT_TRUE(shown_for);
  EXPECT_GE(*shown_for, 3s);
}

// The wait for a key throws MachineClosing, and the handler can still speak and save before it
// returns. Its 3 becomes the status of the batch, and the missing LATER shows that the second
// command did not run.
TEST_F(ModelTest, ClosingLetsTheProgramKeepItsWorkAndEndsTheBatch) {
  Install("Keeper", [](const Services& machine) {
    try {
      machine.keyboard.WaitForKey();
    } catch (const MachineClosing&) {
      machine.speech.Speak("kept");
      EXPECT_EQ(machine.files.Save("WORK", "text"), DosError::kNone);
    }
    return 3;
  });
  disk.Write("A.BAT", "keeper\necho x > LATER\n");
  EXPECT_EQ(Run("a", {"close"}), 3);
  EXPECT_THAT(disk.List(), ElementsAre("A.BAT", "WORK"));
}

}  // namespace
}  // namespace platform::testing
