#pragma once
// Hands out the memory of nodes, actions and listeners from free lists kept by size.

#include <cstddef>

namespace eng {

// A scene makes and frees thousands of these small objects at once. Kept here, freeing one is a push onto its
// size's list and the next scene reuses the blocks the last one left; the C library would instead merge its
// free lists in bursts that grow with the number of blocks, inside the frame that leaves the scene. The blocks
// stay with the program (at most what the busiest scene held). Sanitized builds use the system allocator, so
// a use after free is still caught.
class SmallBlocks {
public:
    static void* allocate(std::size_t size);
    static void release(void* block, std::size_t size) noexcept;
};

}  // namespace eng
