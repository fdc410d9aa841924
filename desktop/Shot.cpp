#include "desktop/Shot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "desktop/Renderer.hpp"

namespace desktop {

std::string saveShot(const std::string& file, int width, int height) {
    if (file.empty()) return "shot needs a file name";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
    std::string error;
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface)) {
        {
            Renderer renderer(r);
            renderer.drawFrame();
            SDL_RenderPresent(r);
        }
        SDL_DestroyRenderer(r);
        if (IMG_SavePNG(surface, file.c_str()) != 0) error = "cannot save " + file + ": " + IMG_GetError();
    } else {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return error;
}

std::string nextShotName(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (int i = 1;; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "tillomat-shot-%03d.png", i);
        fs::path p = fs::path(folder) / name;
        if (!fs::exists(p, ec) || i >= 100000) return p.string();
    }
}

}  // namespace desktop
