/*
 * Turns a map of names and contents into files, links and empty directories below a root, and
 * reads such a folder back into a map, so that a test can compare it whole.
 */
#include "platform/testing/linux_tree.h"

#include <fstream>
#include <sstream>

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLinkMark = "-> ";

}  // namespace

void WriteTree(const fs::path& root, const LinuxTree& tree) {
  for (const auto& [name, content] : tree) {
    const fs::path path = root / name;
    // For "a/b.txt" this makes only "a", which may already exist.
    fs::create_directories(content == "/" ? path : path.parent_path());
    if (content.starts_with(kLinkMark)) {
      fs::create_symlink(content.substr(kLinkMark.size()), path);
    } else if (content != "/") {
      std::ofstream(path, std::ios::binary) << content;
    }
  }
}

LinuxTree ReadTree(const fs::path& root) {
  LinuxTree tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root);
    // Asked first, because the other two questions follow a link and would describe its target.
    if (entry.is_symlink()) {
      tree[name] = std::string(kLinkMark) + fs::read_symlink(entry).native();
    } else if (entry.is_regular_file()) {
      std::ostringstream bytes;
      bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      tree[name] = bytes.str();
    } else if (entry.is_directory() && fs::is_empty(entry)) {
      // A directory with entries gets no item of its own, as their names imply it.
      tree[name] = "/";
    }
  }
  return tree;
}

}  // namespace platform::testing
