#pragma once
// Saves a surface as a PNG quickly: fast deflate of filtered rows, no alpha for opaque frames.

#include <string>

struct SDL_Surface;

namespace desktop {

// Writes the surface to the file as an 8-bit RGB (or RGBA, when the surface has alpha) PNG; an error text or empty.
std::string writePng(SDL_Surface* surface, const std::string& file);

}  // namespace desktop
