/*
 * Draws one frame offscreen and saves it, handing any error text back to the caller, and picks
 * unused numbered file names.
 */
#include "desktop/Shot.hpp"

#include <cstdio>
#include <filesystem>

#include "desktop/OffscreenFrame.hpp"

namespace desktop {

std::string saveShot(const std::string& file, int width, int height) {
    if (file.empty()) return "shot needs a file name";
    OffscreenFrame frame(width, height);
    if (!frame.ok()) return frame.error();
    return frame.save(file);
}

std::string nextShotName(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (int i = 1;; ++i) {
        char name[40];
        // Three digits are only a minimum: 7 gives 007, 1000 stays 1000.
        std::snprintf(name, sizeof name, "tillomat-shot-%03d.png", i);
        fs::path p = fs::path(folder) / name;
        // With ec a failed check doesn't throw but counts as absent, ending the search; number
        // 100000 is returned even if taken.
        if (!fs::exists(p, ec) || i >= 100000) return p.string();
    }
}

}  // namespace desktop
