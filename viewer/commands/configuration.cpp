/*
 * Moves the settings between two files in the home directory and the ViewerSettings object that
 * the program shares. ReadConfig fills a separate copy from both files, reports what went wrong
 * and only then puts the copy into force. WriteConfig goes the other way, from the shared object
 * to both files.
 */
#include "viewer/commands/configuration.h"

#include "base/dos_path.h"
#include "base/text.h"
#include "viewer/settings/cfg_file.h"
#include "viewer/settings/ini_file.h"
#include "viewer/stored/home_files.h"
#include "viewer/text/strings.h"
#include "viewer/ui/boxes.h"

namespace viewer {
namespace {

constexpr std::string_view kCfgName = "RQ.CFG";
constexpr std::string_view kIniName = "RQ.INI";

ViewerSettings DefaultSettings(const platform::Process& process) {
  ViewerSettings settings;
  // TEMP is preferred, then TMP, then the home directory.
  const std::string temporary = process.Environment("TEMP").value_or(
      process.Environment("TMP").value_or(std::string(kHomeDir)));
  settings.Temp_Directory = base::JoinPath(temporary, "");
  settings.VoiceDirectory = base::TrimRight(kHomeDir, "\\");
  return settings;
}

}  // namespace

void Configuration::ReadConfig(const platform::Process& process) {
  ViewerSettings stored = DefaultSettings(process);
  const std::vector<Problem> problems = ReadFiles(stored);
  // Must follow ReadFiles, which fills in the alarms that are checked here.
  const std::vector<int> disarmed = DisarmUnreadableAlarms(stored);
  // The errors are told in the default voice and colours: the stored ones may be what is wrong.
  ui_.display.ClearArea(kWholeScreen);
  if (!problems.empty() || !disarmed.empty()) {
    // Holds only while the notices are shown: the assignment of stored below brings the stored
    // value in.
    settings_.Clock = false;
    ApplySettings();
    for (const auto& [error, cause] : problems) ShowError(ui_, error, cause);
    // Alarm numbers count from 1, so alarm 3 is Alarms[2].
    for (const int number : disarmed) {
      NoticeBox(ui_, "   Будильник "_cp + std::to_string(number) + " выключен: неверное время "_cp +
                         std::string(base::Trim(stored.Alarms[number - 1].AlarmTime)) + "   ");
    }
  }
  settings_ = stored;
  ApplySettings();
}

std::vector<Configuration::Problem> Configuration::ReadFiles(ViewerSettings& stored) {
  std::vector<Problem> problems;
  const base::Result<std::string> cfg = files_.ReadAll(HomeFile(kCfgName), kCfgSize);
  // A read fault is told as a file not read, like contents that ParseCfg refuses. Other errors are
  // told as not opened, with their cause.
  if (!cfg && cfg.Error() != base::DosError::kReadFault) {
    problems.push_back({Error::kCfgNotOpened, cfg.Error()});
  } else if (!cfg || !ParseCfg(*cfg, stored)) {
    problems.push_back({Error::kCfgNotRead});
  }

  // Tried even when RQ.CFG failed, so one start can report problems of both files.
  const base::Result<std::string> ini = files_.ReadAll(HomeFile(kIniName));
  // Lets ParseIni check the paths it finds without access to files_.
  const PathTest exists = [&](std::string_view path, PathKind kind) {
    return kind == PathKind::kFile ? files_.IsFile(path) : files_.IsDirectory(path);
  };
  if (!ini) {
    problems.push_back({Error::kIniNotOpened, ini.Error()});
    return problems;
  }
  for (const Error error : ParseIni(*ini, stored, exists)) problems.push_back({error});
  return problems;
}

void Configuration::ApplySettings() {
  ui_.voice.ApplySettings();
  ui_.input.ShowPointer(settings_.Mouse);
  DropMissingUserCodePage(settings_);
  // Replacements are loaded only when they are switched on and a file is named.
  if (settings_.Change_Frag && !IsBlank(settings_.ChFrag_File)) decoder_.LoadReplacements();
}

void Configuration::WriteConfig() {
  if (const platform::OpenFile cfg = files_.Replace(HomeFile(kCfgName)); !cfg) {
    // A failure here does not stop RQ.INI from being written below.
    ShowError(ui_, Error::kCfgNotCreated);
  } else if (base::Failed((*cfg)->Write(FormatCfg(settings_))) || base::Failed((*cfg)->Close())) {
    ShowError(ui_, Error::kCfgNotWritten);
  }
  if (base::Failed(files_.Save(HomeFile(kIniName), FormatIni(settings_)))) {
    ShowError(ui_, Error::kIniNotCreated);
  }
}

void Configuration::AskAndWriteConfig() {
  if (YesNoBox(ui_, "         Сохранить параметры?         "_cp)) WriteConfig();
}

}  // namespace viewer
