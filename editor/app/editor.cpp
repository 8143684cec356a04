#include "editor/app/editor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text_lines.h"
#include "editor/app/command_codes.h"

namespace editor {
namespace {

constexpr Duration kWorkCopyInterval = 300s;
constexpr std::size_t kLargestParamFile = 64 << 10;

// The one that the command line names counts only if it can be read, and is not one of the texts
// that the command line names: the settings would be written over it.
FileName ParamFileName(platform::Files& files, const Options& options) {
  const FileName given = Resolve(files, options.param_file);
  const bool names_text = std::ranges::any_of(
      std::array{options.pocket_file, options.window1_file, options.window2_file},
      [&](const std::string& text) {
        return IsSameFile(files, given.path, Resolve(files, text).path);
      });
  if (!given.IsEmpty() && !names_text && files.ReadAll(given.path, kLargestParamFile)) return given;
  return Resolve(files, std::string(platform::kProgramDir) + "t.par");
}

constexpr ButtonKeyTable kTextButtons = [] {
  ButtonKeyTable buttons = speech::kStandardButtons;
  buttons[platform::kLeftButton] = Shift(Key::kF10);
  buttons[platform::kRightButton] = Key::kF10;
  return buttons;
}();

}  // namespace

Editor::Editor(const platform::Services& services, Console& console, LanguageFiles& languages,
               const Options& options, MenuArchive menus)
    : services_(services),
      console_(console),
      languages_(languages),
      options_(options),
      bookmark_file_(Resolve(services.files, options.bookmark_file)),
      param_file_(ParamFileName(services.files, options)),
      params_(
          ParseParamFile(services.files.ReadAll(param_file_.path, kLargestParamFile).ValueOr({}))),
      help_(console),
      menu_(console, std::move(menus), params_.menu_marks),
      browser_(console, help_, services.files, params_),
      dictionary_(console, help_, browser_, services.files, params_.histories.directories,
                  options.dictionary_directory),
      settings_(console, languages, options, services.speech.Loaded()),
      documents_(console, services.files, windows_, params_),
      desk_(console, services.files, windows_, documents_, settings_, params_, param_file_),
      search_(console, windows_, params_.histories),
      blocks_(console, services.files, windows_, documents_, browser_),
      files_(console, services.files, windows_, documents_, browser_),
      disk_(console, services.files, windows_, documents_, browser_, params_.histories),
      format_(console, services.files, services.clock, windows_, documents_, params_.parameters) {}

void Editor::Run() {
  try {
    Start();
    Finish(MainLoop() == Alt('Z'));
  } catch (const platform::MachineClosing&) {
    for (TextWindow* window : {&windows_.first, &windows_.second, &windows_.pocket}) {
      documents_.Rescue(*window);
    }
    throw;
  }
}

void Editor::Start() {
  desk_.LoadWindows(options_);
  if (!options_.starting_language.empty()) languages_.Load(options_.starting_language);
  // What the user types while its title is spoken is the beginning of the text.
  console_.display.OpenWindow(windows_.first, windows::TypeAhead::kKept);
  for (const RefusedName& refused : options_.refused_names) {
    MessageBox(console_,
               "Ключ "_cp + refused.switch_name + " не принят, неверный путь "_cp + refused.value);
  }
  if (IgnoresSwitchOverText("/SLF=", bookmark_file_)) bookmark_file_ = {};
  (void)IgnoresSwitchOverText("/PA=", Resolve(services_.files, options_.param_file));
  if (options_.menu_start == 1) console_.input.Queue(Key::kF10);
}

// The timed copies are written wherever the editor waits for a key: in a menu, a dialog or a
// question as well as in a text, so that a user who walks away keeps every changed text.
Key Editor::MainLoop() {
  console_.input.SetIdleDuty(kWorkCopyInterval, [this] { WriteTimedCopies(); });
  for (;;) {
    console_.display.RedrawWindow(Window());
    std::optional<Key> pressed = console_.input.TakeKeptKey();
    const Key key = HandleKey(pressed ? *pressed : console_.input.WaitForKey(kTextButtons));
    if (key == Alt('X') || key == Alt('Z')) return key;
  }
}

// Both windows' texts, whichever is current. The pocket gets none.
void Editor::WriteTimedCopies() {
  for (TextWindow* window : {&windows_.first, &windows_.second}) {
    if (!window->text.unsaved || !window->text.uncopied) continue;
    const SaveOutcome written = documents_.WriteWorkCopy(*window, true);
    if (written) {
      console_.tones.PlayTone({80, 100ms, 50});
    } else if (!std::exchange(window->copy_failure_said, true)) {
      // It is tried again at every interval, and said again once it has worked.
      MessageBox(console_, documents_.WhyNoCopy(*window, written));
    }
  }
}

// A file that the user has opened in the pocket is asked about as a window's is.
void Editor::Finish(bool keep_state) {
  for (TextWindow* window : {&windows_.first, &windows_.second, &windows_.pocket}) {
    if (!documents_.KeepsCopies(*window)) continue;
    documents_.SaveIfChanged(*window, keep_state);
    documents_.LetGo(*window);
    window->text.NoteSaved();
  }
  if (!bookmark_file_.IsEmpty() && !IgnoresSwitchOverText("/SLF=", bookmark_file_)) {
    WriteCursorPlaceFile();
  }
  if (keep_state) {
    desk_.StoreStates(!windows_.Window1FromCommandLine);
    windows_.CurrentWindow = TextWindows::kFirst;
    RunMenuCommand(kWriteParamFile);
    console_.tones.PlayTone({200, 100ms, 70});
  }
  // The collection lives for one run, unless the user has made it a text of a window.
  if (!documents_.HolderOf(services_.files.FullPath(kCollectionFile))) {
    (void)services_.files.Delete(kCollectionFile);
  }
}

bool Editor::IgnoresSwitchOverText(std::string_view name, const FileName& file) {
  const std::optional<int> holder = documents_.HolderOf(file.path);
  if (!holder) return false;
  MessageBox(console_, "Ключ "_cp + std::string(name) + " не принят, файл "_cp + file.typed +
                           " открыт "_cp + Documents::WhereHeld(*holder));
  return true;
}

void Editor::WriteCursorPlaceFile() {
  const LineStore& text = windows_.first.text;
  const std::string place = base::PadLeft(std::to_string(text.cursor.line), 6) + ' ' +
                            base::PadLeft(std::to_string(text.cursor.column), 3);
  (void)services_.files.Save(bookmark_file_.path, base::JoinLines({windows_.first.name.path, place,
                                                                   ClosedForm(text.CursorText())}));
}

}  // namespace editor
