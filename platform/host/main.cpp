/*
 * Parses the arguments, runs the machine in the mode they select and returns its result as the
 * exit status. A standard exception from parsing or from the run ends here: it is written to
 * standard error, spoken where wanted, and turned into the status for a failed start.
 */
#include <iostream>

#include "platform/host/host.h"
#include "platform/host/spoken_error.h"
#include "platform/machine/shared/link.h"

namespace {

int Run(const platform::Options& options) {
  using platform::FrontEndChoice;
  if (options.help) return (std::cout << platform::HelpText()) ? 0 : platform::kCannotStartStatus;
  switch (options.front_end) {
    case FrontEndChoice::kScript: return RunScripted(options);
    case FrontEndChoice::kPlain: return RunPlain(options);
    default: return RunLive(options);
  }
}

void Report(const std::vector<std::string>& arguments, const std::exception& error,
            std::string_view said) {
  std::cerr << "talkdesk: " << error.what() << std::endl;
  // Asks the raw arguments, because parsing itself may have failed and left no Options.
  if (platform::WantsVoice(arguments)) platform::SayWhyNotStarted(said);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    return Run(platform::ParseOptions(arguments));
  } catch (const platform::StartError& error) {
    Report(arguments, error, error.spoken);
  } catch (const std::exception& error) {
    Report(arguments, error, "Непредви+денная оши+бка.");
  }
  return platform::kCannotStartStatus;
}
