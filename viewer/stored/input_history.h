// RQ.LDD: the last answers to each of the viewer's questions.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace viewer {

// The numbers of the records.
enum class Question {
  kFileToOpen,
  kSearchText,
  kBlockFile,
  kBookmarkName,
  kDocumentFile,
  kUserTable,
  kDictionaryWord,
  kBookmarksTarget,
  kBookmarksSource,
  kReplacementFile,
};

// The first slot is what the question starts with and is never stored; the newest answer is next.
class InputHistory {
 public:
  InputHistory(platform::Files& files, Question question);

  // Whether the question has a record yet.
  bool Exists() const { return exists_; }
  void SetFirstSlot(std::string_view text) { slots_.front() = text; }
  const std::string& Selected() const { return slots_[selected_]; }
  // To an older answer with 1 and a newer one with -1; false at either end.
  bool Step(int step);
  // Remembers an answer, unless it is the selected or the newest one.
  void Push(std::string_view answer);

 private:
  platform::Files& files_;
  std::size_t record_;
  bool exists_ = false;
  std::array<std::string, 10> slots_;
  int selected_ = 0;
};

}  // namespace viewer
