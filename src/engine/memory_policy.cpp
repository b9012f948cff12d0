#include "engine/memory_policy.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rp {

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
  // A fixed threshold also stops the allocator from raising it as mapped blocks are freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace rp
