#include <iostream>

#include "desktop/Options.hpp"

namespace desktop {

int runWindow(const Options&) {
    std::cerr << "tillomat: the window is not available in this build yet; use --headless" << std::endl;
    return 2;
}

}  // namespace desktop
