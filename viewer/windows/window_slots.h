// The nine numbered places for documents, one of which is current. Any of them may be empty.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "viewer/document/doc_window.h"
#include "viewer/windows/document_loader.h"

namespace viewer {

class WindowSlots {
 public:
  static constexpr int kCount = 9;

  WindowSlots(DocumentLoader& loader, platform::Files& files, const ViewerSettings& settings)
      : loader_(loader), files_(files), settings_(settings) {}

  int CurrentNumber() const { return current_; }
  void Select(int number) { current_ = number; }
  // Null for an empty slot.
  DocWindow* At(int number) { return slots_[number - 1] ? &*slots_[number - 1] : nullptr; }
  DocWindow* Current() { return At(current_); }

  // Of a window that was there before, only the rectangle and the search text stay. A document
  // that cannot be read leaves the slot as it was, and gives the reason.
  base::DosError Open(int number, std::string_view file_name);
  // Closing keeps the position and removes temporary files. It neither speaks nor waits.
  void Close(int number);
  void CloseAll();

 private:
  DocumentLoader& loader_;
  platform::Files& files_;
  const ViewerSettings& settings_;
  std::array<std::optional<DocWindow>, kCount> slots_;
  int current_ = 1;
};

}  // namespace viewer
