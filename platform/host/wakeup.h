// A flag that any thread can raise, and that can be waited for with poll.
#pragma once

#include <sys/eventfd.h>

#include "platform/host/descriptor.h"

namespace platform {

class Wakeup {
 public:
  int Descriptor() const { return event_.Get(); }

  // Safe in a signal handler.
  void Raise() const { eventfd_write(event_.Get(), 1); }
  void Lower() const {
    eventfd_t ignored = 0;
    eventfd_read(event_.Get(), &ignored);
  }

 private:
  OwnedDescriptor event_{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd"};
};

}  // namespace platform
