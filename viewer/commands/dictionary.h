// Looks up the English word under the cursor, and lets the user browse on from there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "viewer/dictionary/store/dictionary_store.h"
#include "viewer/document/doc_window.h"
#include "viewer/document/memory_gauge.h"
#include "viewer/ui/widget_kit.h"

namespace viewer {

class Dictionary {
 public:
  Dictionary(const WidgetKit& kit, platform::Files& files, const MemoryGauge& memory)
      : kit_(kit), files_(files), memory_(memory) {}

  void LookUpWord(DocWindow& window);

 private:
  // False when a word that was asked for is not there.
  bool LookUp(DictionaryStore& store, std::string_view word);
  // Gives the key that leads away from the entry.
  Key ShowEntry(const DictionaryEntry& entry, bool found);
  std::int64_t Browse(Key key, std::int64_t entry, std::int64_t count);
  std::optional<std::string> AskWord();

  const WidgetKit& kit_;
  platform::Files& files_;
  const MemoryGauge& memory_;
};

}  // namespace viewer
