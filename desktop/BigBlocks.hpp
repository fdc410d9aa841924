#pragma once
// Big blocks (pictures, surfaces) go straight back to the system when freed, so memory follows the texture budget.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace desktop {

// The C library otherwise raises its threshold for mapping blocks apart each time a big one is freed, and then
// keeps later pictures in a heap that only grows; a fixed threshold keeps every picture-sized block apart.
inline void returnBigBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace desktop
