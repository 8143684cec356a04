// Any bytes in the viewer's own files: they are read without harm, and settings that were taken
// from them are written in a form that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/testing/test_machine.h"
#include "viewer/settings/cfg_file.h"
#include "viewer/settings/ini_file.h"
#include "viewer/stored/bookmark_file.h"
#include "viewer/stored/input_history.h"
#include "viewer/stored/last_positions.h"
#include "viewer/text/replacement_rules.h"

namespace viewer {
namespace {

// A broken rule ends in abort, because a crash is what libFuzzer records as a finding; unlike
// assert, the check stays in a build with NDEBUG.
void Require(bool holds) {
  if (!holds) std::abort();
}

void TrySettings(const std::string& bytes) {
  // No path exists for the parser, so a run depends on its bytes alone and not on a disk.
  const PathTest nothing_exists = [](std::string_view, PathKind) { return false; };
  ViewerSettings settings;
  ParseIni(bytes, settings, nothing_exists);
  // The bytes as the value of each key of one section.
  static const std::vector<IniSection> sections = IniSections();
  // The length picks the section: with five sections, 12 bytes would give index 2. Each key reader
  // there gets the whole input, which reaches them without the fuzzer having to guess a key's
  // name.
  for (const IniKey& key : sections[bytes.size() % sections.size()].keys) {
    key.read(UpperStr(bytes), settings, nothing_exists);
  }
  // ParseCfg refuses an image that is too short, so short input is padded to full size and must
  // then be accepted.
  Require(ParseCfg(base::PadRight(bytes, kCfgSize), settings));

  ViewerSettings again;
  Require(ParseIni(FormatIni(settings), again, nothing_exists).empty());
  Require(ParseCfg(FormatCfg(settings), again));
  // The two are compared as written files, so a value may be normalised on the first reading but
  // must not change on the second.
  Require(FormatIni(again) == FormatIni(settings) && FormatCfg(again) == FormatCfg(settings));
}

void TryRules(const std::string& bytes) {
  // The line is cut before the rules run, so the check below shows that replacements cannot make
  // it longer than the limit.
  std::string line = bytes.substr(0, kMaxLineLength);
  ApplyReplacements(ParseReplacementRules(base::SplitLines(bytes + "\n#a#\n^" + bytes)), line);
  Require(line.size() <= kMaxLineLength);
}

void TryRecords(const std::string& bytes) {
  // The machine is built once per process; the files under test are written again on each call.
  static platform::testing::TestMachine machine;
  platform::Files& files = machine.View().files;
  for (const std::string name : {"RQ.LPS", "RQ.VBM", "RQ.LDD"}) {
    machine.Disk().WriteBytes("C:\\TALK\\" + name, base::PadRight(bytes, 2560, '\0'));
  }
  const TextPosition position = LookUpLastPosition(files, bytes.substr(0, 3));
  Require(position.line >= 1 && position.column >= 1 && position.column <= 255);

  Bookmarks bookmarks = *ReadBookmarks(files, MainBookmarkFile());
  Require(EncodeBookmarks(bookmarks).size() == bookmarks.size() * 113);
  // Gives exactly two bookmarks whatever was read, default ones where the records gave fewer.
  bookmarks.resize(2);
  RemoveStaleBookmarks(files, bookmarks);

  InputHistory history(files, Question::kFileToOpen);
  while (history.Step(1)) Require(history.Selected().size() <= kMaxLineLength);
}

}  // namespace
}  // namespace viewer

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The length chooses the target, so no byte of the input is spent on a selector.
  switch (size % 3) {
    case 0: viewer::TrySettings(bytes); break;
    case 1: viewer::TryRules(bytes); break;
    default: viewer::TryRecords(bytes);
  }
  return 0;
}
