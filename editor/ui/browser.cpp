/*
 * Lets the user walk through drives and directories and leave with the full path of a file or a
 * directory. Within a Visit, ListLoop runs the keys of the active pane until one concerns both
 * lists, and Act turns that key into a Choice or into a change after which the loop goes on.
 * Rebuild refills both panes from the current directory, and names in the lists are taken relative
 * to it, so paths must be formed before it changes. The mask and the remembered place outlive a
 * Visit; they belong to Browser and its ParamFile.
 */
#include "editor/ui/browser.h"

#include <utility>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/error_text.h"
#include "editor/text/search.h"
#include "editor/ui/cursor_keys.h"
#include "editor/ui/file_lists.h"
#include "speech/basics/field_strings.h"

namespace editor {
namespace {

using base::Failed;
using Lines = std::vector<std::string>;

// The fields of the remembered place. The first tells the list that was active.
enum PlaceField { kDirectoryField = 2, kDirectoryLineField, kFileLineField };

Lines WithListKeyHelp(Lines lines, std::string_view last_line) {
  lines.insert(lines.end(), {"Ins - установить/снять отметку строки, "_cp,
                             "Ctrl_Home - переход на предыдущую отмеченную строку, "_cp,
                             "Ctrl_End - переход на следущую отмеченную строку, "_cp,
                             "Здесь действуют все клавиши для движения по тексту, "_cp});
  lines.emplace_back(last_line);
  return lines;
}

LineStore CommandHelp() {
  Lines lines = WithListKeyHelp(
      {"Диск - смена диска,"_cp, "Маска - смена маски,"_cp,
       "Имя_файла - непосредственный ввод имени файла, "_cp,
       "  в том числе и выбор по списку использовавшихся имен, "_cp,
       "Enter - выполнить команду, "_cp, "Esc - завершить работу с меню команд, "_cp},
      "а также поиск по префиксу "_cp);
  lines.insert(lines.end(), {"ВНИМАНИЕ! Если Вы просматривали файлы, то и при смене "_cp,
                             "   диска Вам будет предложен список файлов, а если  "_cp,
                             "   просматривали каталоги, то список каталогов, "_cp});
  return LineStore(StoreKind::kList, lines);
}

Pane ListPane(int left, int top, int width, int height) {
  Pane pane{.frame = MenuFrame(), .WholeLineSpeech = true};
  pane.frame.Left = left;
  pane.frame.Top = top;
  pane.frame.Width = width;
  pane.frame.Height = height;
  return pane;
}

// A text that is not found leaves the cursor where it was.
void Select(LineStore& list, std::string_view line_text) {
  list.cursor.line = FindLine(list, line_text).value_or(list.cursor.line);
}

// The blank is kept: "A.TXT 120" gives "A.TXT ". A line without a blank gives an empty string,
// since npos + 1 wraps to 0.
std::string FirstWordOf(const LineStore& list) {
  const std::string_view line = list.CursorText();
  return std::string(line.substr(0, line.find(' ') + 1));
}

}  // namespace

// One call of the browser. It walks by changing the current directory, and changes back at its end.
class Browser::Visit {
 public:
  // Notes the current directory before the walk can change it. `collect` is held by reference and
  // must outlive the visit.
  Visit(Browser& browser, std::string_view file_name, const Collector& collect)
      : browser_(browser),
        console_(browser.console_),
        files_(browser.files_),
        file_name_(file_name),
        collect_(collect),
        home_(files_.CurrentDirectory()) {}
  ~Visit() { (void)files_.ChangeDirectory(home_); }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

  Choice Run(List first) {
    // Must come first: it fills both lists, whose entries are counted below.
    ReturnToLastPlace();
    const OpenPane open_directories(console_.display, directories_);
    const OpenPane open_files(console_.display, file_list_);
    const bool has_directories = !DirectoryOnLine(directories_.text, kHereLine + 1).empty();
    const bool has_files = file_list_.text.Count() > kMaskLine;
    // If both lists have entries, or neither has, `first` decides; otherwise the list with entries
    // wins. With subdirectories but no files the comparison is false and has_files gives false, so
    // the directories open even when files were asked for.
    in_files_ = has_directories == has_files ? first == List::kFiles : has_files;
    if (in_files_ != (first == List::kFiles)) console_.tones.PlayTone({250, 70ms});

    std::optional<Choice> choice;
    while (!choice) choice = Act(ListLoop());
    browser_.params_.browser_place = (in_files_ ? "|F|" : "|D|") + CurrentFolder(files_) + '|' +
                                     std::string(directories_.text.CursorText()) + '|' +
                                     FirstWordOf(file_list_.text) + '|';
    HandOverMarked();
    return *choice;
  }

