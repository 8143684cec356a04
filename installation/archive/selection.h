// From the lines of a list to the things that go into an archive, and their paths there.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "installation/jobs/trees.h"

namespace installation {

struct Member {
  Item item;
  std::string stored_path;
};

// What lies beside or below the archive is stored by its path from there, and anything else by its
// path from the root of its drive, so that namesakes from different directories stay apart.
class Selection {
 public:
  // The `own_files` are the archive or its volumes, which are never selected.
  Selection(platform::Files& files, Dialogue& dialogue, std::string_view archive,
            const std::vector<std::string>& own_files);

  // A file, a mask or, when `recursive`, a directory and the mask for the files in all of its tree.
  void Add(std::string_view pattern, bool recursive);

  // A directory comes before what is in it.
  const std::vector<Member>& Members() const { return members_; }
  // False when something was left out; the user has been told.
  bool Complete() const { return complete_; }

 private:
  void AddTree(const Item& item, const std::string& stored_path, std::string_view mask);
  void AddMember(const Item& item, const std::string& stored_path);
  // With a final "/" unless it is empty.
  std::string StoredDirectory(std::string_view directory);
  void LeaveOut(std::string_view name, DosError error);

  platform::Files& files_;
  Dialogue& dialogue_;
  std::string archive_directory_;
  std::vector<Item> own_files_;
  std::vector<Member> members_;
  std::map<std::string, std::string> source_of_;  // By stored path.
  bool complete_ = true;
};

}  // namespace installation
