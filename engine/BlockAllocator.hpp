#pragma once
// A standard-library allocator over the small-block lists, for the containers each node or action owns.

#include <cstddef>

#include "engine/SmallBlocks.hpp"

namespace eng {

template <class T>
class BlockAllocator {
public:
    using value_type = T;
    BlockAllocator() noexcept = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlocks::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallBlocks::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace eng
