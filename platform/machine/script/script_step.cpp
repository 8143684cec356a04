/*
 * Turns one line of a script into the steps it stands for. ParseScriptLine cuts off the first
 * word, finds its parser in a table and passes it the rest of the line. Most parsers give a single
 * step, built from key chords, terminal codes, mouse events or plain numbers. The verb for timed
 * input calls ParseScriptLine again on its own tail and puts the resulting events on the clock. An
 * empty optional means a malformed line, which differs from an empty list of steps.
 */
#include "platform/machine/script/script_step.h"

#include "base/code_page.h"
#include "base/text.h"
#include "platform/machine/script/key_names.h"

namespace platform {
namespace {

using Parsed = std::optional<std::vector<ScriptStep>>;
using Events = std::vector<InputEvent>;

Parsed One(ScriptStep step) { return std::vector{std::move(step)}; }

Events Downs(const std::vector<KeyPlace>& chord) {
  Events events;
  for (const KeyPlace key : chord) events.push_back(KeyChange{key, true});
  return events;
}

Events Ups(const std::vector<KeyPlace>& chord) {
  Events events;
  for (auto key = chord.rbegin(); key != chord.rend(); ++key)
    events.push_back(KeyChange{*key, false});
  return events;
}

// Ctrl+F5 becomes Ctrl down, F5 down, F5 up, Ctrl up: keys are let go in reverse, so the modifiers
// enclose the main key.
Events DownsAndUps(const std::vector<KeyPlace>& chord) {
  Events events = Downs(chord);
  for (const InputEvent& up : Ups(chord)) events.push_back(up);
  return events;
}

bool IsModifier(KeyPlace key) {
  // On a PC keyboard the right Ctrl and Alt share the scan code of the left ones, so comparing the
  // scan alone takes both sides. The two Shift keys have codes of their own and are compared one
  // by one.
  return key == place::kLeftShift || key == place::kRightShift ||
         key.scan == place::kLeftCtrl.scan || key.scan == place::kLeftAlt.scan;
}

Parsed ParseKey(std::string_view argument) {
  const auto chord = ParseChord(base::Trim(argument));
  if (!chord) return std::nullopt;
  if (IsModifier(chord->back())) return One(InputStep{Downs(*chord), Ups(*chord)});
  return One(InputStep{DownsAndUps(*chord)});
}

// The half is a template argument, not a parameter, so that each instance has the plain signature
// that the table of verbs needs.
template <Events (*kHalf)(const std::vector<KeyPlace>&)>
Parsed ParseHalfKey(std::string_view argument) {
  const auto chord = ParseChord(base::Trim(argument));
  return chord ? One(InputStep{kHalf(*chord)}) : std::nullopt;
}

// A key as a terminal sends it, with the modifiers of the chord.
std::optional<KeyPress> TerminalKey(std::string_view name) {
  const auto chord = ParseChord(name);
  if (!chord) return std::nullopt;
  ShiftFlags flags;
  for (const KeyPlace key : *chord) {
    for (const FlagKey& modifier : kModifierKeys) {
      if (key == modifier.place) flags.bits |= modifier.bit;
    }
  }
  return TranslateKey(chord->back(), flags, Layout::kEnglish);
}

// The name of a key and a number of milliseconds.
std::optional<std::pair<std::string, Duration>> HoldArguments(std::string_view argument) {
  const std::vector<std::string> words = base::SplitAtBlanks(argument);
  if (words.size() != 2) return std::nullopt;
  const std::optional<int> milliseconds = base::ParseInt(words[1]);
  // An empty optional is less than 0, so this one test turns away both a word that is no number
  // and a negative time.
  if (!(milliseconds >= 0)) return std::nullopt;
  return std::pair(words[0], Duration(*milliseconds));
}

Parsed ParseHold(std::string_view argument) {
  const auto arguments = HoldArguments(argument);
  const auto chord = arguments ? ParseChord(arguments->first) : std::nullopt;
  if (!chord) return std::nullopt;
  // Only the last key of the chord repeats; its modifiers go down once and come up after it.
  return One(
      HoldStep{Downs(*chord), KeyChange{chord->back(), true}, arguments->second, Ups(*chord)});
}

Parsed ParseTerminalHold(std::string_view argument) {
  const auto arguments = HoldArguments(argument);
  const auto press = arguments ? TerminalKey(arguments->first) : std::nullopt;
  if (!press) return std::nullopt;
  // A terminal reports no release, so the same typed key serves as start and repeat, and nothing
  // is sent at the end.
  return One(HoldStep{{KeyTyped{*press}}, KeyTyped{*press}, arguments->second, {}});
}

Parsed ParseTerminal(std::string_view argument) {
  Events events;
  for (const std::string& name : base::SplitAtBlanks(argument)) {
    const std::optional<KeyPress> press = TerminalKey(name);
    if (!press) return std::nullopt;
    // All the keys go into one step and so arrive together. The flag is false for the first and
    // true for those that follow it.
    events.push_back(KeyTyped{*press, !events.empty()});
  }
  if (events.empty()) return std::nullopt;
  return One(InputStep{std::move(events)});
}

Parsed ParseType(std::string_view argument) {
  const std::optional<std::string> text = base::FromUtf8Exactly(argument);
  if (!text) return std::nullopt;
  std::vector<ScriptStep> steps;
  // Each character is a step of its own, so a program gets them one wait at a time, and timed
  // input can space them out. Blanks are typed too, as the argument is not trimmed.
  for (const char c : *text) steps.push_back(InputStep{{KeyTyped{TypedCharacter(c)}}});
  return steps;
}

Parsed ParseMouse(std::string_view argument) {
  const std::vector<std::string> words = base::SplitAtBlanks(argument);
  if (words.size() != 2) return std::nullopt;
  const std::optional<int> column = base::ParseInt(words[0]);
  const std::optional<int> row = base::ParseInt(words[1]);
  if (!column || !row || !IsOnScreen({*column, *row})) return std::nullopt;
  return One(InputStep{{MouseMoved{.to = {*column, *row}, .placed = true}}});
}

Parsed ParseClick(std::string_view argument) {
  constexpr std::pair<std::string_view, MouseButtons> kButtons[] = {
      {"left", kLeftButton}, {"right", kRightButton}, {"middle", kMiddleButton}};
  for (const auto& [name, button] : kButtons) {
    if (name != base::Trim(argument)) continue;
    return One(InputStep{{MouseButtonChange{button, true}, MouseButtonChange{button, false}}});
  }
  return std::nullopt;
}

Parsed ParseWait(std::string_view argument) {
  const std::optional<int> milliseconds = base::ParseInt(base::Trim(argument));
  return milliseconds >= 0 ? One(WaitStep{Duration(*milliseconds)}) : std::nullopt;
}

Parsed ParseInterrupt(std::string_view argument) {
  const std::vector<std::string> words = base::SplitAtBlanks(argument);
  if (words.size() != 2) return std::nullopt;
  const std::optional<int> count = base::ParseInt(words[0]);
  const auto chord = ParseChord(words[1]);
  // The count must be at least 1: ScriptWorld::Say counts down first and drops an interrupt only
  // at exactly 0, so one that began at 0 would go off at every utterance.
  return count >= 1 && chord ? One(InterruptStep{*count, DownsAndUps(*chord)}) : std::nullopt;
}

// "at 300 key F9", or "at 300 every 250 type abc" for one character each 250 ms.
Parsed ParseTimed(std::string_view argument) {
  const std::vector<std::string> words = base::SplitAtBlanks(argument);
  const bool spaced = words.size() > 2 && words[1] == "every";
  const std::size_t used = spaced ? 3 : 1;
  if (words.size() <= used) return std::nullopt;
  const int start = base::ParseInt(words[0]).value_or(-1);
  const int every = spaced ? base::ParseInt(words[2]).value_or(-1) : 0;
  if (start < 0 || every < 0) return std::nullopt;
  std::string rest;
  // Joining the words again leaves a single blank between them, however many the line had.
  for (std::size_t word = used; word < words.size(); ++word) {
    rest += (rest.empty() ? "" : " ") + words[word];
  }
  const Parsed inputs = ParseScriptLine(rest);
  if (!inputs || inputs->empty()) return std::nullopt;
  std::vector<ScriptStep> steps;
  for (const ScriptStep& step : *inputs) {
    const auto* input = std::get_if<InputStep>(&step);
    // Only plain input can be timed. A hold, a wait or a nested timed line makes the whole line
    // malformed.
    if (!input) return std::nullopt;
    // The number of steps made so far sets the delay: with start 300 and every 250, the letters of
    // abc fall at 300, 550 and 800 ms.
    TimedStep timed{Duration(start + every * static_cast<int>(steps.size())), input->events};
    // A timed step has no later wait to put the release off to, so a lone modifier goes down and
    // up at the same moment.
    timed.events.insert(timed.events.end(), input->at_next_wait.begin(), input->at_next_wait.end());
    steps.push_back(std::move(timed));
  }
  return steps;
}

Parsed ParseScreen(std::string_view argument) {
  return base::Trim(argument).empty() ? One(ScreenStep{}) : std::nullopt;
}

Parsed ParsePicture(std::string_view argument) {
  return argument.empty() ? std::nullopt : One(PictureStep{std::string(argument)});
}

Parsed ParseClose(std::string_view argument) {
  return base::Trim(argument).empty() ? One(InputStep{{CloseRequest{}}}) : std::nullopt;
}

constexpr std::pair<std::string_view, Parsed (*)(std::string_view)> kVerbs[] = {
    {"key", ParseKey},         {"down", ParseHalfKey<Downs>}, {"up", ParseHalfKey<Ups>},
    {"hold", ParseHold},       {"terminal", ParseTerminal},   {"terminal-hold", ParseTerminalHold},
    {"type", ParseType},       {"mouse", ParseMouse},         {"click", ParseClick},
    {"wait", ParseWait},       {"interrupt", ParseInterrupt}, {"screen", ParseScreen},
    {"picture", ParsePicture}, {"close", ParseClose},         {"at", ParseTimed},
};

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScriptLine(std::string_view line) {
  line = base::TrimRight(line, "\r");
  if (base::Trim(line).empty()) return std::vector<ScriptStep>{};
  const std::string_view verb = line.substr(0, line.find(' '));
  // Without an argument the position after the verb lies past the end, where substr would throw,
  // so it is held to the length of the line. Just one blank is skipped; further ones belong to the
  // argument.
  const std::string_view argument = line.substr(std::min(verb.size() + 1, line.size()));
  for (const auto& [name, parse] : kVerbs) {
    if (name == verb) return parse(argument);
  }
  return std::nullopt;
}

}  // namespace platform
