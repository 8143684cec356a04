// The way of texts between the windows and the disk. Every load and save of a window goes through
// here, and here are the rules that keep a file from being overwritten by mistake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/desk/text_window.h"
#include "editor/files/copy_record.h"
#include "editor/files/param_file.h"
#include "editor/files/text_files.h"
#include "editor/ui/console.h"
#include "editor/ui/dialogs.h"
#include "platform/api/files.h"

namespace editor {

// Why a text was not saved: the disk's error, another text that has the file, or a rule of the
// editor's own.
struct SaveOutcome {
  // A text read only in part would cut its own file short.
  enum class Refusal { kNone, kNoName, kLoadedInPart };

  // That of a plain write.
  static SaveOutcome Of(DosError error) { return {.saved = !base::Failed(error), .error = error}; }

  explicit operator bool() const { return saved; }

  bool saved = false;
  DosError error = DosError::kNone;
  std::optional<int> held_by;  // As HolderOf gives it.
  Refusal refusal = Refusal::kNone;
};

// What a window may not do with a file that another holds.
inline constexpr base::Literal kOpenAction = "открыть файл"_cp;
inline constexpr base::Literal kNameAction = "назвать текст файлом"_cp;

// ", нет места на диске" and the like, where the error tells why; empty where it does not.
std::string WhyNotWritten(DosError error);
// ", неверный путь" for a name that the desk refuses, since a switch's value or a batch line would
// cut it: the manager could not open its file again. Empty for any other name.
std::string WhyNameRefused(const FileName& name);

class Documents {
 public:
  enum class Opened { kNothing, kWithTrouble, kWhole };

  Documents(Console& console, platform::Files& files, TextWindows& windows, ParamFile& params)
      : console_(console), files_(files), windows_(windows), params_(params), record_(files) {}

  // Gives the window the file, as far as it can be read, and the usual format. False when anything
  // had to be reported. At the start the earlier copies are announced once all texts are loaded,
  // since a copy may be another window's file.
  bool LoadWindowFile(TextWindow& window, const FileName& name, bool announce_copies = true);
  void AnnounceEarlierCopies(const TextWindow& window);
  // For a file that the user has chosen. One that is too large is split, and the window gets the
  // list of the pieces; one that cannot be read leaves the window as it is.
  Opened OpenChosenFile(TextWindow& window, const FileName& name);
  void UseUsualFormat(LineStore& text) const;

  // Keeps the old file as a backup. Saving under the window's own name makes its text unchanged.
  // No text is written over another's file: that text would live on only in its window.
  [[nodiscard]] SaveOutcome Save(TextWindow& window, const FileName& name);
  // ", нет места на диске", ", он открыт в окне 1", ", у текста нет имени" and the like.
  static std::string WhyNotSaved(const SaveOutcome& outcome);
  // Goes on asking until the text is saved or the user says no.
  void SaveIfChanged(TextWindow& window, bool without_asking);

  // Working copies. A copy belongs to the text that wrote it, as the copy record says, and holds
  // what no file of that text holds. A text writes its copy only under a free name or over its
  // own; a copy that it did not write is announced when its file is opened, and is neither written
  // over nor deleted until it is loaded and its text saved. A file of the copy's usual name that
  // the record does not name, a copy from elsewhere, is announced when it is newer than its file
  // and may be loaded, but it is never written over nor deleted. `anywhere`: where its folder
  // takes no copy, C:\TALK does.
  [[nodiscard]] SaveOutcome WriteWorkCopy(TextWindow& window, bool anywhere = false);
  // " Невозможно записать файл A.RAB, нет места на диске".
  std::string WhyNoCopy(const TextWindow& window, const SaveOutcome& outcome) const;
  // The text leaves its window, whatever takes its place. What no file holds lives on in its copy,
  // kept for the next start and the next opening of its file; the copy of a text that its file
  // holds goes. Where the copy is not beside its file, the user hears where it went.
  void LetGo(TextWindow& window) { LetGo(window, false); }
  // The same for the pocket's text, which then becomes the clipboard again. Nobody was asked, so
  // the user hears where the text went.
  void LetPocketGo();
  // For a text whose changes no file will hold, when the machine closes and nobody can be asked.
  void Rescue(TextWindow& window);
  // At the start: every copy that the record names, whatever the windows hold.
  void AnnounceCopiesAtStart();
  // Names the kept copies of the text, but `loaded`, one message for each text.
  void SayEarlierCopies(const TextWindow& window, std::string_view loaded = {});
  // The newest kept copy of the text, else the one that it last wrote or loaded, else the file of
  // the copy's usual name; empty if none.
  std::string CopyToLoad(const TextWindow& window);
  // The copy takes the place of the text, which is let go. A recorded copy is the text's own from
  // now on; one from elsewhere stays as it is.
  void TakeCopy(TextWindow& window, const std::string& copy, LineStore text);
  // Beside the file; for a text without a name, in the program's directory.
  std::string WorkCopyPath(const TextWindow& window) const;
  // Whether the text is one whose copies are kept: the pocket's only when it holds an opened file.
  bool KeepsCopies(const TextWindow& window) const;

