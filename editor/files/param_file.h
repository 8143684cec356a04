// The parameter file t.par: what the editor remembers from one run to the next.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace editor {

// The settings of formatting and printing.
struct UParameters {
  int ULineLen = 65;
  int UOtsAbz = 4;     // The paragraph indent.
  int UNLS = 70;       // Lines of text on a page.
  int UFNomPage = 0;   // The number of the first page; 0 for no pages.
  int UOts = 0;        // The left margin.
  int UpLin = 2;       // The line of the sheet on which the text starts.
  int UNumbLin = 1;    // The line of the sheet that has the page number.
  int UInterLin = 32;  // The line spacing in dots.
  int ULenPage = 70;   // Lines on a sheet.
  int UFreePage = 0;   // Pages at the start that are not printed.
};

int LargestValueOf(int UParameters::*parameter);

// A history is "|newest|older|".
struct Histories {
  std::string file_names, masks, directories, line_numbers, columns, page_numbers, contexts;
};

inline constexpr int kLastSlot = 9;

struct ParamFile {
  std::string browser_place;
  Histories histories;
  std::string menu_marks;
  UParameters parameters;
  // State strings: slot 1 is window 1's, the later ones are those of window 2's files.
  std::array<std::string, kLastSlot + 1> StateSlots;
};

// What is missing or damaged takes its default.
ParamFile ParseParamFile(std::string_view bytes);
std::string FormatParamFile(const ParamFile& file);

}  // namespace editor
