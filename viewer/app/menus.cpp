/*
 * Holds the pull-down menus as tables that MenuBar walks through by index. A row of a menu joins a
 * text to a command, and the last table adds the title, spoken title, help topic, rectangle,
 * memory figure and items of each menu. MenuBar remembers the user's places by index too, so the
 * order here is also the order on the screen.
 */
#include "viewer/app/menus.h"

#include "viewer/app/command_loop.h"

namespace viewer {
namespace {

using enum BlockMarks::From;

// The blanks bring the texts to one width, here 14 characters.
constexpr MenuItem kFileMenu[] = {
    {"  Открыть     "_cp, Do<&WindowCommands::OpenFiles>},
    {"  Закрыть     "_cp, Do<&WindowCommands::CloseCurrentWindow>},
    {"  Статистика  "_cp, Do<&Statistics::ShowStatistics>},
    {"  Выход       "_cp, Do<&CommandLoop::Leave>},
};

constexpr MenuItem kReadMenu[] = {
    {"  Весь текст  "_cp, Do<&ContinuousReader::ReadAllWindows>},
    {"  Строку      "_cp, Do<&LineSpeaker::ReadLine>},
    {"  Блок        "_cp, Do<&ContinuousReader::ReadBlock>},
};

// kMenu tells BlockMarks that the call came from here and not from the keys. The two announcements
// are spoken by RunItem just before the command.
constexpr MenuItem kBlockMenu[] = {
    {"  Начало           "_cp, Do<&BlockMarks::MarkBlockBegin, kMenu>},
    {"  Конец            "_cp, Do<&BlockMarks::MarkBlockEnd, kMenu>},
    {"  Записать в файл  "_cp, Do<&TextExport::WriteBlock>, "за+пись бло+ка."_cp},
    {"  Время            "_cp, Do<&ReadingTime::SayBlockTimeInMenu>},
    {"  Печать           "_cp, Do<&TextExport::PrintBlock>, "печа+ть бло+ка."_cp},
    {"  Разметить        "_cp, Do<&BlockMarks::UnmarkBlock, kMenu>},
};

// The list comes first, so the cursor is on it at the first opening, and not on the purge.
constexpr MenuItem kBookmarkMenu[] = {
    {"  Список     "_cp, Do<&BookmarkCommands::ShowList>},
    {"  Отчистить  "_cp, Do<&BookmarkCommands::PurgeBookmarks>},
};

constexpr MenuItem kSearchMenu[] = {
    {"  Начать поиск         "_cp, Do<&Search::NewSearch>},
    {"  Продолжить поиск     "_cp, Do<&Search::SearchAgain>},
    {"  Перейти к строке...  "_cp, Do<&Search::GoToLine>},
};

constexpr MenuItem kWindowMenu[] = {
    {"  Список окон   "_cp, Do<&WindowCommands::WindowList>},
    {"  Размер/сдвиг  "_cp, Do<&WindowCommands::MoveResizeWindow>},
};

// Saving from here goes through WriteConfig, while Shift+F9 runs AskAndWriteConfig.
constexpr MenuItem kSettingsMenu[] = {
    {"  Общие      "_cp, Do<&SettingsDialogs::GeneralMenu>},
    {"  Интерфейс  "_cp, Do<&SettingsDialogs::InterfaceDialog>},
    {"  Закладки   "_cp, Do<&SettingsDialogs::BookmarkDialog>},
    {"  Речь       "_cp, Do<&SettingsDialogs::SpeechDialog>},
    {"  Чтение     "_cp, Do<&SettingsDialogs::ReadingDialog>},
    {"  Звук       "_cp, Do<&SettingsDialogs::SoundDialog>},
    {"  Загрузка   "_cp, Do<&SettingsDialogs::StartupDialog>},
    {"  Вид        "_cp, Do<&SettingsDialogs::ViewDialog>},
    {"  Будильник  "_cp, Do<&SettingsDialogs::AlarmDialog>},
    {"  Сохранить  "_cp, Do<&Configuration::WriteConfig>},
};

constexpr MenuItem kHelpMenu[] = {
    {"  Клавиши  "_cp, Do<&HelpCommands::Show, HelpTopic::kKeys>},
    {"  Разделы  "_cp, Do<&HelpCommands::HelpContents>},
};

// The memory figure is 162 for each item and 1 more: 4 items give 649, 10 give 1621. PullDown
// passes it to HasRoom and opens nothing if that fails, so a new item needs a larger figure to
// keep to this.
constexpr Menu kMenus[] = {
    {"  Файл  "_cp, "фа+йл."_cp, HelpTopic::kFileMenu, {2, 2, 17, 7}, 649, kFileMenu},
    {"  Читать  "_cp, "чита+ть."_cp, HelpTopic::kReadMenu, {7, 2, 22, 6}, 487, kReadMenu},
    {"  Блок  "_cp, "бло+к."_cp, HelpTopic::kBlockMenu, {14, 2, 34, 9}, 973, kBlockMenu},
    {"  Закладки  "_cp,
     "закла+дки."_cp,
     HelpTopic::kBookmarkMenu,
     {26, 2, 40, 5},
     325,
     kBookmarkMenu},
    {"  Поиск  "_cp, "по+иск."_cp, HelpTopic::kSearchMenu, {32, 2, 56, 6}, 487, kSearchMenu},
    {"  Окна  "_cp, "о+кна."_cp, HelpTopic::kWindowMenu, {44, 2, 61, 5}, 325, kWindowMenu},
    {"  Настройки  "_cp,
     "настро+йки."_cp,
     HelpTopic::kSettingsMenu,
     {56, 2, 70, 12},
     1621,
     kSettingsMenu},
    {"  Помощь  "_cp, "по+мощь."_cp, HelpTopic::kHelpMenu, {65, 2, 77, 5}, 325, kHelpMenu},
};

}  // namespace

// MenuBar sizes last_items_ by this once, when it is built. The table is constant, so the two stay
// equal in length.
std::span<const Menu> Menus() { return kMenus; }

}  // namespace viewer
