// An open file descriptor with one owner.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

class OwnedDescriptor {
 public:
  // Takes the result of the call named `origin`, and throws if that failed.
  OwnedDescriptor(int descriptor, const char* origin) : descriptor_(descriptor) {
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), origin);
  }
  ~OwnedDescriptor() { close(descriptor_); }
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace platform
