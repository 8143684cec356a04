/*
 * Packs the user's place and settings into one binary record and unpacks it again. VisitFields is
 * the single description of the layout: EncodeState passes it a writer and DecodeState a
 * FieldFiller, so the two directions cannot drift apart. A record that fails its checks is dropped
 * whole, and LoadManagerState then starts from the defaults in the current directory.
 */
#include "filemanager/state/manager_state.h"

#include <algorithm>
#include <cstdint>

#include "base/record_fields.h"
#include "base/text.h"
#include "filemanager/state/program_files.h"

namespace filemanager {
namespace {

constexpr std::size_t kRecordSize = 1740;
constexpr std::size_t kTextCapacity = 160;
constexpr std::string_view kMagic = "ZL_VANT2";

// The layout of the record, for reading and for writing.
template <typename State, typename Fields>
void VisitFields(State& state, Fields& fields) {
  // The order and the widths are the file format. Line numbers take 16 bits and the rate 8, so a
  // new, moved or widened field breaks the reading of older records and concerns kRecordSize and
  // kMagic too.
  for (auto* number : {&state.StateCode, &state.FilesLine, &state.DirsLine, &state.MenuLine,
                       &state.SizeMenuLine}) {
    fields.template Number<std::int16_t>(*number);
  }
  fields.template Number<std::uint8_t>(state.SpeechRate);
  fields.Text(state.FileName, kMaxFileNameLength);
  fields.Text(state.DirName, kTextCapacity);
  fields.Text(state.CurrentDir, kTextCapacity);
  fields.Text(state.Mask, base::kMaxTextLength);
  fields.template Number<std::uint8_t>(state.DirsActive);
  fields.template Number<std::uint8_t>(state.SavedSpeechOn);
  for (auto* history :
       {&state.DirHistory, &state.CommandHistory, &state.EditHistory, &state.NewDirHistory,
        &state.MaskHistory, &state.ArchiveHistory, &state.RenameHistory}) {
    fields.Text(*history, kTextCapacity);
  }
}

// Gives a RecordReader the calls of a RecordWriter.
struct FieldFiller {
  template <typename Stored, typename Value>
  void Number(Value& value) {
    value = reader.Number<Stored>();
  }
  void Text(std::string& text, std::size_t capacity) { text = reader.Text(capacity); }

  base::RecordReader reader;
};

bool IsUsable(const ManagerState& state) {
  // The rate comes from an unsigned byte, so only its top needs a test: 120 passes and 121 is
  // refused. Lines count from 1; PlaceCursor later limits those of the two panels from above.
  return state.SpeechRate <= kSlowestRate &&
         std::min({state.FilesLine, state.DirsLine, state.MenuLine, state.SizeMenuLine}) >= 1;
}

}  // namespace

void ManagerState::PutCursorsOnTop() {
  // Names left here would win over the line numbers at the next reading.
  FileName.clear();
  DirName.clear();
  FilesLine = DirsLine = kFirstItemLine;
}

std::string EncodeState(const ManagerState& state) {
  base::RecordWriter writer;
  VisitFields(state, writer);
  writer.Text(kMagic, kMagic.size());
  return writer.Record();
}

std::optional<ManagerState> DecodeState(std::string_view record) {
  ManagerState state;
  FieldFiller filler{base::RecordReader(record)};
  VisitFields(state, filler);
  // The magic ends the record, so a short or shifted one fails here.
  const bool ours = filler.reader.Text(kMagic.size()) == kMagic;
  if (!ours || !filler.reader.Sound() || !IsUsable(state)) return std::nullopt;
  return state;
}

platform::DosError SaveManagerState(platform::Files& files, const ManagerState& state) {
  return files.Save(InProgramDir(kStateFile), EncodeState(state));
}

ManagerState LoadManagerState(platform::Files& files) {
  const std::string record = files.ReadAll(InProgramDir(kStateFile), kRecordSize).ValueOr({});
  return DecodeState(record).value_or(ManagerState{.CurrentDir = CurrentDirOf(files)});
}

std::string CurrentDirOf(const platform::Files& files) {
  return std::string(base::TrimRight(files.CurrentDirectory(), "\\"));
}

std::string EnterablePath(std::string_view directory) {
  return std::string(directory) + (directory.ends_with(':') ? "\\" : "");
}

}  // namespace filemanager
