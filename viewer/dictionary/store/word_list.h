// Makes the dictionary's files from its readable source, for the build.
#pragma once

#include <string>
#include <vector>

#include "viewer/dictionary/store/dictionary_records.h"

namespace viewer {

// Lines of the form "word = translation", in any order; blank ones and those that begin with "#"
// are passed over. The result is sorted. Throws std::runtime_error for an entry that does not fit.
std::vector<DictionaryEntry> ParseWordList(const std::vector<std::string>& lines);

// RQ.ERD and RQ.NDX for sorted entries.
std::string ComposeDictionaryArchive(const std::vector<DictionaryEntry>& entries);
std::string ComposeDictionaryIndex(const std::vector<DictionaryEntry>& entries);

}  // namespace viewer
