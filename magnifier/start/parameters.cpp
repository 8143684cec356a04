#include "magnifier/start/parameters.h"

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text_lines.h"
#include "magnifier/start/keys_file.h"

namespace magnifier {
namespace {

// By ErrorCode.
constexpr std::string_view kMessages[] = {
    "KALMIREN обработал параметры.   "_cp,
    "неверный параметр программы   "_cp,
    "неверный код разбиения  экрана"_cp,
    "неверн. код увеличения"_cp,
    "неверный код кратности     "_cp,
    "неверный код окна       "_cp,
    "неверн.код просмотра"_cp,
    "неверный код шрифта   "_cp,
    "нельзя прочитать файл клавиш "_cp,
    "неверн. команда в файле клавиш,строка "_cp,
    "неверный код  цвета"_cp,
    "Нельзя  снять  KALMIREN.  "_cp,
    "неверн.код скорости"_cp,
    "неверный видео-параметр"_cp,
    "неверный код поведения"_cp,
};

class Parser {
 public:
  Parser(std::string_view text, platform::Files& files, Settings& settings, Layout& layout)
      : rest_(text), files_(files), settings_(settings), layout_(layout) {}

  ParseOutcome Run();

 private:
  ErrorCode NextSwitch();
  ErrorCode Behaviour();
  ErrorCode Colours();
  ErrorCode Font();
  ErrorCode KeysFile();
  ErrorCode Factor();
  ErrorCode ReviewSpeed();
  ErrorCode Period();
  ErrorCode Unload() { return ErrorCode::kUnload; }
  ErrorCode Video();
  ErrorCode Window();
  ErrorCode Zoom();
  ErrorCode Split(SplitMode mode);

  // Upper-cased; 0 at the end of the text.
  char TakeCharacter();
  // ":" and at most two digits.
  std::optional<int> ReadSwitchNumber(int least, int most);
  std::optional<platform::Attribute> ReadAttribute();

