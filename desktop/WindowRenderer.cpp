#include "desktop/WindowRenderer.hpp"

#include <filesystem>
#include <system_error>

namespace desktop {

bool WindowRenderer::graphicsDevicePresent() {
#if defined(__linux__)
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec);
#else
    return true;
#endif
}

SDL_Renderer* WindowRenderer::create(SDL_Window* window, Uint32 flags) {
    // A driver named in SDL_RENDER_DRIVER is SDL's to honour.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((asked == nullptr || *asked == '\0') && !graphicsDevicePresent()) {
        // Without a device OpenGL is a software rasteriser too, one that brings a shader compiler and some 70 MB
        // of libraries; SDL's software renderer draws the same frames straight into the window's framebuffer
        // (not through an OpenGL texture, which would load that rasteriser all the same).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

}  // namespace desktop
