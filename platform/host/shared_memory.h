// The machine's shared state, in memory that the programs' processes map too.
#pragma once

#include "platform/host/descriptor.h"
#include "platform/machine/shared/shared_state.h"

namespace platform {

class SharedMemory {
 public:
  SharedMemory();
  ~SharedMemory();

  SharedState& State() const { return *state_; }
  int Descriptor() const { return file_.Get(); }

 private:
  OwnedDescriptor file_;
  SharedState* state_;
};

}  // namespace platform
