/*
 * Reads the command line into an Options and holds the help text. ParseOptions takes arguments
 * from the left as long as they begin with a dash, finds the entry of exactly that name in a
 * constant table and lets the entry's function write into the Options being built. The first
 * argument without a dash starts the command, and the rest is handed over unread. Bad input leaves
 * by a StartError, so the caller never gets a half-filled Options.
 */
#include "platform/host/options.h"

#include "base/letters.h"

namespace platform {
namespace {

// kBestAtHand doubles as "nothing chosen yet", so a second choice is refused even when it repeats
// the first: --window --window throws too.
void Choose(Options& options, FrontEndChoice choice) {
  if (options.front_end != FrontEndChoice::kBestAtHand) {
    throw StartError("give only one of --window, --terminal, --script and --plain",
                     "Ука+зан не оди+н спо+соб рабо+ты.");
  }
  options.front_end = choice;
}

// Goes through Choose, so a second --script is refused and cannot replace the first file.
void ChooseScript(Options& options, const std::string& file) {
  Choose(options, FrontEndChoice::kScript);
  options.script = file;
}

void AddDrive(Options& options, const std::string& value) {
  // The size is tested first, so that both indexes exist and something follows the equals sign:
  // "D=" is refused, "D=/" passes. Whether the folder exists is not looked at here.
  if (value.size() < 3 || !base::IsLatinLetter(value[0]) || value[1] != '=') {
    throw StartError("--drive needs a letter and a folder, as in D=/home/me, not '" + value + "'",
                     "Непра+вильно ука+зан диск.");
  }
  // The letter is put in upper case, so d=/a and D=/b mean the same drive, and the later one
  // holds.
  options.drives[base::UpperLetter(value[0])] = value.substr(2);
}

void SetClock(Options& options, const std::string& value) {
  // Stored before it is tested; a text that gives no moment leaves the field empty, and the throw
  // then discards the Options as a whole.
  options.clock = ParseLocalMoment(value);
  if (!options.clock) {
    throw StartError("--clock needs 'YYYY-MM-DD HH:MM:SS', not '" + value + "'",
                     "Непра+вильно ука+заны да+та и вре+мя.");
  }
}

using Value = const std::string&;

// One row of the table. The function is a plain pointer, so a lambda used here can capture nothing
// and works only on the Options it is handed.
struct Option {
  std::string_view name;
  bool takes_value;
  void (*apply)(Options&, Value);
};

// When an option is repeated, --transcript, --cd and --clock keep the last value, -c gathers its
// lines in the order given, and the front end choices throw.
constexpr Option kOptions[] = {
    {"--help", false, [](Options& o, Value) { o.help = true; }},
    {"--window", false, [](Options& o, Value) { Choose(o, FrontEndChoice::kWindow); }},
    {"--terminal", false, [](Options& o, Value) { Choose(o, FrontEndChoice::kTerminal); }},
    {"--plain", false, [](Options& o, Value) { Choose(o, FrontEndChoice::kPlain); }},
    {"--script", true, ChooseScript},
    {"--transcript", true, [](Options& o, Value file) { o.transcript = file; }},
    {"--drive", true, AddDrive},
    {"--cd", true, [](Options& o, Value path) { o.directory = path; }},
    {"--clock", true, SetClock},
    {"--no-speech", false, [](Options& o, Value) { o.speech = false; }},
    {"-c", true, [](Options& o, Value line) { o.command_lines.push_back(line); }},
};

// The whole argument must match, so "--cd=C:\" is unknown, as is a lone "-". The reference points
// into the constant table and stays valid.
const Option& OptionNamed(const std::string& name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return option;
  }
  throw StartError("unknown option '" + name + "'; --help lists the options",
                   "Неизве+стный пара+метр кома+ндной строки+.");
}

}  // namespace

Options ParseOptions(std::span<const std::string> arguments) {
  Options options;
  auto next = arguments.begin();
  // Given -c DIR TUTOR --help, DIR is the value of -c, TUTOR ends the loop, and --help becomes an
  // argument of TUTOR.
  while (next != arguments.end() && next->starts_with('-')) {
    const Option& option = OptionNamed(*next++);
    // The name has already been stepped over, so standing at the end means that its value is
    // missing. A value may itself begin with a dash: --cd --plain takes "--plain" as the
    // directory.
    if (option.takes_value && next == arguments.end()) {
      throw StartError(std::string(option.name) + " needs a value", "У пара+метра нет значе+ния.");
    }
    // The text passed may be a temporary that lives only for this call, so a function in the table
    // must copy what it keeps.
    option.apply(options, option.takes_value ? *next++ : "");
  }
  options.command.assign(next, arguments.end());
  return options;
}

