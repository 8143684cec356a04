#include "editor/files/printing.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/text_lines.h"
#include "editor/text/moves.h"

namespace editor {
namespace {

using Trouble = PrinterAttendant::Trouble;

constexpr std::string_view kSetLineSpacing = "\0333";
constexpr std::string_view kFormFeed = "\f";
constexpr int kPageNumberIndent = 31;
constexpr std::size_t kPageNumberLength = 20;

// The printer has its Ukrainian letters elsewhere, and lacks some.
std::string ForPrinter(std::string line) {
  constexpr std::string_view kOurs = "\t\n\r\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9";
  constexpr std::string_view kPrinters = "   \x83\xA3\xF2\xF3Ii\xF4\xF5";
  for (char& c : line) {
    if (const std::size_t index = kOurs.find(c); index != kOurs.npos) c = kPrinters[index];
  }
  return line;
}

class PrintJob {
 public:
  PrintJob(const UParameters& layout, platform::Files& files, PrinterAttendant& attendant)
      : layout_(layout),
        files_(files),
        attendant_(attendant),
        margin_(std::min(layout.UOts, kMaxLineLength), ' ') {}

  platform::DosError Run(const LineStore& text) {
    Ask(Trouble::kNeedsPaper);
    Send(std::string(kSetLineSpacing) + static_cast<char>(layout_.UInterLin));
    for (int line = 1; going_ && line <= text.Count(); ++line) {
      Print(ClosedForm(text.LineText(line)), line == 1);
    }
    // What was written last may be lost with it, and cannot be tried again.
    if (const platform::DosError error = printer_ ? printer_->Close() : platform::DosError::kNone;
        base::Failed(error)) {
      given_up_at_ = error;
    }
    return given_up_at_;
  }

 private:
  bool PageIsPrinted() const { return going_ && page_ > layout_.UFreePage; }
  void Ask(Trouble trouble) {
    going_ = going_ && attendant_.WantsToGoOn(trouble, platform::DosError::kNone);
  }

  void Print(const std::string& line, bool first) {
    const std::size_t marker = line.find(kPageMarker);
    const bool is_marker = marker != line.npos;
    const bool sheet_full =
        (layout_.UNLS > 0 && text_lines_ >= layout_.UNLS) || sheet_lines_ >= layout_.ULenPage;
    if ((is_marker && !first) || sheet_full) StartSheet();
    if (is_marker) {
      const std::string number = line.substr(marker + kPageMarker.size(), kPageNumberLength);
      page_number_ =
          number.starts_with('0') ? "" : margin_ + std::string(kPageNumberIndent, ' ') + number;
    }
    FeedTo(layout_.UpLin - 1);
    if (is_marker) return;
    ++text_lines_;
    if (!PageIsPrinted()) return;
    if (NumberIsNext()) PutLine(page_number_);
    PutLine(ForPrinter(margin_ + line));
  }

  void StartSheet() {
    FeedTo(layout_.ULenPage);
    if (PageIsPrinted()) Send(std::string(kFormFeed).append(base::kLineEnd));
    ++page_;
    sheet_lines_ = text_lines_ = 0;
    if (!going_ || page_ <= layout_.UFreePage + 1) return;
    attendant_.WaitForSheet();
    Ask(Trouble::kNeedsPaper);
  }

  bool NumberIsNext() const {
    return !page_number_.empty() && sheet_lines_ + 1 == layout_.UNumbLin;
  }

  void FeedTo(int sheet_line) {
    while (PageIsPrinted() && sheet_lines_ < sheet_line)
      PutLine(NumberIsNext() ? page_number_ : "");
  }

  void PutLine(std::string line) {
    ++sheet_lines_;
    Send(line.append(base::kLineEnd));
    if (going_ && attendant_.AsksForPause()) Ask(Trouble::kPaused);
  }

  void Send(std::string_view bytes) {
    while (going_ && !TrySend(bytes)) {
      going_ = attendant_.WantsToGoOn(Trouble::kPrinterError, error_);
      if (!going_) given_up_at_ = error_;
    }
  }

  bool TrySend(std::string_view bytes) {
    if (!printer_) {
      auto opened = files_.Open(platform::kPrinterName, platform::OpenMode::kAppend);
      error_ = opened ? platform::DosError::kNone : opened.Error();
      printer_ = std::move(opened).ValueOr(nullptr);
    }
    if (printer_) error_ = printer_->Write(bytes);
    if (base::Failed(error_)) printer_.reset();
    return printer_ != nullptr;
  }

  const UParameters& layout_;
  platform::Files& files_;
  PrinterAttendant& attendant_;
  const std::string margin_;
  std::unique_ptr<platform::File> printer_;
  bool going_ = true;
  platform::DosError error_ = platform::DosError::kNone;  // Of the last write.
  platform::DosError given_up_at_ = platform::DosError::kNone;
  int page_ = 1;
  int sheet_lines_ = 0;
  int text_lines_ = 0;
  std::string page_number_;
};

}  // namespace

platform::DosError PrintText(const LineStore& text, const UParameters& layout,
                             platform::Files& files, PrinterAttendant& attendant) {
  return PrintJob(layout, files, attendant).Run(text);
}

}  // namespace editor
