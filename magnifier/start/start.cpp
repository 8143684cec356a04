#include "magnifier/start/start.h"

#include "base/code_page.h"
#include "magnifier/magnifier.h"
#include "magnifier/start/resident_message.h"

namespace magnifier {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

int Install(const platform::Services& machine) {
  auto magnifier = std::make_unique<Magnifier>(machine);
  const ParseOutcome outcome = magnifier->ApplyParameters(machine.process.CommandTail());
  if (outcome.code != ErrorCode::kNone) {
    machine.process.Print(ParameterReport(outcome));
    return kFailure;
  }
  machine.process.PrintLine("KALMIREN установлен в память.        "_cp);
  machine.process.PrintLine("Нажмите [Alt] [Ins] для вызова меню.   "_cp);
  magnifier->Update();
  machine.residence.StayResident(std::move(magnifier));
  return kSuccess;
}

int AddressResidentCopy(const platform::Services& machine) {
  const std::string tail = machine.process.CommandTail();
  if (machine.process.Arguments().empty()) {
    machine.process.PrintLine("KALMIREN уже установлен!   "_cp);
    return kFailure;
  }
  const std::optional<std::string> answer = machine.residence.Send(tail);
  if (AsksToUnload(tail)) {
    machine.process.PrintLine(answer ? "KALMIREN успешно выгружен из памяти.   "_cp
                                     : "Нельзя  снять  KALMIREN: программа не отвечает."_cp);
    return answer ? kSuccess : kFailure;
  }
  // The machine has turned out a copy that did not answer, so there is room for a new one.
  if (!answer) return Install(machine);

  const ParseOutcome outcome = DecodeOutcome(*answer);
  machine.process.Print(ParameterReport(outcome));
  return outcome.code == ErrorCode::kNone ? kSuccess : kFailure;
}

}  // namespace

int Main(const platform::Services& machine) {
  if (!machine.residence.CanShowPictures()) {
    machine.process.PrintLine("Требуется видеоадаптер EGA или VGA."_cp);
    return kFailure;
  }
  return machine.residence.Occupied() ? AddressResidentCopy(machine) : Install(machine);
}

}  // namespace magnifier
