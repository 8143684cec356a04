/*
 * Ties keys to commands in two tables, one for the main loop and one for the key after Ctrl+K.
 * CommandLoop looks a key up with FindRow, and the first row whose key and held keys both fit is
 * run, so the order of the rows is part of their meaning. Do binds a method and its arguments at
 * compile time, which lets many rows share one method, such as QuickSettings::Toggle with a
 * different setting in each. A key without a fitting row does nothing.
 */
#include "viewer/app/key_tables.h"

#include "viewer/app/command_loop.h"

namespace viewer {
namespace {

using enum Direction;
using enum Held;
using enum BlockMarks::From;
using S = ViewerSettings;

// Names the fourth column of the rows below. A row that asks for Shift or Ctrl must stand above
// the kAnything row of the same key: with the two Down rows exchanged, Shift+Down would make a
// Step and never a BlankLineJump. Ctrl('I') stands above Tab for the same reason, and the Esc with
// Ctrl, which runs TempoFaster, above the Esc that leaves. OpenMenuBar has no kSignalsEnd because
// it plays its own signals, and one more would be too many. Leave has it, but it is heard only
// when the user stays.
constexpr bool kSignalsEnd = true;

// clang-format off
constexpr KeyBinding kMainKeys[] = {
    // Moving and reading.
    {Key::kDown,        kShift,    Do<&LineMoves::BlankLineJump, kForward>},
    {Key::kDown,        kAnything, Do<&LineMoves::Step, kForward>},
    {Key::kUp,          kShift,    Do<&LineMoves::BlankLineJump, kBackward>},
    {Key::kUp,          kAnything, Do<&LineMoves::Step, kBackward>},
    {Key::kPgDn,        kShift,    Do<&LineMoves::LongJump, kForward>},
    {Key::kPgDn,        kAnything, Do<&LineMoves::Page, kForward>},
    {Key::kPgUp,        kShift,    Do<&LineMoves::LongJump, kBackward>},
    {Key::kPgUp,        kAnything, Do<&LineMoves::Page, kBackward>},
    {Ctrl(Key::kPgDn),  kAnything, Do<&LineMoves::ShortJump, kForward>},
    {Ctrl(Key::kPgUp),  kAnything, Do<&LineMoves::ShortJump, kBackward>},
    {Ctrl(Key::kHome),  kCtrl,     Do<&LineMoves::ToEdge, kBackward>},
    {Ctrl(Key::kEnd),   kCtrl,     Do<&LineMoves::ToEdge, kForward>},
    {Key::kRight,       kShift,    Do<&LineMoves::ParagraphJump, kForward>},
    {Key::kRight,       kAnything, Do<&CursorMoves::NextCharacter>},
    {Key::kLeft,        kShift,    Do<&LineMoves::ParagraphJump, kBackward>},
    {Key::kLeft,        kAnything, Do<&CursorMoves::PreviousCharacter>},
    {Key::kHome,        kAnything, Do<&CursorMoves::FirstCharacter>},
    {Key::kEnd,         kAnything, Do<&CursorMoves::LastCharacter>},
    {Ctrl(Key::kRight), kCtrl,     Do<&CursorMoves::Word, kForward>},
    {Ctrl(Key::kLeft),  kCtrl,     Do<&CursorMoves::Word, kBackward>},
    {Key::kDel,         kAnything, Do<&CursorMoves::SayCharacterCode>},
    {Key::kF5,          kAnything, Do<&LineSpeaker::ReadLine>},
    {Key::kSpace,       kAlt,      Do<&LineSpeaker::ReadLine>},
    {Key::kF6,          kAnything, Do<&ContinuousReader::ReadAllWindows>},
    {kCtrlEnter,        kCtrl,     Do<&ContinuousReader::ReadAllWindows>},

    // Finding and marking.
    {Ctrl('G'),         kCtrl,     Do<&Search::GoToLine>, kSignalsEnd},
    {Key::kF7,          kAnything, Do<&Search::NewSearch>, kSignalsEnd},
    {Ctrl('L'),         kCtrl,     Do<&Search::SearchAgain>},
    {Ctrl('I'),         kCtrl,     Do<&QuickSettings::Toggle, &S::Indent>},  // The code of Tab.
    {Key::kTab,         kAnything, Do<&Search::SearchOn, kForward>},
    {kShiftTab,         kAnything, Do<&Search::SearchOn, kBackward>},
    {Ctrl('M'),         kCtrl,     Do<&BookmarkCommands::ShowList>, kSignalsEnd},
    {Ctrl('K'),         kCtrl,     Do<&CommandLoop::BlockPrefix>, !kSignalsEnd, "Бло+к."_cp},
    {Ctrl(Key::kF6),    kCtrl,     Do<&Dictionary::LookUpWord>},

    // Windows and files.
    {Alt('1'),          kAnything, Do<&WindowCommands::SelectWindow, 1>},
    {Alt('2'),          kAnything, Do<&WindowCommands::SelectWindow, 2>},
    {Alt('3'),          kAnything, Do<&WindowCommands::SelectWindow, 3>},
    {Alt('4'),          kAnything, Do<&WindowCommands::SelectWindow, 4>},
    {Alt('5'),          kAnything, Do<&WindowCommands::SelectWindow, 5>},
    {Alt('6'),          kAnything, Do<&WindowCommands::SelectWindow, 6>},
    {Alt('7'),          kAnything, Do<&WindowCommands::SelectWindow, 7>},
    {Alt('8'),          kAnything, Do<&WindowCommands::SelectWindow, 8>},
    {Alt('9'),          kAnything, Do<&WindowCommands::SelectWindow, 9>},
    {Alt('0'),          kAlt,      Do<&WindowCommands::WindowList>, kSignalsEnd},
    {Key::kF3,          kAnything, Do<&WindowCommands::OpenFiles>, kSignalsEnd},
    {Alt(Key::kF3),     kAlt,      Do<&WindowCommands::CloseCurrentWindow>, kSignalsEnd},
    {Ctrl(Key::kF5),    kCtrl,     Do<&WindowCommands::MoveResizeWindow>, kSignalsEnd,
                                   "Разме+р/сдви+г окна+."_cp},
    {Key::kF2,          kAnything, Do<&TextExport::WriteDocument>, kSignalsEnd},
    {Ctrl(Key::kF9),    kAnything, Do<&TextExport::PrintDocument>},

    // Information.
    {Key::kF1,          kAnything, Do<&HelpCommands::Show, HelpTopic::kProgram>, kSignalsEnd},
    {Ctrl('S'),         kCtrl,     Do<&Statistics::ShowStatistics>, kSignalsEnd},
    {Alt('W'),          kAlt,      Do<&StatusReports::SayWindow>},
    {Alt('A'),          kAlt,      Do<&StatusReports::SayLineCount>},
    {Alt('L'),          kAlt,      Do<&StatusReports::SayLine>},
    {Alt('O'),          kAlt,      Do<&StatusReports::SayColumn>},
    {Alt('P'),          kAlt,      Do<&StatusReports::SayPercent>},
    {Alt('F'),          kAlt,      Do<&StatusReports::SayFieldNumber>},
    {Alt('N'),          kAlt,      Do<&StatusReports::SayFieldName>},
    {Alt('Y'),          kAlt,      Do<&StatusReports::SayFieldType>},
    {Alt('E'),          kAlt,      Do<&StatusReports::SayFieldWidth>},
    {Alt('V'),          kAlt,      Do<&StatusReports::SayVersion>},
    {Alt('T'),          kAlt,      Do<&StatusReports::SayTime>},
    {Alt('D'),          kAlt,      Do<&StatusReports::SayDate>},
    {Alt('C'),          kAlt,      Do<&StatusReports::SayCurrentCodePage>},
    {Alt('M'),          kAlt,      Do<&StatusReports::SayFreeMemory>},
    {Alt('R'),          kAnything, Do<&ReadingTime::SayRemainingTime>},

    // Settings.
    {Ctrl('A'),         kCtrl,     Do<&QuickSettings::Toggle, &S::Line>},
    {Ctrl('B'),         kCtrl,     Do<&QuickSettings::Toggle, &S::WinByWin>},
    {Ctrl('C'),         kAnything, Do<&QuickSettings::Toggle, &S::Capital>},
    {Ctrl('E'),         kCtrl,     Do<&QuickSettings::Toggle, &S::EmptyLine>},
    {Ctrl('N'),         kCtrl,     Do<&QuickSettings::Toggle, &S::NoStop>},
    {Ctrl('O'),         kCtrl,     Do<&QuickSettings::Toggle, &S::Symbols>},
    {Ctrl('R'),         kCtrl,     Do<&QuickSettings::Toggle, &S::Latin2Russ>},
    {Ctrl('T'),         kCtrl,     Do<&QuickSettings::Toggle, &S::Lat_Language>},
    {Ctrl('W'),         kCtrl,     Do<&QuickSettings::Toggle, &S::FirstWord>},
    {Ctrl('Y'),         kCtrl,     Do<&QuickSettings::Toggle, &S::Cyr_Language>},
    {Key::kF4,          kAnything, Do<&QuickSettings::Toggle, &S::Q_Printable>},
    {Ctrl('V'),         kAnything, Do<&QuickSettings::ToggleTalk>},
    {Key::kF8,          kAnything, Do<&QuickSettings::CycleCodePage>},
    {Ctrl(Key::kF8),    kAnything, Do<&QuickSettings::ChooseUserTable>, kSignalsEnd},
    {Key::kF9,          kAnything, Do<&QuickSettings::ToggleReplacements>},
    {Alt(Key::kF9),     kAnything, Do<&QuickSettings::ChooseReplacementFile>, kSignalsEnd},
    {Shift(Key::kF9),   kShift,    Do<&Configuration::AskAndWriteConfig>, kSignalsEnd},
    {Ctrl(']'),         kCtrl,     Do<&QuickSettings::TempoSlower>},
    {Key::kEsc,  kCtrlAndAnything, Do<&QuickSettings::TempoFaster>},

    {Key::kF10,         kAnything, Do<&CommandLoop::OpenMenuBar>},
    {Key::kEsc,         kAnything, Do<&CommandLoop::Leave>, kSignalsEnd},
};

// BlockPrefix looks here for a single key, so a key can mean something else than in the main
// table: Ctrl+K pressed twice marks the end of the block, and Ctrl+L tells the marked lines
// instead of searching again. A key that is not here is used up and the prefix is over, so Ctrl+K
// must be pressed again. kKeys tells BlockMarks that the call came from the keyboard, where the
// menu passes kMenu. No row sets signals_end, so HandleKey plays no signal after them.
constexpr KeyBinding kBlockKeys[] = {
    {Ctrl('B'),         kCtrl,     Do<&BlockMarks::MarkBlockBegin, kKeys>},
    {Ctrl('K'),         kCtrl,     Do<&BlockMarks::MarkBlockEnd, kKeys>},
    {Ctrl('H'),         kCtrl,     Do<&BlockMarks::UnmarkBlock, kKeys>},
    {Ctrl('L'),         kAnything, Do<&BlockMarks::SayMarkedLines>},
    {kCtrlEnter,        kCtrl,     Do<&ContinuousReader::ReadBlock>},
    {Ctrl('T'),         kCtrl,     Do<&ReadingTime::SayBlockTime>},
    {Ctrl('W'),         kCtrl,     Do<&TextExport::WriteBlock>},
    {Ctrl(Key::kF9),    kCtrl,     Do<&TextExport::PrintBlock>},
};
// clang-format on

}  // namespace

// The array lives as long as the program, so the span can be kept. Its length follows the table,
// and a new row needs no count changed. Alt+1 to Alt+9 give SelectWindow the numbers 1 to 9, while
// Alt+0 opens the list and not a window 0.
std::span<const KeyBinding> MainKeys() { return kMainKeys; }
// HandleKey treats both tables alike, so a row here could also have an announcement or a signal.
std::span<const KeyBinding> BlockKeys() { return kBlockKeys; }

}  // namespace viewer
