#include "desktop/Placeholder.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "desktop/Renderer.hpp"

namespace desktop {

namespace {

constexpr int kMaxTile = 2048;
constexpr float kSmallestText = 6;  // design points; smaller words are not worth drawing

// Brightness with weights that add up to 1000, so the limit is 140 of 255. Pure green gives 149685
// and is light; pure red gives 76245 and is dark.
bool light(eng::Color3B c) { return c.r * 299 + c.g * 587 + c.b * 114 > 140000; }

// Moves each channel three fifths of the way to 255: 100 becomes 100 + 155 * 3 / 5 = 193.
eng::Color3B lighter(eng::Color3B c) {
    auto up = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * 3 / 5); };
    return {up(c.r), up(c.g), up(c.b)};
}

// Runs of spaces count as one break. A newline becomes an entry of its own, so fitWords can tell a
// forced break from a place where it may wrap.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!w.empty()) out.push_back(w);
            w.clear();
            if (c == '\n') out.push_back("\n");
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}

}  // namespace

std::string readableName(const std::string& picture) {
    std::string s = Renderer::shortName(picture), out;
    auto kind = [](char c) {
        // The character tests of <cctype> are undefined for negative values, which a plain char
        // may hold.
        unsigned char u = static_cast<unsigned char>(c);
        return std::isdigit(u) ? 'd' : std::isupper(u) ? 'U' : std::islower(u) ? 'l' : 'o';
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '_' || c == '-' || c == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        if (!out.empty() && out.back() != ' ') {
            char prev = kind(s[i - 1]), now = kind(c);
            // Lets the last capital of a run open the next word: the third C of "CCCoin" has an
            // "o" after it, which gives "CC Coin".
            bool next_lower = i + 1 < s.size() && kind(s[i + 1]) == 'l';
            // "CounterView", "Bg2", "CCCoin": a new word starts at a capital after a small letter, at a
            // capital that begins a word after a run of capitals, and where letters and digits meet.
            if ((prev == 'l' && now == 'U') || (prev == 'U' && now == 'U' && next_lower) ||
                ((prev == 'd') != (now == 'd') && prev != 'o' && now != 'o'))
                out += ' ';
        }
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Tries sizes from the largest down, by 2 above 14 and by 1 from there, and takes the first at
// which the greedily filled lines fit both ways. lines and size are written only on success. A
// largest size below kSmallestText fails at once.
bool fitWords(FontBook& fonts, const std::string& text, eng::Size box, float largest, std::string& lines, float& size) {
    auto ws = words(text);
    // Callers take margins off the box, so a small tile can give a negative side; the negated test
    // refuses that, zero and NaN alike.
    if (ws.empty() || !(box.width > 0) || !(box.height > 0)) return false;
    for (float s = std::floor(largest); s >= kSmallestText; s -= s > 14 ? 2 : 1) {
        std::string all, line;
        bool fits = true;
        auto close = [&] {
            if (!all.empty()) all += '\n';
            all += line;
            line.clear();
        };
        for (const std::string& w : ws) {
            if (w == "\n") {
                close();
                continue;
            }
            std::string wider = line.empty() ? w : line + ' ' + w;
            if (fonts.measure(wider, "", s).width <= box.width) {
                line = wider;
                continue;
            }
            // Words are not split, so one that is too wide on its own rules out this size. With an
            // empty line, the measurement just made was of the word alone.
            if (line.empty() || fonts.measure(w, "", s).width > box.width) {
                fits = false;
                break;
            }
            close();
            line = w;
        }
        if (!fits) continue;
        if (!line.empty()) close();
        if (fonts.measure(all, "", s).height > box.height) continue;
        lines = all;
        size = s;
        return true;
    }
    return false;
}

namespace {

// alpha belongs to the fill only: the rim and key caps are drawn opaque even when it is 0.
struct TileStyle {
    int w, h;
    eng::Color3B fill, rim;
    int alpha, border;
    bool round;
};

TileStyle styleOf(const std::string& picture, int width, int height, const Look* look) {
    TileStyle t;
    // At least one pixel each way, and at most 2048 by 2048, which bounds a drawn tile to 16 MiB.
    t.w = std::clamp(width, 1, kMaxTile), t.h = std::clamp(height, 1, kMaxTile);
    int w = t.w, h = t.h;
    t.fill = look && look->hasFill ? look->fill : Renderer::placeholderColour(picture);
    SeeThrough see = look ? look->see : SeeThrough::Solid;
    t.round = look && look->shape == TileShape::Round;
    // Screen-sized pictures are backgrounds and overlays whose real art is mostly see-through; an opaque tile
    // would hide everything drawn before it, so big tiles are filled lightly. Popup panels stay opaque: they
    // are meant to cover the scene behind them.
    bool big = static_cast<long>(w) * h >= 1024L * 768 * 3 / 4;
    // The look's see-through setting wins over size. Of solid tiles, 900 by 700 (630000 pixels,
    // over the limit of 589824) gets 110, and 800 by 600 gets 255.
    t.alpha = see == SeeThrough::Outline ? 0 : see == SeeThrough::Through ? 70 : big ? 110 : 255;
    // The border follows the smaller side up to a limit: at 40 by 100 a solid tile gets 40 / 16 =
    // 2 and a see-through one 40 / 10 = 4.
    t.border = see == SeeThrough::Solid ? std::max(1, std::min({3, w / 16, h / 16}))
                                        : std::max(2, std::min({4, w / 10, h / 10}));
    // A see-through tile's rim is light, so a tint given to the sprite (a red hint ring) shows in it.
    t.rim = see == SeeThrough::Solid ? eng::Color3B(t.fill.r / 2, t.fill.g / 2, t.fill.b / 2) : lighter(t.fill);
    return t;
}

// Key caps where the art's keys are, so the keys can be found and hit.
void keyCaps(const Look* look, int h, std::vector<FlatTile::Part>& parts) {
    if (!look) return;
    const eng::Color3B cap(246, 244, 236), capEdge(70, 70, 80);
    for (const LookMark& m : look->marks) {
        if (!(m.key.width > 0)) continue;
        int kw = static_cast<int>(std::lround(m.key.width)), kh = static_cast<int>(std::lround(m.key.height));
        int x = static_cast<int>(std::lround(m.at.x - m.key.width / 2));
        // at is the key's centre, y running up. In a tile 100 high, a key 20 high at y 30 starts
        // at row 100 - 30 - 10 = 60.
        int y = static_cast<int>(std::lround(h - m.at.y - m.key.height / 2));
        parts.push_back({x, y, kw, kh, capEdge});
        // The inset leaves an edge two pixels wide; a key of four pixels or fewer either way stays
        // all edge.
        if (kw > 4 && kh > 4) parts.push_back({x + 2, y + 2, kw - 4, kh - 4, cap});
    }
}

// The opaque rectangles of a rectangular tile: its rim's four sides, then its key caps.
std::vector<FlatTile::Part> rimAndCaps(const TileStyle& t, const Look* look) {
    int w = t.w, h = t.h, b = t.border;
    std::vector<FlatTile::Part> parts = {
        {0, 0, w, b, t.rim}, {0, h - b, w, b, t.rim}, {0, 0, b, h, t.rim}, {w - b, 0, b, h, t.rim}};
    keyCaps(look, h, parts);
    return parts;
}

}  // namespace

bool flatPlaceholderTile(const std::string& picture, int width, int height, const Look* look, FlatTile& out) {
    TileStyle t = styleOf(picture, width, height, look);
    if (t.round) return false;
    out = {};
    out.w = t.w, out.h = t.h;
    out.body = t.fill;
    out.bodyAlpha = static_cast<uint8_t>(t.alpha);
    // Only the fill counts towards cover; the rim and caps are left out.
    out.cover = t.alpha;
    out.parts = rimAndCaps(t, look);
    return true;
}

PlaceholderTile drawPlaceholderTile(const std::string& picture, int width, int height, const Look* look) {
    TileStyle t = styleOf(picture, width, height, look);
    int w = t.w, h = t.h;
    PlaceholderTile tile;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return tile;
    tile.cover = t.alpha;
    Uint32 inside = SDL_MapRGBA(s->format, t.fill.r, t.fill.g, t.fill.b, static_cast<Uint8>(t.alpha));
    Uint32 edge = SDL_MapRGBA(s->format, t.rim.r, t.rim.g, t.rim.b, 255);
    std::vector<FlatTile::Part> parts;
    if (!t.round) {
        parts = rimAndCaps(t, look);
        // SDL_FillRect stores the colour with its alpha and does not blend, so the see-through
        // body lands in the pixels as it is, and the opaque parts later replace it.
        SDL_FillRect(s, nullptr, inside);
    } else {
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        SDL_LockSurface(s);
        // The rim's inner edge as a share of the radius: a border of 3 on a shorter side of 100
        // gives 0.94. On an oval the rim widens along the longer axis.
        float rx = w / 2.0f, ry = h / 2.0f, rim_in = 1.0f - 2.0f * t.border / static_cast<float>(std::min(w, h));
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                // Measured from pixel centres and scaled by the half axes, so r is 1 on the oval's
                // edge; pixels beyond it stay clear.
                float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
                float r = std::sqrt(dx * dx + dy * dy);
                if (r <= 1) row[x] = r >= rim_in ? edge : inside;
            }
        }
        SDL_UnlockSurface(s);
        keyCaps(look, h, parts);
    }
    for (const FlatTile::Part& p : parts) {
        SDL_Rect r{p.x, p.y, p.w, p.h};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, p.colour.r, p.colour.g, p.colour.b, 255));
    }
    tile.surface = s;
    return tile;
}

