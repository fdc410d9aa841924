#include "engine/SmallBlocks.hpp"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TILLOMAT_SYSTEM_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILLOMAT_SYSTEM_BLOCKS 1
#endif
#endif

namespace eng {

#ifdef TILLOMAT_SYSTEM_BLOCKS

void* SmallBlocks::allocate(std::size_t size) { return ::operator new(size); }
void SmallBlocks::release(void* block, std::size_t) noexcept { ::operator delete(block); }

#else

namespace {

constexpr std::size_t kGrain = 16;  // the alignment every object gets from the system allocator too
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlab = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Never destroyed: objects may still be freed while statics are torn down. No lock: nodes, actions and listeners
// are made and freed on the game's thread only (the store's writer thread makes none).
struct Lists {
    FreeBlock* heads[kLargest / kGrain] = {};
    char* cursor = nullptr;
    char* end = nullptr;
};

Lists& lists() {
    static Lists* l = new Lists;
    return *l;
}

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* SmallBlocks::allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    Lists& l = lists();
    const std::size_t c = classOf(size);
    if (FreeBlock* b = l.heads[c]) {
        l.heads[c] = b->next;
        return b;
    }
    const std::size_t rounded = (c + 1) * kGrain;
    if (l.cursor == nullptr || static_cast<std::size_t>(l.end - l.cursor) < rounded) {
        // The rest of the old slab (less than one block) is left unused.
        l.cursor = static_cast<char*>(::operator new(kSlab));
        l.end = l.cursor + kSlab;
    }
    void* b = l.cursor;
    l.cursor += rounded;
    return b;
}

void SmallBlocks::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargest) return ::operator delete(block);
    Lists& l = lists();
    const std::size_t c = classOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = l.heads[c];
    l.heads[c] = b;
}

#endif

}  // namespace eng
