#pragma once
// The arcade convention for counting: coins rise by rewards and fall by penalties no further than 0, and
// counters of shots, balls or lives never run below 0.

#include <string>

class ArcadeScore {
public:
    // The coins after a reward (positive) or a penalty (negative), never below 0.
    static int changed(int coins, int change);
    // One taken off a counter, never below 0.
    static int used(int count);
    // The coin label's text, "%04d".
    static std::string text(int coins);
};
