/*
 * Renders game frames into a surface in memory and writes them out as PNG files. If construction
 * fails, the reason stays in error_ and renderer_ stays null, which draw and save turn into a
 * failure result.
 */
#include "desktop/OffscreenFrame.hpp"

#include <SDL.h>

#include "desktop/PngWriter.hpp"
#include "desktop/Renderer.hpp"

namespace desktop {

OffscreenFrame::OffscreenFrame(int width, int height) {
    // Without alpha: the frame is opaque and its pixels copy straight into a PNG's rows.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        error_ = std::string("cannot make a picture: ") + SDL_GetError();
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        error_ = std::string("cannot draw offscreen: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
    renderer_->drawsInto([s = surface_] { return s; });
}

OffscreenFrame::~OffscreenFrame() {
    // Users go before what they use: renderer_ holds sdl_, which draws into surface_.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenFrame::draw() {
    if (!renderer_) return false;
    renderer_->drawFrame();
    // SDL may queue drawing commands; presenting carries them out, so the surface is complete
    // before save reads it.
    SDL_RenderPresent(sdl_);
    return true;
}

std::string OffscreenFrame::save(const std::string& file) {
    if (file.empty()) return "shot needs a file name";
    if (!draw()) return error_;
    return writePng(surface_, file);
}

}  // namespace desktop
