/*
 * Carries lines from a source through a callback into a replaced output file, and turns a failure
 * into a printed line and exit code 1. ConvertFile checks the input before anything is written,
 * ConvertStandardInput has no such checks, and both end in Convert, which looks for read and write
 * errors once the callback is done.
 */
#include "texttools/converter/converter.h"

#include "base/code_page.h"
#include "texttools/rewriting/output_name.h"

namespace texttools {
namespace {

using platform::DosError;
using platform::Failed;

constexpr int kDone = 0;
constexpr int kFailed = 1;
// The user may not be looking at the screen.
constexpr char kBell = '\a';

std::string_view CauseOf(DosError error) {
  switch (error) {
    case DosError::kFileNotFound: return "файл не найден"_cp;
    case DosError::kPathNotFound: return "путь не найден"_cp;
    case DosError::kBadDrive: return "нет такого диска"_cp;
    case DosError::kReadFault: return "ошибка чтения"_cp;
    case DosError::kWriteFault: return "ошибка записи или нет места на диске"_cp;
    default: return "нет доступа"_cp;
  }
}

}  // namespace

int Converter::ConvertFile(std::string_view extension, const Conversion& conversion) {
  const std::vector<std::string> arguments = process_.Arguments();
  if (arguments.empty()) return kDone;
  const std::string& input = arguments.front();
  const platform::OpenFile source = files_.Open(input, platform::OpenMode::kRead);
  if (!source) return Complain(input, CauseOf(source.Error()));
  const std::string output = OutputName(input, extension);
  // This must come before Convert, whose Replace would otherwise aim at the file that is still
  // being read.
  if (files_.SameFile(output, input))
    return Complain(output, "результат затёр бы исходный файл"_cp);
  return Convert(**source, input, output, conversion);
}

int Converter::ConvertStandardInput(std::string_view extension, const Conversion& conversion) {
  return Convert(process_.Input(), "Стандартный ввод"_cp, extension, conversion);
}

bool Converter::WantsSecondTable() const {
  const std::vector<std::string> arguments = process_.Arguments();
  return arguments.size() > 1 && arguments[1] == "1";
}

int Converter::Convert(base::ByteSource& source, std::string_view input, std::string_view output,
                       const Conversion& conversion) {
  const platform::OpenFile target = files_.Replace(output);
  if (!target) return Complain(output, CauseOf(target.Error()));
  base::LineReader reader(source);
  base::LineWriter writer(**target);
  conversion(reader, writer);
  // To the callback a read error looks like the end of the input, so it is asked for here.
  // Returning before Close keeps a partial result from being completed as the output.
  if (Failed(reader.Error())) return Complain(input, CauseOf(reader.Error()));
  // The writer's last bytes must reach the target before it is closed. Close can fail too, and
  // that counts as an error of the output.
  const DosError error = Failed(writer.Flush()) ? writer.Error() : (*target)->Close();
  return Failed(error) ? Complain(output, CauseOf(error)) : kDone;
}

int Converter::Complain(std::string_view file, std::string_view cause) {
  process_.PrintLine(std::string(file).append(": ").append(cause) + kBell);
  return kFailed;
}

}  // namespace texttools
