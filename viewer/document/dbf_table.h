// A dBASE table as a document: a line for each record, with the value of one field in it. Nothing
// that the file's header says is trusted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/document/buffered_file.h"
#include "viewer/document/document.h"
#include "viewer/text/word_bounds.h"

namespace viewer {

struct DbfField {
  // Empty for a type that we do not know.
  std::string_view TypeName() const;

  std::string name;
  char type = ' ';
  std::int64_t displacement = 0;
  int width = 0;
};

class DbfTable final : public Document {
 public:
  explicit DbfTable(BufferedFile file);

  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // From 1.
  int FieldNumber() const { return field_; }
  DbfField Field() const { return fields_.empty() ? DbfField() : fields_[field_ - 1]; }
  // False when there is no field on that side.
  bool MoveField(Direction direction);

  int RecordLength() const { return record_length_; }
  // The date of the last change, as day/month/year.
  const std::string& Updated() const { return updated_; }

  LineNumber LineCount() const override { return record_count_; }
  std::string GetLine(LineNumber line) override;
  int ReadFaults() const override { return file_.Faults(); }

 private:
  void ReadFields();

  BufferedFile file_;
  std::vector<DbfField> fields_;
  int field_ = 1;
  LineNumber record_count_ = 0;
  int header_length_ = 0;
  int record_length_ = 0;
  std::string updated_;
};

}  // namespace viewer