  // The window, 1 to 9, or 0 for the pocket, that holds the file; none for any other file.
  std::optional<int> HolderOf(std::string_view path) const;
  // A file is held by one window, or by the pocket, at a time: two texts of one file would each
  // be saved over the other. Says so when another holds the file; `action` is "открыть файл" or
  // the like.
  bool RefusesHeld(const TextWindow& window, const FileName& name, std::string_view action);
  // For a name that the user gives: the same, and a name that the desk refuses is refused too.
  // The text's own name, which may come from an earlier run, is let be.
  bool RefusesName(const TextWindow& window, const FileName& name, std::string_view action);
  // "в окне 1" or "в кармане".
  static std::string WhereHeld(int holder);
  // As HolderOf, and the slot whose file window 2 keeps while it shows another.
  std::optional<int> HeldBy(std::string_view path) const;

  // What is typed into a field that was opened with the window's own name.
  FileName NameFor(const TextWindow& window, std::string_view typed) const;
  Answer AskName(const Prompt& prompt, std::string_view value);
  void ReportShortage(Room room);

 private:
  void ReportLoad(const LoadResult& result, const FileName& name);
  bool Split(TextWindow& window, bool cut_reported);
  bool IsNewer(std::string_view path, std::string_view than) const;
  int NumberOf(const TextWindow& window) const;
  // What the record calls the text's copies: its file, or the window of a text without a name.
  std::string OwnerOf(const TextWindow& window) const;
  bool MayWriteCopy(const TextWindow& window, std::string_view copy);
  // The first name, `base` with the extension RAB or a number and RAB, that the text may write.
  std::string FreeCopyName(const TextWindow& window, std::string_view base);
  void LetGo(TextWindow& window, bool say_where);
  void KeepRecordedCopies(const std::string& owner);
  // A copy for the user to know of; `stays` for a file that the record does not name.
  struct KeptCopy {
    std::string copy, owner;
    bool stays = false;
  };
  // Each text's, the newest first; in a window without a name those of every text without a name
  // come after the window's own.
  std::vector<std::vector<KeptCopy>> KeptCopiesOf(const TextWindow& window);
  // Each text's copies together, the newest first, and the texts in the order of their newest.
  std::vector<std::vector<KeptCopy>> ByText(std::vector<KeptCopy> copies);
  // The file of the copy's usual name, when it is there and the record calls it no text's copy.
  std::string UnrecordedCopyOf(const TextWindow& window);
  // One message for the copies of one text, the newest first; `window` holds the text, if any.
  void SayCopies(const TextWindow* window, const std::vector<KeptCopy>& copies);
  // The copy that the text wrote now holds a text that has left its window.
  void Keep(TextWindow& window);
  void TakeOver(TextWindow& window, const std::string& copy);
  // Whether the file holds the window's text as it is.
  bool Holds(std::string_view path, const TextWindow& window);
  // The text's own copy, once a file holds all that it holds. The one place where a copy goes.
  void DeleteOwnCopy(TextWindow& window);
  bool WrittenHere(std::string_view copy) const;
  bool IsKept(std::string_view copy) const;

  Console& console_;
  platform::Files& files_;
  TextWindows& windows_;
  ParamFile& params_;
  CopyRecord record_;
  // Full paths of the working copies that the texts in the windows have written or loaded, and of
  // those that hold texts that are in no window: of earlier runs, or let go in this one.
  std::vector<std::string> copies_written_;
  std::vector<KeptCopy> copies_kept_;
  // A text without a name has no file whose opening would call for its copies again.
  std::vector<std::string> nameless_said_;
};

}  // namespace editor
