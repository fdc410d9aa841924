/*
 * Runs the game in an SDL window: starts SDL, opens the window and its renderer, then loops over
 * handling events, advancing the director in fixed steps and drawing a frame. Pointer events reach
 * the engine as touches, back keys go to its dispatcher, and window events resize the view or move
 * the run to the background and back. The run is launched before the window opens, since the title
 * and the step length come from the director. Teardown goes the other way: renderer, window, run,
 * then SDL itself.
 */
#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "desktop/BigBlocks.hpp"
#include "desktop/DesktopHost.hpp"
#include "desktop/FontBook.hpp"
#include "desktop/Options.hpp"
#include "desktop/Renderer.hpp"
#include "desktop/GameRun.hpp"
#include "desktop/Shot.hpp"
#include "desktop/SystemAllocations.hpp"
#include "desktop/TouchInput.hpp"
#include "desktop/WindowRenderer.hpp"
#include "engine/Engine.hpp"

namespace desktop {

namespace {

// At most this many fixed steps are caught up per drawn frame; a longer stall is dropped, not replayed.
constexpr int kMaxCatchUpSteps = 5;

// The window's event handling for one run: pointer, keys, minimising and closing.
class WindowLoop {
public:
    // Needs a director that already exists; its view takes the window's size before the first
    // event is handled.
    WindowLoop(GameRun& run, SDL_Window* window) : session_(run), window_(window) { syncFrameSize(); }

