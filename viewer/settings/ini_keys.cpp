/*
 * Builds the table that ties each key name to a settings field. Each small factory returns an
 * IniKey whose read and write functions capture a pointer to the member, so one factory serves
 * many keys. A reader checks its value before it stores anything and returns false for a bad one;
 * Jump is the exception, since it may store its first half. ParseIni and FormatIni in ini_file.cpp
 * call these functions.
 */
#include "viewer/settings/ini_keys.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/text.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

using S = ViewerSettings;
using Names = std::span<const std::string_view>;

// In this and the following lists the position of a name is the number stored in the field, so the
// order must follow the values of the field's type.
constexpr std::string_view kSwitchNames[] = {"off", "on"};
constexpr std::string_view kMemoryNames[] = {"High", "Low", "Disk"};
constexpr std::string_view kWordModeNames[] = {"Word", "Interval"};
constexpr std::string_view kLatinNames[] = {"English", "German"};
constexpr std::string_view kCyrillicNames[] = {"Russian", "Ukrainian"};
constexpr std::string_view kCodePageNames[] = {"Normal", "Windows", "KOI8", "User_Recoding"};
// The positions 0 to 15 are the colour numbers that Colour packs into an attribute.
constexpr std::string_view kColourNames[] = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light_gray",    "dark_gray", "light_blue", "light_green", "light_cyan",
    "light_red", "light_magenta", "yellow",    "white"};

// The value must already be in capitals, since only the names are raised here. It is trimmed
// because Halves leaves the blanks around a separator, as in "YELLOW - BLUE".
std::optional<int> IndexOf(Names names, std::string_view value) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (UpperStr(names[i]) == base::Trim(value)) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Without the separator both halves are empty.
std::pair<std::string_view, std::string_view> Halves(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == text.npos) return {};
  return {text.substr(0, at), text.substr(at + 1)};
}

// Serves enumerations and, through OnOff, switches, where "off" is 0 and "on" is 1. The writer
// uses the field as an index without a check, so the field must hold a value that has a name. The
// functions keep a span, not a copy, so the list of names must outlive the key.
template <typename Value>
IniKey Choice(std::string_view name, Value S::*field, Names names) {
  return {name,
          [=](std::string_view value, S& settings, const PathTest&) {
            const auto index = IndexOf(names, value);
            if (index) settings.*field = static_cast<Value>(*index);
            return index.has_value();
          },
          [=](const S& settings) { return std::string(names[static_cast<int>(settings.*field)]); }};
}

IniKey OnOff(std::string_view name, Switch field) { return Choice(name, field, kSwitchNames); }

IniKey Byte(std::string_view name, int S::*field, int lowest, int highest) {
  return {name,
          [=](std::string_view value, S& settings, const PathTest&) {
            const auto number = ParseByteWithin(value, lowest, highest);
            if (number) settings.*field = *number;
            return number.has_value();
          },
          [=](const S& settings) { return std::to_string(settings.*field); }};
}

IniKey Directory(std::string_view name, std::string S::*field, std::string_view ending) {
  return {name,
          [=](std::string_view value, S& settings, const PathTest& exists) {
            if (value.empty()) return false;
            // The result of ends_with counts as 0 or 1, so exactly one closing backslash is
            // removed if there is one.
            const std::string bare(value.substr(0, value.size() - value.ends_with('\\')));
            // A root needs its backslash for the test: "C:\" is cut to "C:" and looked up as "C:\"
            // again, while "C:\TEMP\" is looked up as "C:\TEMP".
            const bool is_root = bare.empty() || bare.ends_with(':');
            if (!exists(is_root ? bare + '\\' : bare, PathKind::kDirectory)) return false;
            // The path is shortened by the length of the ending, so that the ending always fits
            // within the limit. With a backslash as the ending, "C:\TEMP" and "C:\TEMP\" are
            // stored alike.
            settings.*field = bare.substr(0, kMaxDirectoryLength - ending.size()).append(ending);
            return true;
          },
          [=](const S& settings) {
            // An unset directory is left out, because the reader would reject an empty value on
            // the next start.
            return IsBlank(settings.*field) ? std::nullopt : std::optional(settings.*field);
          }};
}

