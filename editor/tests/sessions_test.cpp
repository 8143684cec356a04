// Seeded random sessions of a user who types marked words and moves texts between the windows,
// the pocket, the files and the copies, on a disk that may be full or read-only, and leaves in
// every way there is. After each session every word is in a file, or in a working copy that the
// next start names, and the files that the user never opened are as they were.
//   TALKDESK_RANDOM_SESSIONS=5000 build-tests/editor/tests/editor_session_tests
// TALKDESK_SESSIONS_FROM=396 begins at that seed. With TALKDESK_SESSIONS_HEARD=1 the story of a
// failing session says what was heard at each step.
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "base/text.h"
#include "editor/files/file_name.h"
#include "editor/tests/editor_test.h"

namespace editor {
namespace {

using platform::DosError;
using platform::testing::FileOperation;
using platform::testing::kSwitchedOff;

constexpr int kSessionsInTheSuite = 300;
constexpr std::string_view kDrive = "D:\\";
constexpr std::string_view kProgramDir = "C:\\TALK\\";
// The texts that the user opens; D.TXT is not there until he saves it.
const std::vector<std::string> kTexts = {"A.TXT", "B.TXT", "C.TXT", "D.TXT"};
// What the user has but never opens. A.RAB is a copy from another computer, which the record does
// not name: it may be read, never changed.
const std::vector<std::pair<std::string, std::string>> kUntouched = {
    {"OTHER.TXT", "чужой текст\n"}, {"NOTES.RAB", "свои заметки\n"}, {"A.RAB", "давняя копия\n"}};
// Of a command or of the end.
constexpr int kMostYeses = 3;
constexpr int kPocket = 0;
constexpr int kFirst = 1;
// Longer than the interval of the timed copies.
constexpr std::string_view kLongWait = "wait 310000";

enum class Fault { kNone, kFull, kReadOnly };
enum class Ending { kLeave, kLeaveKeeping, kClose, kPowerOff };

struct Marker {
  std::string word;
  bool timed_copy_since = false;  // A long wait has passed since it was typed, in its run.
  bool in_pocket = false;         // The pocket's text gets no timed copy.
};

// The words of the marks are "Ж17Ж": no mark is part of another.
std::vector<std::string> MarksIn(std::string_view text) {
  std::vector<std::string> marks;
  const std::string sign = "Ж";
  for (std::size_t at = text.find(sign); at != text.npos; at = text.find(sign, at + 1)) {
    const std::size_t end = text.find(sign, at + sign.size());
    if (end == text.npos) break;
    const std::string_view digits = text.substr(at + sign.size(), end - at - sign.size());
    if (!digits.empty() && digits.find_first_not_of("0123456789") == digits.npos) {
      marks.emplace_back(text.substr(at, end + sign.size() - at));
    }
  }
  return marks;
}

// Only letters and digits, as the matchers of the heard words count them.
std::string LettersAndDigits(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c))) {
      kept += c;
    }
  }
  return kept;
}

// How the editor spells a copy's name: "- эй 1.RAB", "TALK - би .RAB", "NONAME2.RAB", the last
// with or without its folder.
std::string SpelledCopy(std::string_view folder, std::string_view name) {
  const std::string stem(name.substr(0, name.find('.')));
  if (stem.starts_with("NONAME")) return stem + "RAB";
  static const std::map<char, std::string> kLetters = {
      {'A', "эй"}, {'B', "би"}, {'C', "си"}, {'D', "ди"}};
  const auto letter = kLetters.find(stem.front());
  const std::string spelled =
      (letter == kLetters.end() ? std::string(1, stem.front()) : letter->second) + stem.substr(1) +
      "RAB";
  return folder == kProgramDir ? "TALK" + spelled : spelled;
}

class Sessions : public EditorTest {
 protected:
  Sessions() {
    for (const std::string& name : disk.List(kProgramDir)) shipped_.insert(name);
  }

  // A few runs on one disk, then the start that must name every copy. Empty when all is well,
  // else what went wrong and the session's story.
  std::string RunSession(std::uint32_t seed);

 private:
  void PrepareDisk();
  void RunOnce(int run);
  std::optional<std::string> NextStep();
  void QueueAction();
  void QueueEnding();
  std::optional<std::string> Answer();
  std::optional<std::string> Mark();
  void FollowWindow();
  bool HeardLately(std::initializer_list<std::string_view> forms) const;
  void Observe(const FileOperation& operation);
  std::string Check();

