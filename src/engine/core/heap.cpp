#include "engine/core/heap.h"

#include <malloc.h>

namespace vaxo {

void prepareHeapForPictures() {
  constexpr int kKilobyte = 1 << 10;
  // Larger blocks are mapped apart and unmapped when freed: a picture of some 180 x 180 pixels or
  // more. Setting the threshold also stops the allocator from raising it each time such a picture
  // is freed, after which pictures would stay in the heap for good.
  constexpr int kLargestHeapBlock = 256 * kKilobyte;
  // Free memory at the top of the heap beyond this goes back to the system.
  constexpr int kKeptAtTop = 1024 * kKilobyte;

  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
}

}  // namespace vaxo