IniKey OptionalFile(std::string_view name, std::string S::*field) {
  return {name,
          [=](std::string_view value, S& settings, const PathTest& exists) {
            // An empty value is valid and clears the field; only a name that is given has to
            // exist.
            if (!value.empty() && !exists(value, PathKind::kFile)) return false;
            settings.*field = value.substr(0, kMaxFileNameLength);
            return true;
          },
          [=](const S& settings) { return settings.*field; }};
}

IniKey Jump() {
  return {"Jump",
          [](std::string_view value, S& settings, const PathTest&) {
            return ParseJump(value, settings.Jump);
          },
          [](const S& settings) { return FormatJump(settings.Jump); }};
}

IniKey SilenceZone() {
  return {"AOS",
          [](std::string_view value, S& settings, const PathTest&) {
            const auto [left, right] = Halves(value, '-');
            const auto first = ParseByte(left);
            const auto last = ParseByte(right);
            // Equal ends silence a single column. "0-0" is accepted too and switches the zone off,
            // since LineSpeaker ignores a zone that starts at 0.
            if (!first || !last || *last < *first) return false;
            settings.AOS = {*first, *last};
            return true;
          },
          [](const S& settings) {
            return std::to_string(settings.AOS[0]) + '-' + std::to_string(settings.AOS[1]);
          }};
}

IniKey Colour(std::string_view name, platform::Attribute ColourTable::*field) {
  return {name,
          [=](std::string_view value, S& settings, const PathTest&) {
            const auto [left, right] = Halves(value, '-');
            const auto foreground = IndexOf(kColourNames, left);
            const auto background = IndexOf(kColourNames, right);
            if (!foreground || !background) return false;
            // The background takes the high four bits and the foreground the low four.
            // "YELLOW-BLUE" gives 1 * 16 + 14 = 30, and the writer splits 30 back into 14 and 1.
            settings.Colours.*field =
                static_cast<platform::Attribute>(*background * 16 + *foreground);
            return true;
          },
          [=](const S& settings) {
            const int colour = settings.Colours.*field;
            return std::string(kColourNames[colour % 16]) + '-' +
                   std::string(kColourNames[colour / 16]);
          }};
}

}  // namespace