  int Below(int limit) { return static_cast<int>(random_() % limit); }
  const std::string& Pick(const std::vector<std::string>& choices) {
    return choices[Below(static_cast<int>(choices.size()))];
  }
  void Queue(std::initializer_list<std::string> steps) {
    queue_.insert(queue_.end(), steps.begin(), steps.end());
  }
  void QueueKeys(const std::string& keys) {
    for (const std::string& step : Script({keys})) queue_.push_back(step);
  }

  std::set<std::string> shipped_;
  std::mt19937 random_;
  std::deque<std::string> queue_;
  int actions_left_ = 0;
  bool ended_ = false;
  int yeses_left_ = 0;
  Ending ending_ = Ending::kLeave;
  Fault fault_ = Fault::kNone;
  int current_ = 1;
  bool pocket_has_file_ = false;
  int marks_typed_ = 0;
  std::vector<Marker> markers_;
  std::size_t first_of_run_ = 0;
  // Words that the user let go: a save replaced the file that held them, or the power went before
  // a timed copy had taken them.
  std::set<std::string> let_go_;
  std::vector<std::string> story_;
};

std::string Sessions::RunSession(std::uint32_t seed) {
  random_.seed(seed);
  PrepareDisk();
  markers_.clear();
  let_go_.clear();
  story_.clear();
  marks_typed_ = 0;
  const int runs = 1 + Below(3);
  for (int run = 1; run <= runs; ++run) RunOnce(run);
  disk.Heal();
  story_.push_back("‖ tarlem /SS1, to hear what the start names");
  return Check();
}

void Sessions::PrepareDisk() {
  disk.Heal();
  for (const std::string& name : disk.List(kDrive)) disk.Delete(std::string(kDrive) + name);
  for (const std::string& name : disk.List(kProgramDir)) {
    if (!shipped_.contains(name)) disk.Delete(std::string(kProgramDir) + name);
  }
  disk.Write("A.TXT", "альфа\n");
  disk.Write("B.TXT", "бета\n");
  disk.Write("C.TXT", "гамма\n");
  for (const auto& [name, text] : kUntouched) disk.Write(name, text);
  // A copy from elsewhere may be newer than its file or older.
  const auto copy = disk.Root() / "A.RAB";
  std::filesystem::last_write_time(
      copy, std::filesystem::last_write_time(copy) + std::chrono::minutes(Below(2) == 0 ? 1 : -1));
}

void Sessions::RunOnce(int run) {
  const std::vector<std::string> starts = {"/F1=A.TXT", "", "/F1=B.TXT", "/F1=A.TXT /F2=C.TXT"};
  const std::string switches = Pick(starts);
  const int fault = Below(10);
  fault_ = fault < 6 ? Fault::kNone : fault < 8 ? Fault::kFull : Fault::kReadOnly;
  disk.FailWhen([this](const FileOperation& operation) {
    const bool writes = operation.kind != FileOperation::kOpen &&
                        operation.kind != FileOperation::kRead &&
                        operation.kind != FileOperation::kClose;
    if (operation.path.starts_with(kDrive)) {
      if (fault_ == Fault::kReadOnly && writes) return DosError::kAccessDenied;
      if (fault_ == Fault::kFull && operation.kind == FileOperation::kWrite) {
        return DosError::kWriteFault;
      }
    }
    Observe(operation);
    return DosError::kNone;
  });
  story_.push_back(std::string(run == 1 ? "" : "‖ ") + "tarlem " + switches + " /SS1" +
                   (fault_ == Fault::kFull       ? " on a full D:"
                    : fault_ == Fault::kReadOnly ? " on a read-only D:"
                                                 : ""));
  queue_.clear();
  actions_left_ = 3 + Below(12);
  ended_ = false;
  current_ = kFirst;
  pocket_has_file_ = false;
  first_of_run_ = markers_.size();
  const int result = Run("tarlem " + switches + " /SS1", [this] { return NextStep(); });
  disk.Heal();
  // Only what a timed copy took before the power went is kept.
  if (result == kSwitchedOff && ending_ != Ending::kClose) {
    story_.push_back("(the power goes)");
    for (std::size_t i = first_of_run_; i < markers_.size(); ++i) {
      if (!markers_[i].timed_copy_since || markers_[i].in_pocket) let_go_.insert(markers_[i].word);
    }
  }
}