    void handle(const SDL_Event& e) {
        eng::Director* d = eng::director();
        switch (e.type) {
            case SDL_QUIT:
                d->end();
                break;
            case SDL_WINDOWEVENT:
                window(e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes out of touches carry SDL_TOUCH_MOUSEID. They are
                // skipped because the finger events already bring the same contact.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input_.press(TouchInput::MOUSE, {float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Hovering is no touch, so motion counts only while the left button is held.
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    input_.move(TouchInput::MOUSE, {float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input_.release(TouchInput::MOUSE, {float(e.button.x), float(e.button.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                finger(e.tfinger);
                break;
            case SDL_KEYUP:
                key(e.key);
                break;
            default:
                break;
        }
    }

    bool minimised() const { return minimised_; }

private:
    GameRun& session_;
    SDL_Window* window_;
    TouchInput input_;
    // While this is true the main loop still steps the game but draws nothing.
    bool minimised_ = false;

    void syncFrameSize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // A window that reports no area leaves the view at its last frame size.
        if (auto* v = eng::director()->getOpenGLView(); v && w > 0 && h > 0) v->setFrameSize({float(w), float(h)});
    }

    void window(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Touches end before the view's frame size changes, so no touch mixes points
                // mapped with two different sizes.
                input_.cancelAll();
                syncFrameSize();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                input_.cancelAll();
                minimised_ = true;
                session_.background();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // SDL also reports shown or maximised for a window that was never minimised; the
                // flag keeps foreground() from running without a background() before it.
                if (minimised_) {
                    minimised_ = false;
                    session_.foreground();
                }
                break;
            case SDL_WINDOWEVENT_LEAVE:
                // Only the mouse has left; fingers that are down stay down.
                input_.cancel(TouchInput::MOUSE);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input_.cancelAll();
                break;
            default:
                break;
        }
    }

    void finger(const SDL_TouchFingerEvent& f) {
        if (f.touchId == SDL_MOUSE_TOUCHID) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // SDL gives finger positions as fractions of the window, so 0.5 across a window 1024 wide
        // is 512.
        eng::Vec2 p(f.x * float(w), f.y * float(h));
        // Finger ids are the device's own; kept apart from the mouse's source.
        long long source = static_cast<long long>(f.fingerId & 0x7fffffffffffffffLL);
        // The mask above cleared the sign bit, so a finger's source is never negative and can't
        // equal MOUSE, which is -1.
        if (f.type == SDL_FINGERDOWN)
            input_.press(source, p);
        else if (f.type == SDL_FINGERMOTION)
            input_.move(source, p);
        else
            input_.release(source, p);
    }

    void key(const SDL_KeyboardEvent& k) {
        SDL_Keycode code = k.keysym.sym;
        // The three keys act as one back button. It goes out on key up, so holding a key down
        // sends nothing until it is let go.
        if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) {
            eng::Director* d = eng::director();
            d->eventDispatcher().dispatchKey(d->inputScene(), eng::KeyCode::BACK, false);
        } else if (code == SDLK_F12) {
            std::string file = nextShotName();
            std::string error = saveShot(file);
            if (error.empty())
                std::cerr << "tillomat: saved " << file << std::endl;
            else
                std::cerr << "tillomat: " << error << std::endl;
        }
    }
};

bool pollEvent(SDL_Event& e) {
    // The desktop bus answers through the event pump and keeps what it allocates there.
    SystemAllocations quiet;
    return SDL_PollEvent(&e) != 0;
}

// Returns 1 when the window or its renderer can't be made and 0 after a played run.
int playInWindow(const Options& o) {
    // Labels in the window are laid out with the fonts they are drawn with.
    FontBook measuring;
    FontBook::installMeasurer(&measuring);
    int rc = 0;
    {
        // On the normal way out the run is destroyed at the end of this block, while the font
        // measurer is still installed.
        GameRun run(o, /*window=*/true);
        run.launch();
        eng::Director* d = eng::director();
        std::string title = d->getOpenGLView() ? d->getOpenGLView()->getViewName() : "TillomatKorvella";
        SDL_Window* window = nullptr;
        SDL_Renderer* sdlRenderer = nullptr;
        {
            SystemAllocations quiet;
            window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            // SDL reads this hint when a texture is created, so it is set before anything is
            // drawn; 1 asks for linear filtering.
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
            if (window)
                sdlRenderer = WindowRenderer::create(window, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
        if (!window) {
            std::cerr << "tillomat: cannot open a window: " << SDL_GetError() << std::endl;
            FontBook::installMeasurer(nullptr);
            return 1;
        }
        if (!sdlRenderer) {
            std::cerr << "tillomat: cannot draw in the window: " << SDL_GetError() << std::endl;
            // No return here, because the window still has to be destroyed below.
            rc = 1;
        } else {
            // Creation may have fallen back to software, so the flags are read from the renderer
            // that was really made.
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(sdlRenderer, &info);
            bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            {
                // Its own block ends this object before SDL_DestroyRenderer takes away the
                // renderer it draws with.
                Renderer renderer(sdlRenderer);
                renderer.spreadMaking(Renderer::MAKING_SLICE);
                // The window surface is fetched through a callable instead of being kept, because
                // SDL replaces it when the window is resized.
                if (info.flags & SDL_RENDERER_SOFTWARE)
                    renderer.drawsInto([window] { return SDL_GetWindowSurface(window); });
                WindowLoop loop(run, window);
                // An interval of zero or less becomes 1/60, so the catch-up loop always has a step
                // of some length to subtract.
                const double step = d->getAnimationInterval() > 0 ? d->getAnimationInterval() : 1.0 / 60;
                const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
                Uint64 last = SDL_GetPerformanceCounter();
                double pending = 0;
                while (!d->isEnded()) {
                    SDL_Event e;
                    while (pollEvent(e)) loop.handle(e);
                    Uint64 now = SDL_GetPerformanceCounter();
                    // Real time collects here and is spent in whole steps. With a step of 1/60 s,
                    // 40 ms gives two steps and leaves about 6.7 ms for the next pass.
                    pending += static_cast<double>(now - last) / freq;
                    last = now;
                    int steps = 0;
                    while (pending >= step && steps < kMaxCatchUpSteps && !d->isEnded()) {
                        d->step(static_cast<float>(step));
                        pending -= step;
                        ++steps;
                    }
                    // After a 1 s stall at 60 steps a second, five steps run and the remaining 55
                    // are cut down to one.
                    if (steps == kMaxCatchUpSteps) pending = std::min(pending, step);
                    // Stands ahead of the minimised check, so it also runs while nothing is drawn.
                    if (auto* host = run.desktopHost()) host->reap();
                    if (d->isEnded()) break;
                    if (loop.minimised()) {
                        {
                            SystemAllocations quiet;
                            // With a null event SDL leaves whatever arrives in the queue for
                            // pollEvent. The 100 ms limit lets the game go on stepping when
                            // nothing arrives.
                            SDL_WaitEventTimeout(nullptr, 100);
                        }
                        continue;
                    }
                    renderer.drawFrame();
                    SDL_RenderPresent(sdlRenderer);
                    // Without vertical sync nothing else paces the loop, so the rest of the step
                    // is slept away: 4 ms spent out of 16.7 gives a delay of 12 ms, the fraction
                    // being cut off.
                    if (!vsync) {
                        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
                        if (spent < step) SDL_Delay(static_cast<Uint32>((step - spent) * 1000));
                    }
                }
            }
            SystemAllocations quiet;
            SDL_DestroyRenderer(sdlRenderer);
        }
        {
            SystemAllocations quiet;
            SDL_DestroyWindow(window);
        }
    }
    FontBook::installMeasurer(nullptr);
    return rc;
}

}  // namespace

int runWindow(const Options& o) {
    returnBigBlocks();
    mergeSmallBlocksAsFreed();
    // Fingers and the mouse are read apart; neither should pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    {
        SystemAllocations quiet;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            std::cerr << "tillomat: cannot start the display: " << SDL_GetError() << std::endl;
            return 1;
        }
    }
    int rc = playInWindow(o);
    SystemAllocations quiet;
    SDL_Quit();
    return rc;
}

}  // namespace desktop
