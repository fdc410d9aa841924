#pragma once
// Blends on 32-bit pixels with the red, green and blue bytes at bits 16, 8 and 0 (the software surfaces' own
// form), written for speed: the software renderer's blended fills and picture fades take several times longer.

#include <cstdint>

#include "engine/Types.hpp"

struct SDL_Surface;

namespace desktop {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Whether a surface holds pixels of that form, so the functions below may write into it.
bool xrgbSurface(const SDL_Surface* s);

// Lays one colour over a rectangle at alpha (255: replaces it). The rectangle is cut to the surface.
void fillPixels(SDL_Surface* s, PixelRect r, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);

// Lays a picture of the same size and form over the whole surface at alpha (255: copies it).
void blendPicture(SDL_Surface* dst, const SDL_Surface* src, uint8_t alpha);

// A copy of a picture with alpha (any form SDL converts from) as premultiplied 32-bit pixels, alpha in the
// top byte; null when it cannot be made.
SDL_Surface* premultipliedCopy(SDL_Surface* picture);

// Lays a premultiplied picture at (x, y) of the surface, at alpha; cut to the surface.
void blendPremultiplied(SDL_Surface* dst, const SDL_Surface* src, int x, int y, uint8_t alpha);

// Whether a picture drawn w by h pixels is at its own size, give or take a pixel of rounding (a stretch is
// left to SDL).
bool atOwnSize(const SDL_Surface* picture, float w, float h);

// Lays a premultiplied picture at its own size, centred on a point of the surface, at alpha.
void layCentred(SDL_Surface* dst, const SDL_Surface* src, eng::Vec2 centre, uint8_t alpha);

}  // namespace desktop
