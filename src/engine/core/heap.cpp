#include "engine/core/heap.h"

#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

namespace vaxo {

void prepareHeapForPictures() {
  constexpr int kMegabyte = 1 << 20;
  constexpr int kHugePageBytes = 2 * kMegabyte;
  // About what the textures of an ordinary window come to.
  constexpr int kExpectedBytes = 28 * kMegabyte;
  constexpr int kLargestKeptBlock = 32 * kMegabyte;

  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
  mallopt(M_TRIM_THRESHOLD, kLargestKeptBlock);
  // The advice stays with these addresses, which are handed out next. It uses no memory yet.
  void* block = std::aligned_alloc(kHugePageBytes, kExpectedBytes);
  madvise(block, kExpectedBytes, MADV_HUGEPAGE);
  std::free(block);
}

}  // namespace vaxo
