// Turns the stored bytes of a line into the text that is shown and spoken, as the settings say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api/files.h"
#include "viewer/settings/viewer_settings.h"
#include "viewer/text/replacement_rules.h"

namespace viewer {

class LineDecoder {
 public:
  LineDecoder(platform::Files& files, const ViewerSettings& settings)
      : files_(files), settings_(settings) {}

  // `cut_indent` characters are cut off the left of a line that is not blank.
  std::string Decode(std::string_view bytes, StoredIn stored = StoredIn::kItsCodePage,
                     int cut_indent = 0);

  // Loaded rules stay in force, whatever becomes of their file, until they are released.
  void LoadReplacements();
  void ReleaseReplacements() { loaded_rules_.reset(); }

  // The user's code table, and rules that are not loaded, are read anew when next needed.
  void RereadFiles();

  // Why the files that the settings name cannot be read now, or kNone. A missing one is not
  // reported: it leaves the lines as they are.
  base::DosError UserTableError() const;
  base::DosError ReplacementsError() const;

 private:
  std::string ReplacementFile() const;
  const CodeTable& UserTable();
  const ReplacementRules& Rules();
  std::optional<ReplacementRules> ReadRules(std::size_t max_line_length);

  platform::Files& files_;
  const ViewerSettings& settings_;
  std::optional<ReplacementRules> loaded_rules_;
  std::optional<ReplacementRules> file_rules_;
  std::optional<CodeTable> user_table_;
};

}  // namespace viewer