std::vector<Inscription> placeholderWords(const std::string& picture, int width, int height, const Look* look,
                                          FontBook& fonts) {
    std::vector<Inscription> out;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    eng::Color3B fill = look && look->hasFill ? look->fill : Renderer::placeholderColour(picture);
    bool solid = !look || look->see == SeeThrough::Solid;
    eng::Color3B ink = !solid        ? eng::Color3B::WHITE
                       : light(fill) ? eng::Color3B(20, 20, 20)
                                     : eng::Color3B(245, 245, 245);

    // A look may set an empty caption: then no name stands in for it, and the glyph moves to the
    // middle and may grow larger.
    std::string caption = look && look->hasCaption ? look->caption : readableName(picture);
    // Inside the border; a round tile keeps its words inside the circle.
    float k = look && look->shape == TileShape::Round ? 0.7f : 1.0f;
    bool glyph = look && !look->glyph.empty() && fonts.emoji();
    if (glyph) {
        float share = caption.empty() ? 0.8f : 0.45f;
        // At 100 by 100 in a rectangular tile, the glyph is 45 high over a caption and 80 without
        // one. Below 8 it is dropped, and clearing the flag gives the caption the whole tile.
        float size = std::min({w * k * 0.8f, h * k * share, 160.0f});
        if (size >= 8)
            out.push_back(
                {look->glyph, {w / 2, caption.empty() ? h / 2 : h * 0.7f}, size, eng::Color3B::WHITE, false, true});
        else
            glyph = false;
    }
    if (!caption.empty()) {
        eng::Size box{w * k - 10, glyph ? h * k * 0.46f : h * k - 6};
        std::string lines;
        float size = 0;
        if (fitWords(fonts, caption, box, std::min(36.0f, glyph ? box.height * 0.8f : h * 0.5f), lines, size))
            out.push_back({lines, {w / 2, glyph ? h * 0.27f : h / 2}, size, ink, !solid});
    }
    if (look) {
        for (const LookMark& m : look->marks) {
            bool key = m.key.width > 0;
            // Words on a key must fit its cap: a 30 by 24 key gives a box of 24 by 20 and sizes
            // from 16 down. They take dark ink without a halo, since the cap is pale whatever the
            // tile's look.
            eng::Size box = key ? eng::Size{m.key.width - 6, m.key.height - 4} : eng::Size{std::min(w, 240.0f), 40};
            float largest = key ? std::min(24.0f, m.key.height * 0.7f) : 22;
            std::string lines;
            float size = 0;
            if (!fitWords(fonts, m.text, box, largest, lines, size)) continue;
            out.push_back({lines, m.at, size, key ? eng::Color3B(25, 25, 30) : ink, !key && !solid});
        }
    }
    return out;
}

}  // namespace desktop
