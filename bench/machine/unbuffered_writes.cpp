// Preloaded into the host. SDL's disk driver writes through stdio, which would hold back some 90 ms
// of sound; with this, each buffer comes out at the moment it is handed to the "device".
#include <cstdio>

extern "C" std::size_t fwrite(const void* items, std::size_t size, std::size_t count, FILE* file) {
  const std::size_t written = fwrite_unlocked(items, size, count, file);
  std::fflush(file);
  return written;
}
