// Divides a text into lines while the user watches, hears and may interrupt it.
#pragma once

#include <cstdint>
#include <limits>

#include "viewer/document/line_index.h"
#include "viewer/document/memory_gauge.h"
#include "viewer/document/text_scan.h"
#include "viewer/ui/ui.h"

namespace viewer {

// For one file. Throws FatalExit.
class TextLoader {
 public:
  TextLoader(const Ui& ui, const MemoryGauge& memory, const ViewerSettings& settings,
             BufferedFile& file, LineIndex& index, StoredIn stored)
      : ui_(ui),
        memory_(memory),
        settings_(settings),
        file_(file),
        index_(index),
        vote_(stored),
        converted_(stored != StoredIn::kItsCodePage) {}

  // Fills the index.
  void Load();

  const FileStats& Stats() const { return stats_; }
  // The user has chosen to have the left indent cut off every line.
  bool RemoveIndent() const { return remove_indent_; }
  const CodePageVote& Vote() const { return vote_; }

 private:
  void Analyse();
  void AskAboutIndent();
  void LimitToMemory();
  // Gives how many bytes it has used up.
  std::size_t AddLines(std::int64_t offset, std::string_view block);
  bool UserLetsItGoOn();
  void DrawLoadingBox();
  void ShowProgress();
  LineNumber LinesExpected() const { return std::min(stats_.line_count, limit_); }
  std::string PercentDone() const;

  Ui ui_;
  const MemoryGauge& memory_;
  const ViewerSettings& settings_;
  BufferedFile& file_;
  LineIndex& index_;
  FileStats stats_;
  CodePageVote vote_;
  LineNumber limit_ = std::numeric_limits<LineNumber>::max();
  bool converted_;
  bool remove_indent_ = false;
};

}  // namespace viewer