 private:
  Pane& Active() { return in_files_ ? file_list_ : directories_; }

  // Uses fields 2 to 4; the active list comes from Run's argument. The directory must be current
  // before Rebuild reads it, and the cursor lines can be looked up only in the rebuilt lists. A
  // missing field counts as empty.
  void ReturnToLastPlace() {
    const auto field = [&](PlaceField number) {
      return speech::FindField(browser_.params_.browser_place, number).value_or("");
    };
    if (!field(kDirectoryField).empty()) GoToDirectory(field(kDirectoryField));
    Rebuild();
    Select(directories_.text, field(kDirectoryLineField));
    Select(file_list_.text, field(kFileLineField));
  }

  // To the directory part of the path or, where that is gone, to the nearest one above it.
  void GoToDirectory(std::string_view path) {
    std::string_view directory = base::DirectoryOf(path);
    while (files_.ChangeDirectory(directory) == platform::DosError::kPathNotFound) {
      // The trim makes the climb end: a path that closes with a separator is its own directory
      // part. "C:\A\B\" is cut to "C:\A\B" and gives "C:\A\"; "C:\" is cut to "C", which has no
      // directory part, and the search stops.
      const std::string_view above = base::DirectoryOf(base::TrimRight(directory, "\\/:"));
      if (above.empty()) return;
      directory = above;
    }
  }

  // Replaces the text of both panes, and with it their cursors and marks, so a caller that wants a
  // certain line selected must do that afterwards.
  void Rebuild() {
    platform::DosError trouble = platform::DosError::kNone;
    directories_.text = DirectoryList(files_, trouble);
    file_list_.text = FileList(files_, browser_.mask_, trouble);
    if (platform::Failed(trouble)) console_.speech.SendSpeech(base::ErrorText(trouble));
    const auto renew = [&](Pane& pane, const std::string& title, int entries) {
      pane.frame.TopLine = 1;
      console_.display.SetFrameTitle(pane, title + std::to_string(entries));
      console_.display.RedrawWindow(pane);
    };
    // The lines above the entries are the lists' own, and count for nothing.
    int subdirectories = 0;
    // Entries follow kHereLine without a gap, and the first line that yields no name ends the
    // count.
    while (!DirectoryOnLine(directories_.text, kHereLine + subdirectories + 1).empty()) {
      ++subdirectories;
    }
    renew(directories_, "Подкаталогов: "_cp, subdirectories);
    renew(file_list_, "Маска: "_cp + browser_.mask_ + ", файлов: "_cp,
          file_list_.text.Count() - kMaskLine);
  }

  // Runs the keys of one list, and gives the first that concerns the browser as a whole.
  Key ListLoop() {
    // A copy, so the Shift bindings last for this call alone. They stand for Ins and Shift-Ins,
    // and exist only when somebody collects the marks.
    ButtonKeyTable buttons = speech::kStandardButtons;
    if (collect_) {
      buttons[speech::kWithShift + platform::kLeftButton] = Key::kIns;
      buttons[speech::kWithShift + platform::kRightButton] = kShiftIns;
    }
    console_.display.RedrawWindow(Active());
    console_.speech.SendSpeech(in_files_ ? "Файл"_cp : "Каталог"_cp);
    console_.speech.SayMessage(Active().text.CursorText());
    while (true) {
      const Key key = console_.input.WaitForKey(buttons);
      // The range test relies on Alt-1 to Alt-0 having consecutive codes with Alt-0 last, as on
      // the digit row.
      if (key == Key::kEnter || key == Key::kEsc || key == Key::kTab || key == Key::kF10 ||
          (key >= Alt('1') && key <= Alt('0'))) {
        return key;
      }
      if (key == Key::kF1) ShowHelp();
      if (key == Ctrl('O')) console_.speech.SendSpeech("Атрибуты"_cp);
      // This object lives for one key. Whatever must last until the next one, such as a typed
      // prefix, is kept in the pane.
      CursorKeys(console_, Active()).ListKeys(key);
    }
  }

  // An empty result keeps Run's loop going, and ListLoop then announces the active list anew. The
  // order of the tests matters: Enter on a file has already returned when Enter in the file list
  // is taken to mean the mask.
  std::optional<Choice> Act(Key key) {
    if (key == Key::kEsc) return Choice{false, SelectedDirectory()};
    if (key == Key::kF10) return RunCommandMenu();
    const std::string file = FileOnLine(file_list_.text, file_list_.text.cursor.line);
    if (key == Key::kEnter && in_files_ && !file.empty())
      return Choice{true, files_.FullPath(file)};
    if (key == Key::kTab) {
      if (in_files_) HandOverMarked();
      in_files_ = !in_files_;
    } else if (key == Key::kEnter && in_files_) {
      ChangeMask();
    } else if (key == Key::kEnter) {
      EnterDirectory();
    } else if (key == Alt('0')) {
      (void)files_.ChangeDirectory(browser_.start_directory_);
      Rebuild();
    } else {
      // Alt-1 to Alt-9 arrive here. Alt-3 lies two scan codes after Alt-1, so it gives 'A' + 2,
      // drive C.
      GoToRoot(static_cast<char>('A' + ScanOf(key) - ScanOf(Alt('1'))));
    }
    return std::nullopt;
  }

