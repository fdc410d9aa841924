#pragma once
// Makes the window's SDL renderer: the graphics device's when there is one, else SDL's own software renderer.

#include <SDL.h>

namespace desktop {

class WindowRenderer {
public:
    // flags are those asked of a device renderer (acceleration, vertical sync); null when nothing can draw.
    static SDL_Renderer* create(SDL_Window* window, Uint32 flags);
    // Whether the system shows a graphics device that OpenGL could draw with.
    static bool graphicsDevicePresent();
};

}  // namespace desktop
