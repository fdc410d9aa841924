#pragma once
// Writes placeholder tiles' words over a drawn scene, upright, and only where no later tile or text covers them:
// words partly covered move into the part left free, or are left out when they fit nowhere there.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/FontBook.hpp"
#include "desktop/Placeholder.hpp"
#include "engine/Types.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace desktop {

class Inscriber {
public:
    Inscriber(SDL_Renderer* target, FontBook& fonts) : r_(target), fonts_(fonts) {}
    ~Inscriber();
    Inscriber(const Inscriber&) = delete;
    Inscriber& operator=(const Inscriber&) = delete;

    // Starts a scene's pass onto an output of that size; words are laid straight into direct when it is given
    // (the software renderer's surface).
    void begin(int outW, int outH, SDL_Surface* direct = nullptr);
    // Something was drawn over a rectangle of node space (m maps it to pixels), hiding alpha (0 to 255) of
    // what lies under it.
    void cover(const eng::Affine& m, const eng::Rect& local, int alpha);
    // The words of a placeholder tile just drawn with m over its content box.
    void inscribe(const std::string& picture, const eng::Affine& m, eng::Size content, bool flipX, bool flipY,
                  eng::Color4B tint);
    // Draws the words nothing drawn after them covers.
    void flush();
    // Asked, with the number of letters, before words are made; while it says no, words not made yet wait for a
    // later frame.
    void makeWhile(std::function<bool(size_t)> mayMake) { mayMake_ = std::move(mayMake); }

private:
    struct Box {
        float x0, y0, x1, y1;
    };
    struct Pending {
        const Inscription* words;
        eng::Vec2 at;  // pixels
        float angle;   // degrees, clockwise on the screen
        int px;
        float scale;  // pixels per design point
        uint8_t alpha;
        size_t coversBefore;
        size_t shadesBefore;
        Box box;
    };
    struct Words {
        int w = 0, h = 0;
        std::vector<Inscription> list;
    };
    struct Text {
        SDL_Texture* tex = nullptr;
        SDL_Surface* pixels = nullptr;  // premultiplied, for a direct pass
        int w = 0, h = 0;
    };
    SDL_Surface* direct_ = nullptr;
    void release(Text& t);
    // The texture of the surface, which it frees, and its premultiplied pixels for direct passes.
    Text keep(SDL_Surface* s);
    SDL_Renderer* r_;
    FontBook& fonts_;
    std::function<bool(size_t)> mayMake_;
    const Text none_{};
    int outW_ = 0, outH_ = 0;
    std::vector<Box> covers_;
    // The covers by the cells of a coarse grid over the output, so words meet only the covers near them and a
    // layer of many tiles is not checked pair by pair. Indices ascend in each cell.
    static constexpr int CELL = 64;
    int cols_ = 0, rows_ = 0;
    std::vector<std::vector<uint32_t>> cells_;
    mutable std::vector<uint32_t> near_;
    void cellsOf(const Box& b, int& x0, int& y0, int& x1, int& y1) const;
    // Translucent things drawn over words dim them (a popup's shade) without hiding them.
    struct Shade {
        Box box;
        int alpha;
    };
    std::vector<Shade> shades_;
    std::vector<Pending> pending_;
    std::unordered_map<std::string, Words> words_;
    std::unordered_map<std::string, Text> texts_;
    // Words fitted again into a smaller box: their lines and size, or a size of 0 when they fit nowhere.
    std::unordered_map<std::string, std::pair<std::string, float>> refits_;

    const Words& wordsOf(const std::string& picture);
    // Words drawn in their ink, so they are copied without a colour change (three times quicker in the blitter).
    const Text& text(const std::string& words, bool halo, int px, eng::Color3B ink);
    const Text& glyph(const std::string& emoji);
    // The words' picture for a size in pixels: text drawn at that size, a glyph scaled to that height.
    const Text& drawable(const Inscription& words, int px, float& w, float& h);
    // The part of the words' box that nothing drawn after them covers; empty when they are to be left out.
    Box freePart(const Pending& p) const;
    void draw(const Text& t, float w, float h, eng::Vec2 at, float angle, uint8_t alpha);
    // The words' opacity once the shades drawn after them are laid over.
    uint8_t shaded(const Pending& p) const;
};

}  // namespace desktop
