#pragma once
// Reads pixels of a PNG or of a surface for the drawing tests, in design coordinates (y up).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "engine/Types.hpp"

namespace desktop_test {

// An RGBA copy of a picture; owns its surface.
class Pixels {
public:
    explicit Pixels(SDL_Surface* s) : s_(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {}
    static Pixels load(const std::string& file) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        Pixels p(raw);
        if (raw) SDL_FreeSurface(raw);
        return p;
    }
    Pixels(Pixels&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
    ~Pixels() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    int height() const { return s_->h; }
    // The pixel under a design point of a 1024 x 768 picture.
    eng::Color4B at(float x, float y) const { return px(static_cast<int>(x), height() - 1 - static_cast<int>(y)); }
    eng::Color4B px(int x, int y) const {
        auto* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    bool flat() const {
        eng::Color4B first = px(0, 0);
        for (int y = 0; y < height(); y += 3)
            for (int x = 0; x < width(); x += 3)
                if (!(px(x, y) == first)) return false;
        return true;
    }

private:
    SDL_Surface* s_;
};

inline bool near(eng::Color4B a, eng::Color3B b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace desktop_test
