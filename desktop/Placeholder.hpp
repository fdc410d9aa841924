#pragma once
// Draws the stand-in of a missing picture: a tile of its size in its look, and the words laid over it.

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/FontBook.hpp"
#include "desktop/Looks.hpp"
#include "engine/Types.hpp"

struct SDL_Surface;

namespace desktop {

// Words drawn over a tile, upright whatever the sprite's flips, centred at a point of the picture's space.
struct Inscription {
    std::string text;  // lines joined by "\n"
    eng::Vec2 centre;
    float size = 0;  // design points
    eng::Color3B ink;
    bool halo = false;   // a dark rim, for words over a see-through tile
    bool glyph = false;  // a colour emoji, size its height
};

struct PlaceholderTile {
    SDL_Surface* surface = nullptr;  // the caller frees it
    // How much of what lies under the tile it hides, 0 (nothing) to 255 (all).
    int cover = 255;
};

// A rectangular tile as one body colour under opaque rectangles (its rim, key caps), in the order they are laid:
// a renderer can fill these instead of keeping the tile's pixels.
struct FlatTile {
    int w = 0, h = 0;
    eng::Color3B body;
    uint8_t bodyAlpha = 255;
    struct Part {
        int x, y, w, h;  // pixels of the tile, rows running down
        eng::Color3B colour;
    };
    std::vector<Part> parts;
    int cover = 255;  // as PlaceholderTile::cover
};

// The flat form of a picture's tile; false for tiles that are not rectangles of flat colour (round ones).
bool flatPlaceholderTile(const std::string& picture, int width, int height, const Look* look, FlatTile& out);

// The picture's name as words: no folders or extension, broken at "_", "-" and changes of case or digits.
std::string readableName(const std::string& picture);

// The tile of a picture of that size (in pixels, one a design point) in its look, or the default look.
PlaceholderTile drawPlaceholderTile(const std::string& picture, int width, int height, const Look* look);

// The glyph, caption and marks of a picture's tile, fitted inside it; those that fit nowhere are left out. The
// glyph takes the upper part of the tile over the caption when the book has a colour emoji face.
std::vector<Inscription> placeholderWords(const std::string& picture, int width, int height, const Look* look,
                                          FontBook& fonts);

// Lays words out in a box: broken between words, then shrunk from the largest size down to the smallest. False
// when they fit at no size.
bool fitWords(FontBook& fonts, const std::string& words, eng::Size box, float largest, std::string& lines, float& size);

}  // namespace desktop