// A raw string, so the backslashes of DOS paths stand as they are, but a closing parenthesis
// directly before a quotation mark would end it. The view points at the literal and stays valid
// for the whole run. Nothing ties this list to kOptions: a new option has to be entered in both.
std::string_view HelpText() {
  return R"(Usage: talkdesk [OPTION]... [COMMAND [ARGUMENT]...]

A talking working environment for blind and partly sighted people who read
Russian or Ukrainian. Runs the -c lines in turn and then COMMAND or, given
neither, C:\TALK\START.BAT (the file manager). An ARGUMENT that is a Linux path
with "/", or the value of a switch such as /F1=, /M: or /K that has a "/", is
handed on as its DOS path, also when it names a new file in a folder that is
there; a path into no folder is an error, and so is a missing file whose name
does not fit DOS. So is a name without a folder that DOS would not take as it
stands, such as "my notes.txt", when it names a file of the present directory.

  --window           use a window (the default when there is a display)
  --terminal         use this terminal (the default otherwise)
  --script FILE      no display, no sound and a virtual clock; keys come from FILE
  --plain            no display and no speech; output goes to standard output
  --transcript FILE  write down what is said and sounded
  --drive X=DIR      make the folder DIR drive X:. Then only the drives given and
                     C: exist. Without it C: is the system folder
                     ($XDG_DATA_HOME/talkdesk), D: your home and E: the root
  --cd DOSPATH       start in this directory, not in the present folder
  --clock 'YYYY-MM-DD HH:MM:SS'
                     set the machine's clock
  --no-speech        run as if no speech driver were loaded
  -c COMMANDLINE     run this line; may be given several times
  --help             show this text

Ctrl+Shift switches the layout in the window: with the left Ctrl between English
and Cyrillic, with the right Ctrl between Russian and Ukrainian. A short tone
tells the layout: high for English, low for Russian, in between for Ukrainian.

A script has one step on a line. A step is taken when the program waits for input.
  key NAME           press and release: Enter, Esc, Tab, Backspace, Space, Up, Down,
                     Left, Right, Home, End, PgUp, PgDn, Ins, Del, Break, F1..F12,
                     A..Z, 0..9, a punctuation key, Pad0..Pad9, PadPlus, PadMinus,
                     PadStar, PadSlash, PadEnter, PadDot, CapsLock, NumLock,
                     ScrollLock, LShift, RShift, LCtrl, RCtrl, LAlt or RAlt, after
                     any of Ctrl+, Alt+ and Shift+
  down NAME, up NAME half of that
  hold NAME MS       hold the key down for MS milliseconds of the clock, whatever
                     the program does; it repeats as a desktop's keyboard does
  terminal NAME...   the keys as a terminal sends them, all in one read
  terminal-hold NAME MS
                     the same hold in a terminal, where each repeat is the key again
  type TEXT          each character, whatever the layout
  mouse COLUMN ROW   move the mouse; both count from 1
  click BUTTON       left, right or middle
  wait MS            let the clock go on
  interrupt N NAME   press the key during the Nth utterance from now
  at MS STEP         take a key, terminal, type or click step MS milliseconds
                     after the script began, whatever the program does; with
                     "at MS every GAP type TEXT" one character each GAP ms.
                     In a script with such steps speech takes time
  screen             put the screen into the transcript
  picture FILE       save what a window would show, as a PPM file
  close              as if the window were closed

A transcript has the lines: say TEXT, tone HERTZ MS, tempo N, voice N, row TEXT
and exit NAME CODE.

Exit status: after COMMAND or the -c lines, their last ERRORLEVEL, which is 255
when the last program failed. The file manager (START, or no COMMAND) and the
tutor (TUTOR) end with 0 when you leave them, and with 255 when they stop, as
the file manager does after two crashes in a row. 126: talkdesk could not
start; no program ends with it. 125: a program was waiting for input and the
script was used up.
)";
}

}  // namespace platform
