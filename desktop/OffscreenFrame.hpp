#pragma once
// A frame drawn on a software surface that lives across frames, so its renderer keeps its textures.

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace desktop {

class Renderer;

class OffscreenFrame {
public:
    OffscreenFrame(int width = 1024, int height = 768);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // Whether the surface and its renderer could be made; error() says why not.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    // Draws the director's current frame; false when there is nothing to draw on.
    bool draw();
    // Draws the current frame and saves it as a PNG; an error text or empty.
    std::string save(const std::string& file);
    Renderer* renderer() { return renderer_.get(); }
    SDL_Surface* surface() { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

}  // namespace desktop
