// The frame of the build's tools that turn a readable UTF-8 file into a shipped one.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace base {

// From the source's lines, in the code page, to the target's bytes. It throws std::runtime_error,
// with a UTF-8 message, for a source that it cannot accept.
using Composer = std::function<std::string(const std::vector<std::string>& lines)>;

// The whole of a tool that is called as `tool SOURCE TARGET`. The result is its exit code.
int RunBuildTool(int argc, char** argv, const Composer& compose);

}  // namespace base
