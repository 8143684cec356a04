// The window of facts about the current document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/reading/reading_time.h"
#include "viewer/ui/widget_kit.h"

namespace viewer {

class Statistics {
 public:
  Statistics(const WidgetKit& kit, platform::Files& files, ReadingTime& reading_time)
      : kit_(kit), files_(files), reading_time_(reading_time) {}

  void ShowStatistics(DocWindow& window);

 private:
  // Each form carries its own label, because the spoken one contains marks for the voice that the
  // screen must not show.
  struct Fact {
    std::string shown;
    std::string spoken;
  };

  std::vector<Fact> FactsOf(const DocWindow& window, std::int64_t file_size);
  void SayAll(const std::vector<Fact>& facts);

  // Held by reference: all three objects must outlive this one.
  const WidgetKit& kit_;
  platform::Files& files_;
  ReadingTime& reading_time_;
};

}  // namespace viewer
