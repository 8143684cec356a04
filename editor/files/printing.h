// Printing a text on LPT1, sheet by sheet.
#pragma once

#include "editor/files/param_file.h"
#include "editor/text/line_store.h"
#include "platform/api/files.h"

namespace editor {

// The person at the printer.
class PrinterAttendant {
 public:
  enum class Trouble { kNeedsPaper, kPrinterError, kPaused };

  virtual ~PrinterAttendant() = default;
  virtual bool WantsToGoOn(Trouble trouble) = 0;
  virtual bool AsksForPause() = 0;
  virtual void WaitForSheet() = 0;
};

void PrintText(const LineStore& text, const UParameters& layout, platform::Files& files,
               PrinterAttendant& attendant);

}  // namespace editor
