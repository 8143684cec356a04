/*
 * Runs DiskFit against a simulated disk whose free space is set anew for each case, and checks the
 * exit code on both sides of the limit.
 */
#include "batchtools/diskfit/diskfit.h"

#include "platform/testing/machine_test.h"

namespace {

using DiskFitTest = platform::testing::MachineTest;

TEST_F(DiskFitTest, TellsWhetherTheCopyFits) {
  Install("DiskFit", diskfit::Main);
  disk.WriteBytes("BIG.DAT", std::string(100, 'x'));
  disk.WriteBytes("C:\\OLD.DAT", std::string(40, 'x'));
  // The source has 100 bytes, so a new target needs 100 free and the old file of 40 needs 60. The
  // two huge values would go wrong in 32 bits: one overflows when 40 is added, the other would be
  // cut to 0. A missing source counts as 0 bytes and still fails on the absent drive Q.
  const struct {
    std::string arguments;
    std::int64_t free_bytes;
    int code;
  } kCases[] = {
      {"D:\\BIG.DAT C:\\NEW.DAT", 100, 0},
      {"D:\\BIG.DAT C:\\NEW.DAT", 99, 2},
      {"D:\\BIG.DAT C:\\OLD.DAT", 60, 1},
      {"D:\\BIG.DAT C:\\OLD.DAT", 59, 2},
      {"D:\\\\BIG.DAT C:\\NEW.DAT", 99, 2},
      {"D:\\BIG.DAT C:\\\\OLD.DAT", 60, 1},
      {"D:\\BIG.DAT C:\\OLD.DAT", 0x7FFF'FFFF, 1},
      {"D:\\BIG.DAT C:\\NEW.DAT", 0x1'0000'0000, 0},
      {"big.dat c:\\new.dat", 100, 0},
      {"BIG.DAT NEW.DAT", 100, 0},
      {"NONE.DAT C:\\NEW.DAT", 0, 0},
      {"BIG.DAT C:\\NONE\\NEW.DAT", 100, 1},
      {"NONE.DAT Q:\\NEW.DAT", 100, 2},
  };
  for (const auto& c : kCases) {
    disk.SetFreeSpace(c.free_bytes);
    EXPECT_EQ(Run("DiskFit " + c.arguments), c.code) << c.arguments << ", " << c.free_bytes;
  }
}

}  // namespace
