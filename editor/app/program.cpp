/*
 * Sets up the console, runs one Editor and then puts the screen and the directory back. Main
 * connects the speech and tone devices before it draws the desktop, then opens the menu archive,
 * without which no Editor is made. A call for help on the options skips ConnectDevices and
 * DrawDesktop and ends early. When Editor::Run throws MachineClosing, it passes through Main as
 * well, so none of the steps after Run are taken.
 */
#include "editor/app/program.h"

#include <optional>
#include <utility>

#include "editor/app/editor.h"

namespace editor {
namespace {

constexpr platform::Attribute kBlackOnGrey = 0x70;
constexpr platform::Attribute kRedOnGrey = 0x74;
// The farewell is for one exit in ten, chosen by the clock.
constexpr int kFarewellSeconds = 6;
constexpr char kUsualLanguage[] = "Rus1";

void DrawDesktop(platform::Screen& screen) {
  struct KeyHint {
    std::string_view key, meaning;
  };
  constexpr KeyHint kHints[] = {{" Alt-X, Alt-Z", " Выход "_cp},
                                {" Esc ", "Выход из меню "_cp},
                                {" F10 ", "Вход в меню "_cp}};
  screen.Clear(kBlackOnGrey);
  // Columns count from 1. The first key text has 13 characters and its meaning 7, so the meaning
  // starts at column 14 and the next hint at column 21.
  int column = 1;
  for (const auto& [key, meaning] : kHints) {
    screen.PutText({column, platform::kScreenRows}, key, kRedOnGrey);
    screen.PutText({column + Length(key), platform::kScreenRows}, meaning, kBlackOnGrey);
    column += Length(key) + Length(meaning);
  }
}

void ShowOptionHelp(platform::Screen& screen, Console& console, LanguageFiles& languages) {
  console.speech.DetectSpeechDriver(speech::kNoDevice);
  screen.Clear();
  // Main has not chosen a language yet when it calls this.
  languages.Choose(kUsualLanguage);
  HelpWindow help(console);
  help.frame.CursorAttr = 0x2A;
  help.frame.MarkAttr = 0x00;
  help.frame.WindowAttr = 0x0F;
  help.frame.Top = 2;
  help.frame.Width = 78;
  help.frame.Height = 23;
  help.ShowTextWindow("\"Тавелин\": Справка о параметрах вызова редактора "_cp, OptionHelp());
  console.tones.PlayTone({200, 100ms, 70});
}

void ConnectDevices(Console& console, const Options& options) {
  Speech& speech = console.speech;
  const int device = speech.DetectSpeechDriver(options.speech_device);
  speech.EditorSpeechOn = device != speech::kNoDevice;
  // Unless the options name a sound device, the tones go to the device found for speech, so the
  // detection has to come first.
  console.tones.SetDevice(options.sound_device.value_or(device));
  if (options.tempo) speech.SetTempo(*options.tempo);
  if (options.voice) speech.SelectVoice(*options.voice);
  speech.reading_rate = options.reading_rate.value_or(speech.reading_rate);
  speech.flags.ActivePauseChars = EditorPauseChars;
  console.input.SetStickyTimeOut(options.sticky_time_out);
}

std::optional<MenuArchive> OpenMenus(platform::Files& files) {
  const std::string path = MenuArchive::PathOf(std::string(platform::kProgramDir) + "T.MEN");
  // A file that cannot be read is handed on as empty contents, so OpenArchive alone decides
  // whether there are menus.
  return MenuArchive::OpenArchive(files.ReadAll(path).ValueOr({}));
}

}  // namespace

int Main(const platform::Services& services) {
  const Options options = ParseOptions(services.process.Arguments());
  // Taken before the editor runs, since its menu offers a change of drive and directory.
  const std::string start_directory = services.files.CurrentDirectory();
  Console console(services);
  LanguageFiles languages(services.files, services.screen, console.speech);
  if (options.help) {
    ShowOptionHelp(services.screen, console, languages);
    return 1;
  }

  ConnectDevices(console, options);
  DrawDesktop(services.screen);
  languages.Choose(kUsualLanguage);
  if (std::optional<MenuArchive> menus = OpenMenus(services.files)) {
    Editor(services, console, languages, options, std::move(*menus)).Run();
  } else {
    (void)services.files.Delete(kCollectionFile);
  }
  windows::RestoreScreen(services.screen);
  (void)services.files.ChangeDirectory(start_directory);
  console.tones.PlayTone({300, 100ms, 70});
  if (services.clock.LocalTime().second < kFarewellSeconds) {
    console.speech.SendSpeech("Вы работали с текстовым редактором объединения Тавелин!"_cp);
  }
  return 0;
}

}  // namespace editor
