// A text file as a document.
#pragma once

#include <memory>
#include <utility>

#include "viewer/document/document.h"
#include "viewer/document/line_decoder.h"
#include "viewer/document/line_index.h"
#include "viewer/document/text_scan.h"

namespace viewer {

class TextDocument final : public Document {
 public:
  // `converted` is the file itself when it was made from another format. With `remove_indent`
  // the left indent of the statistics is cut off every line that is not blank.
  TextDocument(BufferedFile file, LineIndex index, const FileStats& stats,
               std::unique_ptr<TemporaryFile> converted, LineDecoder& decoder,
               StoredIn stored = StoredIn::kItsCodePage, bool remove_indent = false)
      : stored_(stored),
        cut_indent_(remove_indent ? stats.left_indent : 0),
        converted_(std::move(converted)),
        file_(std::move(file)),
        index_(std::move(index)),
        stats_(stats),
        decoder_(decoder) {}

  const FileStats& Stats() const { return stats_; }

  LineNumber LineCount() const override { return index_.Count(); }
  std::string GetLine(LineNumber line) override;
  int ReadFaults() const override { return file_.Faults() + index_faults_; }

 private:
  StoredIn stored_;
  int cut_indent_;
  std::unique_ptr<TemporaryFile> converted_;
  BufferedFile file_;
  LineIndex index_;
  FileStats stats_;
  LineDecoder& decoder_;
  int index_faults_ = 0;
};

}  // namespace viewer
