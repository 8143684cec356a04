// A machine with all the tutor's programs, in the folder where its files are shipped.
#pragma once

#include "tutor/engine/tests/tutor_test.h"
#include "tutor/engine/zv0/zv0.h"
#include "tutor/programs/belvik/belvik.h"
#include "tutor/programs/zv1/zv1.h"
#include "tutor/programs/zv2/zv2.h"
#include "tutor/programs/zvmenu/zvmenu.h"

namespace tutor {

inline void InstallTutor(platform::testing::TestMachine& machine) {
  machine.Install("zv0", zv0::Main);
  machine.Install("zv1", zv1::Main);
  machine.Install("zv2", zv2::Main);
  machine.Install("zvmenu", zvmenu::Main);
  machine.Install("belvik", belvik::Main);
  machine.Run("C:");
  machine.Run("cd \\TUTOR");
  machine.Disk().WriteBytes("zv.stu", School());
}

inline Steps LogIn(const std::string& number, const std::string& password = "") {
  return Steps{"key F2"} + Answer(number) + (password.empty() ? Steps{} : Answer(password));
}

inline Steps GoToLine(int line) {
  return Steps{"key Ctrl+PgUp"} + Times((line - 1) / 5, {"key PgDn"}) +
         Times((line - 1) % 5, {"key Down"});
}

class SchoolTest : public TutorTest {
 protected:
  SchoolTest() { InstallTutor(*this); }

  // The text under the menu's light bar.
  std::string CurrentLine() { return std::string(base::Trim(Row(View().screen.Cursor().row))); }
};

}  // namespace tutor
