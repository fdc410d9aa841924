#include "cleaning/RubRule.hpp"

#include <algorithm>

namespace cleaning {

int RubRule::eventsToFinish(int opacity) const {
    // Opacity is clamped to 0..255, so a threshold outside it is never reached.
    for (int events = 1; events <= 512; ++events) {
        if (reached(opacity)) return events;
        opacity = std::clamp(opacity + delta, 0, 255);
    }
    return -1;
}

}  // namespace cleaning