// The order of the sections matters for reading as well, because ParseIni looks for headers only
// forwards. Headers must be in capitals, as they are compared with a raised line. Key names need
// to be distinct only within a section: Code is a switch under [INTERFACE] and a code page under
// [OUTLOOK]. Since a key matches by the beginning of the line, a name that extends another in its
// section should stand before it.
std::vector<IniSection> IniSections() {
  return {
      {"[GENERAL]",
       Error::kIniGeneral,
       {Choice("InvokedMemory", &S::InvokedMemory, kMemoryNames),
        Directory("Temp_Directory", &S::Temp_Directory, "\\"), OnOff("CycleObj", &S::CycleObj),
        OnOff("AutoSave", &S::AutoSave), OnOff("Tab", &S::Tab),
        OnOff("ExitConfirm", &S::ExitConfirm), OnOff("Latin2Russ", &S::Latin2Russ),
        OnOff("NoStop", &S::NoStop), Jump(), OnOff("Exact_Time", &S::Exact_Time),
        OnOff("Change_Frag", &S::Change_Frag), OptionalFile("ChFrag_File", &S::ChFrag_File),
        Choice("Local", &S::Local, kWordModeNames)}},
      {"[INTERFACE]",
       Error::kIniInterface,
       {OnOff("Clock", &S::Clock), OnOff("Mouse", &S::Mouse), OnOff("Cursor", &S::Cursor),
        OnOff("PerCent", &S::PerCent), OnOff("Coords", &S::Coords),
        OnOff("FreeMemory", &S::FreeMemory), OnOff("Code", &S::ShowCode)}},
      {"[BOOK-MARK]",
       Error::kIniBookmarks,
       {OnOff("Global", &S::Global), OnOff("ShowLine", &S::ShowLine),
        OnOff("Auto_Add", &S::Auto_Add)}},
      {"[SINTEZIZER]",
       Error::kIniSpeech,
       {OnOff("Talk", &S::Talk), Byte("Dictor", &S::Dictor, 0, kVoiceCount - 1),
        Directory("VoiceDirectory", &S::VoiceDirectory, ""),
        Byte("Temp", &S::Temp, 0, kSlowestTempo)}},
      {"[READING]",
       Error::kIniReading,
       {OnOff("EmptyLine", &S::EmptyLine), OnOff("Indent", &S::Indent),
        OnOff("FirstWord", &S::FirstWord), OnOff("Line", &S::Line),
        OnOff("ReadSpaceBar", &S::ReadSpaceBar), OnOff("Symbols", &S::Symbols),
        OnOff("WinByWin", &S::WinByWin), OnOff("Capital", &S::Capital), SilenceZone(),
        Byte("Empty_Delay", &S::Empty_Delay, 0, 0xFF)}},
      {"[SOUND]",
       Error::kIniSound,
       {OnOff("Status", &S::Status), OnOff("EmptyBell", &S::EmptyBell),
        OnOff("BellOfEnd", &S::BellOfEnd), OnOff("Separate_Win", &S::Separate_Win),
        OnOff("LoadSound", &S::LoadSound)}},
      {"[STARTUP]",
       Error::kIniStartup,
       {OnOff("Indent_Control", &S::Indent_Control), OnOff("DBF_Control", &S::DBF_Control),
        OnOff("Arc_Control", &S::Arc_Control), OnOff("Html_Control", &S::Html_Control),
        OnOff("ShowLink", &S::ShowLink), OnOff("Doc_Control", &S::Doc_Control),
        Byte("Word97_StLen", &S::Word97_StLen, kShortestWordLine, kLongestWordLine),
        OnOff("ShowProcess", &S::ShowProcess), OnOff("Old_Posit", &S::Old_Posit),
        OnOff("AutoDetect_Code", &S::AutoDetect_Code)}},
      {"[LANGUAGE]",
       Error::kIniLanguage,
       {Choice("Lat_Language", &S::Lat_Language, kLatinNames),
        Choice("Cyr_Language", &S::Cyr_Language, kCyrillicNames)}},
      {"[OUTLOOK]",
       Error::kIniOutlook,
       {Choice("Code", &S::Code, kCodePageNames), OptionalFile("User_Decode", &S::User_Decode),
        OnOff("Q_Printable", &S::Q_Printable)}},
      {"[COLORS]",
       Error::kIniColours,
       {Colour("Text", &ColourTable::Text), Colour("Title", &ColourTable::Title),
        Colour("Message", &ColourTable::Message), Colour("Frame", &ColourTable::Frame),
        Colour("Time", &ColourTable::Time), Colour("Mark", &ColourTable::Mark),
        Colour("Menu.ActItem", &ColourTable::MenuActItem),
        Colour("Menu.NoactItem", &ColourTable::MenuNoactItem),
        Colour("Menu.Frame", &ColourTable::MenuFrame),
        Colour("Menu.Title", &ColourTable::MenuTitle)}},
  };
}

bool ParseJump(std::string_view text, std::array<std::int32_t, 2>& jump) {
  const auto store = [](std::string_view half, std::int32_t& lines) {
    const auto number = ParseNumber(half);
    if (number) lines = std::max(*number, 0);
    return number.has_value();
  };
  const auto [first, second] = Halves(text, ',');
  // The second half is not looked at when the first is bad, so such a text changes nothing. "5,x"
  // stores 5 and returns false; "-3,40" stores 0 and 40.
  return store(first, jump[0]) && store(second, jump[1]);
}

std::string FormatJump(const std::array<std::int32_t, 2>& jump) {
  return std::to_string(jump[0]) + ',' + std::to_string(jump[1]);
}

// The bounds are tested after the number is reduced to its low byte, so 258 is judged as 2.
std::optional<int> ParseByteWithin(std::string_view text, int lowest, int highest) {
  const auto number = ParseByte(text);
  return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

}  // namespace viewer
