/*
 * Turns each action of the manager into the lines of a DOS batch file and pairs them with an
 * ExitCode in an ExitRequest. Nothing is run here: the functions only build text, and the order of
 * lines is the order in which DOS will carry them out. Simple actions are one line from
 * OneLineBatch; longer ones use a BatchWriter and close with Finish or with WriteBatchTail, which
 * also gets the directory to name as origdir. Places supplies the paths, and curdir must begin
 * with a drive letter and a colon.
 */
#include "filemanager/batch/action_batches.h"

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "filemanager/state/manager_state.h"
#include "filemanager/state/mark_list.h"
#include "filemanager/state/program_files.h"

namespace filemanager {
namespace {

using base::JoinPath;

// For actions that need neither a head nor a tail around their line.
ExitRequest OneLineBatch(std::string line, ExitCode code) {
  BatchWriter batch;
  batch.WriteBatchLine(std::move(line));
  return batch.Finish(code);
}

std::string CurrentDrive(const Places& places) { return places.curdir.substr(0, 2); }

// "C:\GAMES\" becomes "C:\GAMES", the form in which directories are handed to the commands below.
std::string BarePath(std::string_view mark) { return std::string(base::TrimRight(mark, "\\")); }

// The call of a batch file that works on the file under the cursor.
std::string CallOnFile(std::string_view batch_name, std::string_view file, const Places& places) {
  // The batch file sees these as %1 to %6: the file, curdir, the program's directory, origdir, the
  // current drive and the program's drive. Blanks part them, so an empty or missing value would
  // shift all that follow.
  return "call " + InProgramDir(batch_name) + " " + std::string(file) + " " + places.curdir + " " +
         BareProgramDir() + " " + places.origdir + " " + CurrentDrive(places) + " " +
         ProgramDrive();
}

std::string TransferLine(Transfer transfer, std::string_view mark, const Places& places) {
  const bool copy = transfer == Transfer::kCopy;
  const std::string name(PathTail(mark));
  // A directory gets its full target path: "C:\GAMES\" with curdir "D:\OLD" is sent to
  // D:\OLD\GAMES. A file gets the target directory instead, and its bare name as the last
  // parameter.
  if (IsDirectoryMark(mark)) {
    return "call " + InProgramDir(copy ? "CopyDir.bat " : "MOVEDir.bat ") +
           base::UpperText(BarePath(mark) + " " + JoinPath(places.curdir, name));
  }
  return "call " + (copy ? "CopyFile.bat " : InProgramDir("MOVEFILE.BAT ")) +
         base::UpperText(std::string(mark) + " " + EnterablePath(places.curdir)) + " " +
         BareProgramDir() + " " + name;
}

void WriteUnpackLines(BatchWriter& batch, const Unpacking& unpacking, const Places& places) {
  const auto& [archive, subdirectory, keep_paths, mask] = unpacking;
  if (subdirectory) batch.WriteBatchLine("MD " + *subdirectory);
  // CD does not change the current drive in DOS, so the drive is switched first.
  batch.WriteBatchLine(CurrentDrive(places));
  // curdir has no final "\", and "CD C:" would only print a directory, so the path goes through
  // EnterablePath.
  batch.WriteBatchLine("CD " + subdirectory.value_or(EnterablePath(places.curdir)));
  // X unpacks with the stored paths, E puts all files into one directory.
  batch.WriteBatchLine(InProgramDir("JX ") + InProgramDir("ArchWork.JX ") +
                       (keep_paths ? "X " : "E ") + archive + " " + mask);
  // Climbs out of the archive's own directory; without one the batch never left curdir.
  if (subdirectory) batch.WriteBatchLine("CD .. ");
  // Or the tail would say that all was unpacked. CD leaves the ERRORLEVEL as it was.
  batch.WriteAbandonCheck();
}

}  // namespace

Places CurrentPlaces(const platform::Files& files) {
  const std::string drive = ProgramDrive();
  // If the drive cannot tell its current directory, its root is taken.
  return {.curdir = CurrentDirOf(files),
          .origdir = files.CurrentDirectoryOf(drive.front()).ValueOr(EnterablePath(drive))};
}

ExitRequest GoodbyeBatch() { return OneLineBatch("echo ДО СВИДАНИЯ!"_cp, ExitCode::kLeave); }

ExitRequest OpenBatch(std::string_view file, const Places& places) {
  // Blanks at the end of the name are cut off, or they would become part of the path and its
  // extension.
  const std::string path = JoinPath(places.curdir, base::TrimRight(file));
  const std::string_view extension = base::ExtensionOf(path);
  if (extension == ".EXE" || extension == ".COM") return OneLineBatch(path, ExitCode::kProgram);
  // Without CALL, DOS would not come back to the calling batch file when this one ends.
  if (extension == ".BAT") return OneLineBatch("CALL " + path, ExitCode::kProgram);
  return OneLineBatch(CallOnFile("ENTER.BAT", file, places), ExitCode::kCommand);
}

ExitRequest EditBatch(std::string_view file, const Places& places) {
  return OneLineBatch(CallOnFile("EDITOR.BAT", file, places), ExitCode::kCommand);
}

ExitRequest EditNamedBatch(std::string_view name) {
  return OneLineBatch("call " + InProgramDir("EDITOR.BAT  ").append(name), ExitCode::kCommand);
}

ExitRequest EditMarksBatch() {
  // Unlike ViewOutputBatch, this closes with Finish, so no tail and no origdir are written.
  BatchWriter batch;
  batch.WriteBatchHead();
  batch.WriteBatchLine("call EDITOR.BAT  "_cp + kMarksFile + " ");
  return batch.Finish(ExitCode::kProgram);
}

ExitRequest ViewOutputBatch(const Places& places) {
  BatchWriter batch;
  batch.WriteBatchHead();
  batch.WriteBatchLine("call EDITOR.BAT  "_cp + kOutputFile + " ");
  return batch.WriteBatchTail("", ExitCode::kHousekeeping, places.origdir);
}

ExitRequest CapturedCommandBatch(std::string_view command) {
  BatchWriter batch;
  // The redirection replaces the output of the command before. It stands at the end of the line,
  // so of a command with a pipe it catches only what the last part prints.
  batch.WriteBatchLine(std::string(command) + " > " + InProgramDir(kOutputFile) + " ");
  // Must come second, when the output file is complete.
  batch.WriteBatchLine(InProgramDir("Tirvel.EXE"));
  return batch.Finish(ExitCode::kCommand);
}

ExitRequest UserBatch(int number, std::string_view file, const Places& places) {
  // Number 3 calls ALT_F3.BAT with the same six parameters as ENTER.BAT gets.
  return CapturedCommandBatch(CallOnFile("ALT_F" + std::to_string(number) + ".BAT", file, places));
}

ExitRequest CommandBatch(std::string_view command) {
  return OneLineBatch(std::string(command), ExitCode::kCommand);
}

ExitRequest RenameDirectoryBatch(std::string_view old_name, std::string_view new_name,
                                 const Places& places) {
  BatchWriter batch;
  batch.WriteBatchHead();
  batch.WriteBatchLine("MOVE /Y " + JoinPath(places.curdir, old_name) + " " +
                       JoinPath(places.curdir, new_name));
  // "errorlevel 1" holds for 1 and above, so only an ERRORLEVEL of 0 takes this jump. The label is
  // not among the lines written here, so the writer has to supply it.
  batch.WriteBatchLine("if not errorlevel 1 goto MEndOK ");
  batch.WriteBatchLine("Dulmar Невозможно_переименовать_подкаталог_"_cp + old_name +
                       " !_Повторить_попытку? /M1"_cp);
  // Kept right behind the question, before another program can replace the ERRORLEVEL it has left.
  batch.WriteRetryChecks();
  batch.WriteBatchLine("Varnesh Ну, как хочешь! "_cp);
  return batch.WriteBatchTail("Факир был пьян и фокус не удался!"_cp, ExitCode::kHousekeeping,
                              places.origdir);
}

ExitRequest DeleteTreeBatch(std::string_view name) {
  // /Y answers DELTREE's own question, so once the batch runs nobody is asked any more. The name
  // goes in as given, without curdir.
  return OneLineBatch("DELTREE /Y "_cp + name, ExitCode::kHousekeeping);
}

ExitRequest DeleteMarkedTreesBatch(const std::vector<std::string>& marks) {
  BatchWriter batch;
  batch.WriteBatchLine("CLS ");
  for (const std::string& mark : marks) {
    batch.WriteBatchLine("DELTREE /Y " + BarePath(mark));
    // Checked after each tree, as the next DELTREE would overwrite the ERRORLEVEL.
    batch.WriteAbandonCheck();
  }
  batch.WriteBatchLine(InProgramDir("SAY ГОТОВО!"_cp));
  // Skips the message of an interrupted deletion, which can be reached only by a jump to MErrEnd.
  batch.WriteBatchLine("goto MEnd");
  batch.WriteBatchLine(":MErrEnd");
  batch.WriteBatchLine("Varnesh Удаление прервано!"_cp);
  // This batch has no tail, so it writes both of its labels itself.
  batch.WriteBatchLine(":MEnd");
  return batch.Finish(ExitCode::kDelete);
}

std::string_view PathTail(std::string_view mark) {
  // Without the trimming, "C:\GAMES\" would give an empty name instead of "GAMES". The result
  // points into `mark`, which must outlive it.
  return base::FileNameOf(base::TrimRight(mark, "\\"));
}

ExitRequest TransferBatch(Transfer transfer, const std::vector<std::string>& marks,
                          const Places& places) {
  const bool copy = transfer == Transfer::kCopy;
  BatchWriter batch;
  // The two kinds of transfer differ in their head, their message and their ExitCode, but share
  // the loop.
  copy ? batch.WriteBatchHead() : batch.WriteShortHead();
  for (const std::string& mark : marks) {
    batch.WriteBatchLine(TransferLine(transfer, mark, places));
    // Each mark has its own checks directly after its line, so a failure is dealt with before the
    // next mark is begun.
    batch.WriteRetryChecks();
  }
  return batch.WriteBatchTail(copy ? "Копирование прервано!"_cp : "Перенос прерван!"_cp,
                              copy ? ExitCode::kCopy : ExitCode::kMove, places.origdir);
}

ExitRequest PackBatch(const Packing& packing, const Places& places) {
  BatchWriter batch;
  // Writes one run of the archiver over one list file, with U for a copy and M for a move. `list`
  // ends in a blank, which parts it from the options and is harmless after "del".
  const auto pack = [&](std::string_view list_name, std::string_view options) {
    const std::string list = InProgramDir(list_name) + " ";
    batch.WriteBatchLine(InProgramDir("JX ") + InProgramDir("ARCHWORK.JX ") +
                         (packing.transfer == Transfer::kCopy ? "U " : "M ") +
                         JoinPath(places.curdir, packing.archive) + " @" + list +
                         std::string(options) + packing.size_option);
    // The list has served its run, and the line that deletes it must not come earlier.
    batch.WriteBatchLine("del " + list);
  };
  batch.WriteBatchLine("CLS");
  // Files and directories go into the same archive in two runs, because only directories take -r.
  // A list that holds nothing gets no run.
  if (packing.has_files) pack(kFileListFile, " ");
  if (packing.has_directories) pack(kDirectoryListFile, " -r ");
  batch.WriteBatchLine("");
  return batch.Finish(ExitCode::kArchive);
}

ExitRequest UnpackBatch(const std::vector<Unpacking>& archives, const Places& places) {
  BatchWriter batch;
  batch.WriteBatchLine("CLS");
  // Each archive sets the drive and the directory anew, so it does not depend on where the one
  // before it ended.
  for (const Unpacking& unpacking : archives) WriteUnpackLines(batch, unpacking, places);
  return batch.WriteBatchTail("Разпаковка прервана!"_cp, ExitCode::kUnpack, places.origdir);
}

}  // namespace filemanager
