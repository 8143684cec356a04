// What a row of a key table or a menu runs: a member function of one of the command groups.
#pragma once

#include <tuple>
#include <type_traits>

#include "viewer/commands/block_marks.h"
#include "viewer/commands/bookmark_commands.h"
#include "viewer/commands/dictionary.h"
#include "viewer/commands/help_commands.h"
#include "viewer/commands/quick_settings.h"
#include "viewer/commands/search.h"
#include "viewer/commands/statistics.h"
#include "viewer/commands/status_reports.h"
#include "viewer/commands/text_export.h"
#include "viewer/commands/window_commands.h"
#include "viewer/preferences/settings_dialogs.h"
#include "viewer/reading/continuous_reader.h"
#include "viewer/reading/cursor_moves.h"

namespace viewer {

class CommandLoop;

// Only the tables look into this; no group knows of it.
using CommandGroups =
    std::tuple<WindowSlots&, CommandLoop&, BlockMarks&, BookmarkCommands&, Configuration&,
               ContinuousReader&, CursorMoves&, Dictionary&, HelpCommands&, LineMoves&,
               LineSpeaker&, QuickSettings&, ReadingTime&, Search&, SettingsDialogs&, Statistics&,
               StatusReports&, TextExport&, WindowCommands&>;

struct Command {
  bool CanRun(const CommandGroups& groups) const {
    return !needs_window || std::get<WindowSlots&>(groups).Current();
  }

  // Gives the key that closed the command's list, if it tells it.
  Key (*run)(const CommandGroups&);
  bool needs_window;
};

namespace command_detail {

template <typename Result, typename Group, typename... Parameters>
Group& GroupOf(Result (Group::*)(Parameters...), const CommandGroups& groups) {
  return std::get<Group&>(groups);
}

template <typename Method>
inline constexpr bool kTakesWindow = false;
template <typename Result, typename Group, typename... Rest>
inline constexpr bool kTakesWindow<Result (Group::*)(DocWindow&, Rest...)> = true;

template <auto kMethod, auto... kArguments>
Key Run(const CommandGroups& groups) {
  const auto call = [&] {
    auto& group = GroupOf(kMethod, groups);
    if constexpr (kTakesWindow<decltype(kMethod)>) {
      return (group.*kMethod)(*std::get<WindowSlots&>(groups).Current(), kArguments...);
    } else {
      return (group.*kMethod)(kArguments...);
    }
  };
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    return Key::kNone;
  } else {
    return call();
  }
}

}  // namespace command_detail

// Do<&Group::Method, arguments...>. A method whose first parameter is a window gets the current
// one, and cannot run in an empty slot.
template <auto kMethod, auto... kArguments>
inline constexpr Command Do = {&command_detail::Run<kMethod, kArguments...>,
                               command_detail::kTakesWindow<decltype(kMethod)>};

}  // namespace viewer