  // From the file list the answer is the current directory, wherever the directory cursor stands.
  // On the parent line C:\A\B gives C:\A\.
  std::string SelectedDirectory() const {
    const int line = in_files_ ? kHereLine : directories_.text.cursor.line;
    if (line == kParentLine) return std::string(base::DirectoryOf(files_.CurrentDirectory()));
    return base::JoinPath(CurrentFolder(files_) + DirectoryOnLine(directories_.text, line), {});
  }

  void EnterDirectory() {
    const int line = directories_.text.cursor.line;
    if (line == kDriveLine) return ChangeDrive();
    const std::string left = files_.CurrentDirectory();
    // Formed before ChangeDirectory, since SelectedDirectory builds on the current directory.
    const std::string path = SelectedDirectory();
    const platform::DosError error = files_.ChangeDirectory(path);
    if (error == platform::DosError::kPathNotFound) {
      MessageBox(console_, "Указанный каталог "_cp + base::TrimRight(path, "\\") +
                               " не найден. Doserror="_cp +
                               base::PadLeft(std::to_string(static_cast<int>(error)), 4));
    }
    Rebuild();
    // After going up, the cursor is put on the directory just left: coming from C:\DOS\BIN, "BIN\"
    // is looked up in the list of C:\DOS. If the directory did not change there is no such entry
    // to look for.
    if (line == kParentLine && left != files_.CurrentDirectory()) {
      Select(directories_.text, std::string(base::FileNameOf(left)) + '\\');
    }
  }

  void GoToRoot(char drive) {
    const std::string name{drive, ':'};
    if (Failed(files_.ChangeDirectory(name + '\\'))) {
      // A drive that is listed but fails is reported as not ready, an unlisted one as absent.
      MessageBox(console_, base::Contains(files_.Drives(), drive)
                               ? "Диск "_cp + name + " не готов."_cp
                               : "Нет диска "_cp + name + " .");
    }
    Rebuild();
  }

  void ChangeDrive() {
    // With any other answer no change of directory succeeded, so the lists still hold.
    if (AskDrive(console_, files_, {" Какой диск "_cp, "Задайте каталог. Сейчас"_cp, "", 23},
                 {files_.CurrentDrive(), ':'},
                 browser_.params_.histories.directories) == DriveAnswer::kChanged) {
      Rebuild();
    }
  }

  void ChangeMask() {
    browser_.AskMask({" Маска "_cp + browser_.mask_, " Задайте маску, сейчас"_cp, "", 30});
    Rebuild();
  }

  std::optional<Choice> RunCommandMenu() {
    // These are line numbers in ChooseCommand's menu and must keep its order. The 0 for Esc
    // matches none of them, and browsing goes on.
    enum Line { kDrive = 1, kMask, kName };
    const int line = ChooseCommand();
    if (line == kDrive) ChangeDrive();
    if (line == kMask) ChangeMask();
    if (line != kName) return std::nullopt;
    const Answer answer = InputLine(console_, {" Какое имя файла "_cp, "", "", 30}, file_name_,
                                    browser_.params_.histories.file_names);
    if (!answer.Given()) return std::nullopt;
    // Completed here, before ~Visit changes back, so a bare name means a file in the browsed
    // directory.
    return Choice{true, files_.FullPath(answer.text)};
  }

  // The line of the command; 0 after Esc.
  int ChooseCommand() {
    Pane menu = ListPane(33, 8, 14, 3);
    menu.text = LineStore(StoreKind::kList, Lines{"Каталог "_cp, "Маска "_cp, "Имя_файла "_cp});
    const OpenPane open(console_.display, menu);
    console_.speech.SayMessage(menu.text.CursorText());
    while (true) {
      const Key key = console_.input.WaitForKey();
      if (key == Key::kEsc || key == Key::kEnter)
        return key == Key::kEsc ? 0 : menu.text.cursor.line;
      if (key == Key::kF1) browser_.help_.ShowTextWindow(" Назначение команд "_cp, CommandHelp());
      CursorKeys(console_, menu).ListKeys(key);
    }
  }

