/*
 * Places the SharedState in a memory file without a name on disk, mapped as shared so that other
 * mappings of its descriptor see the same bytes.
 */
#include "platform/host/shared_memory.h"

#include <sys/mman.h>

#include <new>

namespace platform {

SharedMemory::SharedMemory() : file_(memfd_create("talkdesk", MFD_CLOEXEC), "memfd_create") {
  void* memory = MAP_FAILED;
  // A new memory file is empty, so it needs its size before the mapping is touched.
  if (ftruncate(file_.Get(), sizeof(SharedState)) == 0) {
    memory = mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED, file_.Get(), 0);
  }
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  state_ = new (memory) SharedState;
}

SharedMemory::~SharedMemory() { munmap(state_, sizeof(SharedState)); }

}  // namespace platform
