#include <iostream>

#include "platform/host/host.h"

namespace {

constexpr int kCannotStart = 2;

int Run(const platform::Options& options) {
  using platform::FrontEndChoice;
  if (options.help) return (std::cout << platform::HelpText()) ? 0 : kCannotStart;
  switch (options.front_end) {
    case FrontEndChoice::kScript: return RunScripted(options);
    case FrontEndChoice::kPlain: return RunPlain(options);
    default: return RunLive(options);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(platform::ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::exception& error) {
    std::cerr << "talkdesk: " << error.what() << '\n';
    return kCannotStart;
  }
}
