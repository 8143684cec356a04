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
  // `error` is that of the write that failed, for a printer error.
  virtual bool WantsToGoOn(Trouble trouble, platform::DosError error) = 0;
  virtual bool AsksForPause() = 0;
  virtual void WaitForSheet() = 0;
};

// The error of a write that the printing ended at; none when the text was printed, or when the
// user stopped it.
[[nodiscard]] platform::DosError PrintText(const LineStore& text, const UParameters& layout,
                                           platform::Files& files, PrinterAttendant& attendant);

}  // namespace editor
