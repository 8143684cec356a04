// A Linux folder as a test sets it up and sees it, past the drives and their DOS names.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform::testing {

// By relative path: a file's bytes, "-> target" for a symbolic link, or "/" for an empty directory.
using LinuxTree = std::map<std::string, std::string>;

void WriteTree(const std::filesystem::path& root, const LinuxTree& tree);
LinuxTree ReadTree(const std::filesystem::path& root);

}  // namespace platform::testing
