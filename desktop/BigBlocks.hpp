#pragma once
// How the C library keeps freed memory: big blocks (pictures, surfaces) go straight back to the system, so memory
// follows the texture budget; small ones are merged as they are freed, so no frame pays for a burst of merging.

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

// Small blocks are merged with their neighbours as they are freed, instead of waiting in lists that the C library
// merges in one burst the next time a big block is freed: a scene of thousands of nodes would otherwise pay for
// that burst inside the frame that leaves it (and a smaller scene only later, in some other frame).
inline void mergeSmallBlocksAsFreed() {
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}

}  // namespace desktop