std::optional<std::string> Sessions::NextStep() {
  if (std::getenv("TALKDESK_SESSIONS_HEARD")) {
    for (const std::string& said : HeardLast()) story_.push_back("    heard: " + said);
  }
  FollowWindow();
  while (true) {
    if (queue_.empty()) {
      if (ended_) return std::nullopt;
      if (actions_left_-- > 0) {
        QueueAction();
      } else {
        QueueEnding();
        ended_ = true;
      }
      continue;
    }
    const std::string step = queue_.front();
    queue_.pop_front();
    std::optional<std::string> taken = step;
    if (step == "@answer") {
      taken = Answer();
    } else if (step == "@mark") {
      taken = Mark();
    } else if (step == "@opened in the pocket") {
      if (current_ == kPocket && !HeardLately({"НЕВОЗМОЖНО", "Невозможно"})) {
        pocket_has_file_ = true;
      }
      taken.reset();
    } else if (step == "@block in the pocket") {
      if (current_ != kPocket && HeardLately({"ЕСТЬ", "Есть"})) {
        pocket_has_file_ = false;
      }
      taken.reset();
    } else if (step == kLongWait) {
      for (std::size_t i = first_of_run_; i < markers_.size(); ++i) {
        markers_[i].timed_copy_since = true;
      }
    }
    if (!taken) continue;
    story_.push_back(*taken);
    return taken;
  }
}

// What a user does in a text, with the weights of a working day.
void Sessions::QueueAction() {
  yeses_left_ = kMostYeses;
  const int choice = Below(100);
  const std::string text = Pick(kTexts);
  if (choice < 30) {
    Queue({"@mark"});
  } else if (choice < 42) {
    QueueKeys(Pick({"Alt+1", "Alt+2", "Alt+2", "Alt+3", "Alt+0"}));
    Queue({"@answer"});
  } else if (choice < 50) {
    QueueKeys("Alt+F9");
    Queue({"@answer", "key Ctrl+Y", "type " + text, "key Enter", "@opened in the pocket"});
  } else if (choice < 56) {
    QueueKeys("F9 F9");
  } else if (choice < 60) {
    QueueKeys(Menu(kStartNewText));
    Queue({"@answer"});
  } else if (choice < 64) {
    QueueKeys(Menu(kStartNewFile));
    Queue({"@answer", "key Ctrl+Y", "type " + text, "key " + Pick({"Enter", "Esc"})});
  } else if (choice < 68) {
    QueueKeys(Menu(kRename));
    Queue({"key Ctrl+Y", "type " + text, "key Enter"});
  } else if (choice < 76) {
    QueueKeys(Menu(kLoadWorkCopy));
    Queue({"@answer"});
  } else if (choice < 80) {
    QueueKeys("Ctrl+PgUp Ctrl+B Ctrl+PgDn Ctrl+K Ctrl+Ins");
    Queue({"@block in the pocket"});
  } else if (choice < 82) {
    QueueKeys("Shift+Ins");
  } else if (choice < 90) {
    Queue({std::string(kLongWait)});
  } else if (choice < 95) {
    QueueKeys("F10");
    Queue({std::string(kLongWait), "key Esc"});
  } else {
    // The question, or the name when there is none, waits.
    QueueKeys("Alt+F9");
    Queue({std::string(kLongWait), "@answer", "key Esc"});
  }
}

void Sessions::QueueEnding() {
  const int choice = Below(100);
  ending_ = choice < 40   ? Ending::kLeave
            : choice < 55 ? Ending::kLeaveKeeping
            : choice < 75 ? Ending::kClose
                          : Ending::kPowerOff;
  switch (ending_) {
    case Ending::kLeave: Queue({"key Alt+X", "@answer"}); break;
    case Ending::kLeaveKeeping: Queue({"key Alt+Z", "@answer"}); break;
    case Ending::kClose: Queue({"close"}); break;
    case Ending::kPowerOff: break;
  }
  yeses_left_ = kMostYeses;
}

// Yes or no to "хотите сохранить?", and no new name after a failed save; then the next question.
// A few yeses at most, so that a save that keeps failing is given up.
std::optional<std::string> Sessions::Answer() {
  const bool new_name = HeardLately({"НОВОЕ ИМЯ ФАЙЛА"});
  if (!new_name && !HeardLately({"ХОТИТЕ СОХРАНИТЬ"})) return std::nullopt;
  queue_.push_front("@answer");
  if (new_name || yeses_left_ == 0 || Below(2) == 0) return "key Esc";
  --yeses_left_;
  return "key Enter";
}

// Only into a text that is kept: the clipboard is not.
std::optional<std::string> Sessions::Mark() {
  if (current_ == kPocket && !pocket_has_file_) return std::nullopt;
  const std::string word = "Ж" + std::to_string(++marks_typed_) + "Ж";
  markers_.push_back({word, false, current_ == kPocket});
  queue_.push_front("key Enter");
  return "type " + word;
}

// Each switch says where it has gone: "О Ноль", "О Один", "О 3".
void Sessions::FollowWindow() {
  for (const std::string& said : HeardLast()) {
    const std::string trimmed(base::Trim(said, " ,"));
    if (trimmed == "О Ноль") current_ = kPocket;
    if (trimmed == "О Один") current_ = kFirst;
    if (trimmed.size() == std::string("О 2").size() && trimmed.starts_with("О ") &&
        trimmed.back() >= '2' && trimmed.back() <= '9') {
      current_ = trimmed.back() - '0';
    }
  }
}