  std::string_view rest_;
  platform::Files& files_;
  Settings& settings_;
  Layout& layout_;
  bool start_zoomed_ = true;
  int error_line_ = 0;
};

ParseOutcome Parser::Run() {
  while (!(rest_ = base::TrimLeft(rest_, " \t")).empty()) {
    if (const ErrorCode code = NextSwitch(); code != ErrorCode::kNone) return {code, error_line_};
  }
  settings_.MagnifierOff = !start_zoomed_;
  return {};
}

ErrorCode Parser::NextSwitch() {
  struct Switch {
    char key;
    ErrorCode (Parser::*read)();
  };
  static constexpr Switch kSwitches[] = {
      {'B', &Parser::Behaviour}, {'C', &Parser::Colours}, {'F', &Parser::Font},
      {'K', &Parser::KeysFile},  {'M', &Parser::Factor},  {'R', &Parser::ReviewSpeed},
      {'S', &Parser::Period},    {'U', &Parser::Unload},  {'V', &Parser::Video},
      {'W', &Parser::Window},    {'Z', &Parser::Zoom},
  };
  if (!base::Contains("/-", TakeCharacter())) return ErrorCode::kSwitch;
  const Switch* const found = platform::FindBinding(kSwitches, TakeCharacter());
  return found ? (this->*found->read)() : ErrorCode::kSwitch;
}

ErrorCode Parser::Behaviour() {
  const std::optional<int> behaviour = ReadSwitchNumber(0, 2);
  if (!behaviour) return ErrorCode::kBehaviour;
  settings_.OwnModifiers = behaviour > 0;
  return ErrorCode::kNone;
}

ErrorCode Parser::Colours() {
  const std::optional<platform::Attribute> menu = ReadAttribute();
  const std::optional<platform::Attribute> highlight = ReadAttribute();
  if (!menu || !highlight) return ErrorCode::kColour;
  settings_.look.MenuColour = *menu;
  settings_.look.HighlightColour = *highlight;
  return ErrorCode::kNone;
}

ErrorCode Parser::Font() {
  constexpr std::string_view kStyleLetters = "ETNS";
  const std::size_t style = kStyleLetters.find(TakeCharacter());
  if (style == kStyleLetters.npos) return ErrorCode::kFont;
  settings_.look.font_style = static_cast<FontStyle>(style);
  return ErrorCode::kNone;
}

// Nothing behind the file's name is read.
ErrorCode Parser::KeysFile() {
  const std::string_view name = rest_.substr(0, rest_.find(' '));
  rest_ = {};
  const platform::Result<std::string> bytes = files_.ReadAll(name);
  if (!bytes) return ErrorCode::kKeysFile;
  error_line_ = LoadKeysFile(*bytes, settings_.hot_keys).value_or(0);
  return error_line_ > 0 ? ErrorCode::kKeysLine : ErrorCode::kNone;
}

ErrorCode Parser::Factor() {
  const std::optional<int> factor = ReadSwitchNumber(kLeastFactor, kGreatestFactor);
  if (!factor) return ErrorCode::kFactor;
  layout_.SetFactor(*factor);
  return ErrorCode::kNone;
}

ErrorCode Parser::ReviewSpeed() {
  const std::optional<int> speed = ReadSwitchNumber(kSlowestReview, kFastestReview);
  if (!speed) return ErrorCode::kReview;
  settings_.ChooseReviewSpeed(*speed);
  return ErrorCode::kNone;
}

ErrorCode Parser::Period() {
  constexpr int kTicksInASecond = 18;
  const std::optional<int> period = ReadSwitchNumber(1, kTicksInASecond);
  if (!period) return ErrorCode::kPeriod;
  settings_.UpdatePeriod = *period;
  return ErrorCode::kNone;
}

// These concern the memory of a video adapter; batch files may still give them.
ErrorCode Parser::Video() {
  return base::Contains("MT", TakeCharacter()) ? ErrorCode::kNone : ErrorCode::kVideo;
}

ErrorCode Parser::Window() {
  const char letter = TakeCharacter();
  if (!base::IsLatinLetter(letter)) return ErrorCode::kWindow;
  if (letter != 'T' && letter != 'C') return ErrorCode::kNone;
  const std::optional<int> on = ReadSwitchNumber(0, 1);
  if (!on) return ErrorCode::kWindow;
  (letter == 'T' ? settings_.TrackingOn : settings_.CenteringOn) = *on;
  return ErrorCode::kNone;
}

ErrorCode Parser::Zoom() {
  switch (TakeCharacter()) {
    case 'F': layout_.Unsplit(); return ErrorCode::kNone;
    case 'O': start_zoomed_ = false; return ErrorCode::kNone;
    case 'R': return Split(SplitMode::kRight);
    case 'L': return Split(SplitMode::kLeft);
    case 'T': return Split(SplitMode::kTop);
    case 'B': return Split(SplitMode::kBottom);
    default: return ErrorCode::kZoom;
  }
}

ErrorCode Parser::Split(SplitMode mode) {
  const std::optional<int> size = ReadSwitchNumber(1, kScreenCells[AxisOf(mode)] - 1);
  if (!size) return ErrorCode::kSplitSize;
  layout_.SetupSplit(mode, *size);
  return ErrorCode::kNone;
}

char Parser::TakeCharacter() {
  if (rest_.empty()) return 0;
  const char character = rest_.front();
  rest_.remove_prefix(1);
  return base::UpperLetter(character);
}

std::optional<int> Parser::ReadSwitchNumber(int least, int most) {
  if (TakeCharacter() != ':') return std::nullopt;
  int number = 0;
  for (int digits = 0; digits < 2 && !rest_.empty() && base::IsDigit(rest_.front()); ++digits) {
    number = number * 10 + (TakeCharacter() - '0');
  }
  return number >= least && number <= most ? std::optional(number) : std::nullopt;
}

std::optional<platform::Attribute> Parser::ReadAttribute() {
  const std::optional<int> foreground = ReadSwitchNumber(0, 15);
  const std::optional<int> background = ReadSwitchNumber(0, 7);
  if (!foreground || !background) return std::nullopt;
  return *background * 16 + *foreground;
}

}  // namespace

ParseOutcome ParseParameters(std::string_view text, platform::Files& files, Settings& settings,
                             Layout& layout) {
  return Parser(text, files, settings, layout).Run();
}

std::string ParameterReport(ParseOutcome outcome) {
  constexpr std::size_t kLineNumberWidth = 5;
  std::string message(kMessages[static_cast<int>(outcome.code)]);
  if (outcome.code == ErrorCode::kKeysLine)
    message += base::PadLeft(std::to_string(outcome.ErrorLine), kLineNumberWidth);
  if (outcome.code == ErrorCode::kNone || outcome.code == ErrorCode::kUnload)
    return base::JoinLines({message});
  return base::JoinLines({"Ошибка в  параметрах  KALMIREN:"_cp, message});
}

}  // namespace magnifier
