#pragma once
// Pictures of the current frame drawn offscreen, for the driver's shot command and the window's F12.

#include <string>

namespace desktop {

// Draws the director's frame onto a software surface of the given size and saves it as a PNG; an error text or empty.
std::string saveShot(const std::string& file, int width = 1024, int height = 768);
// Where the window's F12 shots go, below the folder the game was started from.
inline constexpr const char* kShotFolder = "shots";
// The first "tillomat-shot-NNN.png" in the folder (made when missing) that does not exist yet.
std::string nextShotName(const std::string& folder = kShotFolder);

}  // namespace desktop
