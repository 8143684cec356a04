/*
 * Turns the command line into `Options`. The arguments are joined into one upper-case line, and
 * each lookup searches that line anew with a fresh finder. Values that name a file for a window or
 * the pocket pass one more check against the whole value as given, and the refused ones travel in
 * the result instead of stopping the parse. The help text is a separate fixed list.
 */
#include "editor/desk/options.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "editor/files/switch_finder.h"

namespace editor {
namespace {

// Holds the product with 1000 to 86,400,000, which fits an `int`; the cast of a larger double
// would be undefined.
constexpr double kLongestTimeOutSeconds = 86400;

// Decimal points, and all that a path may hold, belong to a value.
EditorDelimiters SwitchDelimiters() {
  EditorDelimiters delimiters = EditorDelimiters().With('=');
  for (const char c : std::string_view("./\\!(){}")) delimiters.Remove(c);
  return delimiters;
}

// What follows a switch up to the next blank, its "=" left out.
std::string_view WholeValue(std::string_view line, std::string_view name) {
  // `name` must occur in `line`, which the caller ensures by first finding a value for it. For
  // "/F1=A[1].TXT " this gives "A[1].TXT", however the delimiters would cut it.
  std::string_view rest = line.substr(line.find(name) + name.size());
  if (rest.starts_with('=')) rest.remove_prefix(1);
  return rest.substr(0, rest.find(' '));
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  std::string line;
  // The blank after each argument, the last one included, is where `WholeValue` stops.
  for (const std::string& argument : arguments) line += base::UpperText(argument) + ' ';
  const auto finder = [&] { return SwitchFinder(line, SwitchDelimiters()); };
  const auto number = [&](std::string_view name) { return finder().FindSwitchInt(name); };
  const auto text = [&](std::string_view name, std::string_view absent = {}) {
    return std::string(finder().FindSwitchWord(name).value_or(absent));
  };
  // Kept apart from `options` because `file` fills it while `options` is still being initialized.
  std::vector<RefusedName> refused;
  // Without a value of its own, a switch would take the next switch for one. A value that its
  // delimiters would cut, at a "[" or a ",", would open another file than the one named.
  const auto file = [&](std::string_view name) -> std::string {
    const std::string value = text(name);
    // For "/F1= /F2=B.TXT" the word found may be the next switch; its slash tells it from a name,
    // and the switch counts as not given.
    if (value.empty() || value.starts_with('/')) return "";
    const std::string_view whole = WholeValue(line, name);
    if (base::IsWholeName(whole)) return value;
    refused.push_back({std::string(name) + '=', std::string(whole)});
    return "";
  };
  // An absent, zero or negative time leaves sticky keys off; "/ZA=1.5" gives 1500 milliseconds.
  const double seconds = finder().FindSwitchReal("/ZA").value_or(0);

  // The optional numbers stay empty when their switch is absent, so a given 0 can be told from
  // none. The speech device and the menu start have 0 for both.
  Options options{
      .help = base::Contains(line, "/?"),
      .speech_device = number("/S").value_or(0),
      .sound_device = number("/SS"),
      .tempo = number("/T"),
      .reading_rate = number("/R"),
      .voice = number("/V"),
      .menu_start = number("/M").value_or(0),
      .sticky_time_out = platform::Duration(
          seconds > 0 ? static_cast<int>(std::min(seconds, kLongestTimeOutSeconds) * 1000) : 0),
      .pocket_file = file("/F0"),
      .window1_file = file("/F1"),
      .window2_file = file("/F2"),
      .dictionary_directory = text("/VD"),
      .param_file = text("/PA"),
      .bookmark_file = text("/SLF="),
      .first_language = text("/RL1", "Rus1"),
      .second_language = text("/RL2", "Ukr1"),
      .starting_language = text("/RU=")};
  // Moved only now, when all three `file` calls above have run.
  options.refused_names = std::move(refused);
  return options;
}

// Nothing ties this list to `ParseOptions`: a switch added or changed there needs its line here
// too.
LineStore OptionHelp() {
  return LineStore(
      StoreKind::kOutline,
      std::vector<std::string>{
          "Версия редактора 8"_cp,
          "Параметры командной строки: "_cp,
          "/F1= - имя файла, помещаемого при запуске в окно 1 "_cp,
          "/F2= - имя файла, помещаемого при запуске в окно 2 "_cp,
          "/F0= - имя файла, помещаемого при запуске в  карман "_cp,
          "/s   - напр.вывода речи   (1-Spk, 2-CoVox, 4-SB, 0- из TUMRA)"_cp,
          "/ss  - напр.вывода звуков (1-Spk, 2-CoVox, 4-SB, при отс.- совп. с /s ) "_cp,
          "/t=  - общая скорость произнесения (0-128, чем больше, тем медленнее)"_cp,
          "/r=  - скорость чтения по клавише ТАБУЛЯЦИЯ "_cp,
          "/v=  - номер голоса (0-3) "_cp,
          "/M=  - 1 или 2 - нач.раб. с лин. или иерарх.меню, при отс.- нач. с текста "_cp,
          "/Pa= - Имя и путь к файлу параметров,  при отсут.  - t.par из EXE-каталога"_cp,
          "/Vd= - Путь к файлу словарей Мельтравина, при отсут. - без словаря "_cp,
          "/RL1=- Имя (без расширения) файла транскрибций первого языка, "_cp,
          "/RL2=- то же самое для второго языка, "_cp,
          "/Ru= - то же для языка, изначально для первого окна "_cp,
          "/SLF=- Имя и путь к служебному файлу с текущей закладкой,  при отсут. файл не выводится"_cp,
          "/Za= - Время ожидания повторного нажатия клавиш для залипания,  "_cp,
          "  задается в секундах (1.5 -полторы секунды). При отсут. - нет залипания "_cp,
          "/?   - справка о параметрах командной строки и версии редактора "_cp,
          "Пример: tarlem /s0 /ss4 /t=0 /r=0 /v=0 /Vd=e:\\slovr /Ru=ukr1 /Za=1.5 "_cp,
          "   "_cp,
          "   "_cp,
      });
}

}  // namespace editor
