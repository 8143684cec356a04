#include "platform/testing/machine_test.h"

namespace platform::testing {
namespace {

// Holds the program in front from its first tick on. Once it is dead it leaves when next spoken
// to, which is all that the host can see of a process that has gone.
class DoomedMenu final : public Resident {
 public:
  DoomedMenu(const Services& machine, Duration life)
      : machine_(machine), death_(machine.clock.Now() + life) {}

  void Tick() override {
    while (Answers()) machine_.residence.WaitForInput(std::nullopt);
  }
  bool Swallows(const RawKey&) override { return Answers(); }
  std::string Receive(std::string_view) override { return "?"; }

 private:
  bool Answers() {
    if (machine_.clock.Now() < death_) return true;
    machine_.residence.Leave();
    return false;
  }

  const Services& machine_;
  Instant death_;
};

class ResidentTest : public MachineTest {
 protected:
  std::string TypedBehindAMenuThatDiesAfter(Duration life, const Steps& steps) {
    std::string typed;
    View().residence.StayResident(std::make_unique<DoomedMenu>(View(), life));
    Run(
        [&](const Services& machine) {
          for (;;) typed += machine.keyboard.WaitForKey().character;
        },
        steps);
    return typed;
  }
};

TEST_F(ResidentTest, ItsDeathIsNoticedWithoutAKey) {
  EXPECT_EQ(
      TypedBehindAMenuThatDiesAfter(Duration(500), {"wait 400", "key A", "wait 400", "key B"}),
      "b");
}

TEST_F(ResidentTest, AKeyMeantForItsMenuDoesNotReachTheProgram) {
  EXPECT_EQ(TypedBehindAMenuThatDiesAfter(Duration(500), {"wait 500", "key A", "key B"}), "b");
}

}  // namespace
}  // namespace platform::testing
