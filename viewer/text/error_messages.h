// The errors that the viewer reports and then goes on from, and their words.
#pragma once

#include <string>
#include <string_view>

namespace viewer {

enum class Error {
  kBookmarkLineMissing = 1,
  kBookmarkNotAdded = 2,
  kBookmarkFile = 3,
  kNoMemory = 4,
  kMemoryUnusable = 5,
  kLineNotAdded = 6,
  kCannotCreateFile = 7,
  kFileNotFound = 8,
  kCfgNotCreated = 9,
  kCfgNotWritten = 10,
  kIniNotCreated = 11,
  kCfgNotOpened = 12,
  kCfgNotRead = 13,
  kIniNotOpened = 14,
  kIniGeneral = 15,
  kIniInterface = 16,
  kIniBookmarks = 17,
  kIniSpeech = 18,
  kIniReading = 19,
  kIniSound = 20,
  kIniColours = 21,
  kIniStrayLine = 22,
  kIniStartup = 23,
  kIniOutlook = 24,
  kIndexNotOpened = 25,
  kIndexNotRead = 26,
  kDictionaryNotOpened = 27,
  kWordNotFound = 28,
  kArchiveNotOpened = 29,
  kDictionaryNotCreated = 30,
  kArchiveNotUnpacked = 31,
  kIniLanguage = 32,
};

struct ErrorMessage {
  std::string_view title;   // Shown and spoken; its blanks centre it in the box.
  std::string explanation;  // Spoken on request.
};

ErrorMessage MessageOf(Error error);

}  // namespace viewer
