#pragma once
// The busiest moment of each scene class, for the per-scene benchmarks: a built scene joins with one row.

#include <vector>

namespace bench {

struct BusiestMoment {
    const char* className;
    // Sets the game state the scene reads when it is made (a cart, a bill); null when it needs none.
    void (*prepare)();
    // Driver commands from the scene's first frame to its busiest moment.
    const char* script;
};

// Every row; a class that is not registered yet is skipped by the benchmarks.
const std::vector<BusiestMoment>& busiestMoments();

}  // namespace bench