  // Call it while the listed directory is current, because FullPath gets a bare name. The scan
  // starts below the mask line since Shift-Ins marks every line, including the list's own.
  Lines MarkedPaths() const {
    Lines paths;
    const LineStore& list = file_list_.text;
    for (int line = kMaskLine + 1; line <= list.Count(); ++line) {
      if (list.MarkOf(line).IsSet()) paths.push_back(files_.FullPath(FileOnLine(list, line)));
    }
    return paths;
  }

  // Passes on the whole set of marks each time, on Tab out of the files and at the end of Run, so
  // a collector can receive the same path twice.
  void HandOverMarked() {
    if (collect_) collect_(MarkedPaths());
  }

  // Has to stay in step with Act: Enter means something different in the directories, on the mask
  // line and on a file.
  void ShowHelp() {
    Lines lines = {"Текущий каталог: "_cp + files_.CurrentDirectory()};
    if (collect_) lines.push_back("Включен перенос имен файлов в карман,"_cp);
    if (in_files_) {
      lines.push_back("Отмечено "_cp + std::to_string(MarkedPaths().size()) + " файлов,"_cp);
    }
    lines.insert(
        lines.end(),
        {in_files_ ? "Tab - перейти к просмотру каталогов,"_cp
                   : "Tab - перейти к просмотру файлов, "_cp,
         "F10 - войти в меню файловых команд "_cp, "Esc - завершить просмотр, "_cp,
         !in_files_                                 ? "Enter - войти в каталог, "_cp
         : file_list_.text.cursor.line == kMaskLine ? "Enter - сменить маску, "_cp
                                                    : "Enter - взять имя файла и путь, "_cp,
         "Alt_0 - перерейти в стартовый каталог, "_cp,
         "Alt_1..Alt_9 - перерейти в корень диска A..I,"_cp});
    browser_.help_.ShowTextWindow(
        Active().frame.Title,
        LineStore(StoreKind::kList, WithListKeyHelp(lines, "а также поиск по префиксу. "_cp)));
  }

  Browser& browser_;
  Console& console_;
  platform::Files& files_;
  const std::string file_name_;
  const Collector& collect_;
  const std::string home_;
  Pane directories_ = ListPane(4, 4, 36, 17);
  Pane file_list_ = ListPane(44, 4, 32, 17);
  bool in_files_ = false;
};

// start_directory_ is fixed here, as the goal of Alt-0, whereas Visit::home_ is taken anew for
// each call.
Browser::Browser(Console& console, HelpWindow& help, platform::Files& files, ParamFile& params)
    : console_(console),
      help_(help),
      files_(files),
      params_(params),
      start_directory_(files.CurrentDirectory()),
      mask_(speech::FindField(params.histories.masks, 1).value_or("*.*")) {}

// The temporary Visit is destroyed once the Choice is made, which restores the directory; the full
// path in the Choice does not depend on it.
Browser::Choice Browser::BrowseFiles(List first, std::string_view file_name,
                                     const Collector& collect) {
  return Visit(*this, file_name, collect).Run(first);
}

// C:\DOC\A.TXT gives "|F|C:\DOC\||A.TXT|", with no directory line in field 3. An empty path means
// the current folder.
void Browser::StartAtFile(std::string_view path) {
  const std::string directory(path.empty() ? CurrentFolder(files_) : base::DirectoryOf(path));
  params_.browser_place = "|F|" + directory + "||" + std::string(base::FileNameOf(path)) + '|';
}

void Browser::StartInCurrentDirectory(List list) {
  params_.browser_place = (list == List::kFiles ? "|F|" : "|D|") + CurrentFolder(files_);
}

// The mask follows Given() and the result follows Entered(), so do not read the result as "the
// mask has changed".
bool Browser::AskMask(const Prompt& prompt) {
  const Answer answer = InputLine(console_, prompt, mask_, params_.histories.masks);
  if (answer.Given()) mask_ = answer.text;
  return answer.Entered();
}

// read_at_once also records a failed try: it is set after the first failure, so giving up then
// yields kGivenUpAfterFailure instead of kRefused. The text that failed is offered again. On
// success the new directory stays current for the caller.
DriveAnswer AskDrive(Console& console, platform::Files& files, Prompt prompt, std::string value,
                     std::string& history) {
  while (true) {
    const Answer answer = InputLine(console, prompt, value, history);
    if (!answer.Entered()) {
      return prompt.read_at_once ? DriveAnswer::kGivenUpAfterFailure : DriveAnswer::kRefused;
    }
    if (!Failed(files.ChangeDirectory(answer.text))) return DriveAnswer::kChanged;
    value = answer.text;
    prompt = {prompt.title, "Диск не готов"_cp, " Проверьте готовность "_cp, prompt.field_width,
              true};
  }
}

}  // namespace editor
