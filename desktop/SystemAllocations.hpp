#pragma once
// Marks a stretch where system libraries (display, desktop bus, sound) set themselves up or tear down.

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define TILLOMAT_LSAN 1
#endif

namespace desktop {

// Those libraries keep allocations past their own shut-down; they are not the game's, so a sanitized
// build's leak check looks away while they run.
struct SystemAllocations {
#ifdef TILLOMAT_LSAN
    SystemAllocations() { __lsan_disable(); }
    ~SystemAllocations() { __lsan_enable(); }
#else
    // User-provided, so a guard that does nothing in this build is still not an unused variable.
    SystemAllocations() {}
#endif
    SystemAllocations(const SystemAllocations&) = delete;
    SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace desktop
