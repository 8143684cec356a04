// A pupil's results beside the lines of the menu, for the results column and the report card.
#pragma once

#include <string>
#include <vector>

#include "tutor/engine/pupils/pupil_record.h"

namespace tutor::zvmenu {

struct ResultLine {
  int number;
  std::string text;
  bool not_passed = false;
};

// One for each line of the 23 sections. Times that cannot be true are wiped from the record.
std::vector<ResultLine> ReviewResults(PupilRecord& pupil);

std::string ReportCardName(const PupilRecord& pupil);
std::string ReportCard(const PupilRecord& pupil, const std::vector<ResultLine>& results);

}  // namespace tutor::zvmenu