// Blanks and signs aside: the voice spreads the words of a box.
bool Sessions::HeardLately(std::initializer_list<std::string_view> forms) const {
  for (const std::string& said : HeardLast()) {
    for (const std::string_view form : forms) {
      if (LettersAndDigits(said).find(LettersAndDigits(form)) != std::string::npos) return true;
    }
  }
  return false;
}

// A save that replaces a file, or its backup, drops what they held, as the user chose.
void Sessions::Observe(const FileOperation& operation) {
  if (operation.kind != FileOperation::kCreate && operation.kind != FileOperation::kDelete) return;
  if (!operation.path.starts_with(kDrive) || operation.path.ends_with(".RAB")) return;
  for (const std::string& path : {operation.path, BackupName(operation.path)}) {
    for (const std::string& mark : MarksIn(disk.Read(path))) let_go_.insert(mark);
  }
}

std::string Sessions::Check() {
  Run("tarlem /SS1", Script({"Alt+X"}));
  std::string named;
  for (const std::string& said : Heard()) named += LettersAndDigits(said);

  std::string faults;
  std::map<std::string, std::vector<std::string>> holders;  // Of each word, the files.
  for (const std::string_view folder : {kDrive, kProgramDir}) {
    for (const std::string& name : disk.List(folder)) {
      const std::string path = std::string(folder) + name;
      for (const std::string& mark : MarksIn(disk.Read(path))) holders[mark].push_back(path);
    }
  }
  const auto heard = [&](const std::string& spelled, std::string_view after = {}) {
    for (std::size_t at = named.find(spelled); at != named.npos; at = named.find(spelled, at + 1)) {
      // A copy in C:\TALK is named with its folder; a NONAME copy may be named either way.
      if ((spelled.starts_with("TALK") || spelled.starts_with("NONAME") ||
           !std::string_view(named).substr(0, at).ends_with("TALK")) &&
          std::string_view(named).substr(at + spelled.size()).starts_with(after)) {
        return true;
      }
    }
    return false;
  };
  // By its own name, or among the "и другие" that follow one of its text's.
  const auto is_named = [&](const std::string& path) {
    const std::size_t slash = path.rfind('\\') + 1;
    const std::string folder = path.substr(0, slash), name = path.substr(slash);
    if (heard(SpelledCopy(folder, name))) return true;
    for (int number = 0; number < 100; ++number) {
      const std::string other = name.substr(0, 1) + (number ? std::to_string(number) : "") + ".RAB";
      if (heard(SpelledCopy(folder, other), "ИДРУГИЕ")) return true;
    }
    return false;
  };
  for (const Marker& marker : markers_) {
    if (let_go_.contains(marker.word)) continue;
    bool kept = false;
    for (const std::string& path : holders[marker.word]) {
      kept = kept || !path.ends_with(".RAB") || is_named(path);
    }
    if (kept) continue;
    faults += marker.word +
              (holders[marker.word].empty() ? " is in no file"
                                            : " is only in " + holders[marker.word].front() +
                                                  ", which the start does not name") +
              '\n';
  }
  for (const auto& [name, text] : kUntouched) {
    if (disk.Read(name) != text) faults += name + " has changed\n";
  }
  if (faults.empty()) return {};
  faults += "C:\\TALK\\RAB.LST:\n" + disk.Read("C:\\TALK\\RAB.LST") + "heard at the start:\n";
  for (const std::string& said : Heard()) faults += "  " + said + '\n';
  std::string story;
  for (const std::string& step : story_) story += "  " + step + '\n';
  return faults + story;
}

TEST_F(Sessions, EveryTypedWordIsInAFileOrInACopyThatTheNextStartNames) {
  int sessions = kSessionsInTheSuite;
  if (const char* asked = std::getenv("TALKDESK_RANDOM_SESSIONS")) {
    sessions = base::ParseInt(asked).value_or(sessions);
  }
  int first = 1;
  if (const char* asked = std::getenv("TALKDESK_SESSIONS_FROM")) {
    first = base::ParseInt(asked).value_or(first);
  }
  int failed = 0;
  for (int seed = first; seed < first + sessions && failed < 3; ++seed) {
    const std::string fault = RunSession(static_cast<std::uint32_t>(seed));
    if (!fault.empty()) {
      ++failed;
      ADD_FAILURE() << "seed " << seed << ":\n" << fault;
    }
  }
}

}  // namespace
}  // namespace editor
