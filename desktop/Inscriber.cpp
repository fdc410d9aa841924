/*
 * Writes words and glyphs over pictures, but only once everything in the pass is known, so that
 * things drawn later can hide, shrink or fade them. A pass starts with begin, takes inscribe and
 * cover calls in drawing order, and ends with flush, which does the drawing. Each queued word
 * notes how many covers and shades came before it, so only later ones count against it. Rendered
 * texts, the words of each picture and refitted words are cached from pass to pass.
 */
#include "desktop/Inscriber.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "desktop/Looks.hpp"
#include "desktop/PixelOps.hpp"
#include "engine/Engine.hpp"

namespace desktop {

namespace {
// Drawn over at least this much (of 255), words under it would only show through a crack.
constexpr int kHides = 160;
// Fainter than this, something drawn over words leaves them as they are.
constexpr int kShades = 30;
// Points this far out are refused, like NaN and infinity, which keeps the later casts to int in
// range.
constexpr float kFarOut = 100000;

bool sane(eng::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kFarOut && std::fabs(p.y) < kFarOut;
}
}  // namespace

// The renderer must still exist here, because the textures belong to it.
Inscriber::~Inscriber() {
    for (auto& [k, t] : texts_) release(t);
}

void Inscriber::release(Text& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t = {};
}

// Takes over the surface and frees it, so callers must not use it afterwards. The pixel copy is
// made only when there is a surface to draw on directly.
Inscriber::Text Inscriber::keep(SDL_Surface* s) {
    Text t;
    t.pixels = direct_ ? premultipliedCopy(s) : nullptr;
    t.tex = SDL_CreateTextureFromSurface(r_, s);
    t.w = s->w;
    t.h = s->h;
    SDL_FreeSurface(s);
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    return t;
}

void Inscriber::begin(int outW, int outH, SDL_Surface* direct) {
    direct_ = direct;
    outW_ = outW;
    outH_ = outH;
    // Rounded up, so a width of CELL + 1 gives two columns; the minimum of 1 keeps the grid usable
    // for an empty output.
    cols_ = std::max(1, (outW + CELL - 1) / CELL);
    rows_ = std::max(1, (outH + CELL - 1) / CELL);
    cells_.resize(static_cast<size_t>(cols_) * static_cast<size_t>(rows_));
    for (auto& c : cells_) c.clear();
    covers_.clear();
    shades_.clear();
    pending_.clear();
}

// Sorts what is drawn by its opacity: alpha 20 is ignored, 100 becomes a shade that fades words,
// and 200 a cover that hides them. The box is the upright one around the four transformed corners,
// so for a turned node it is larger than the node.
void Inscriber::cover(const eng::Affine& m, const eng::Rect& local, int alpha) {
    if (alpha < kShades || local.isEmpty()) return;
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (eng::Vec2 q : {eng::Vec2(local.getMinX(), local.getMinY()), eng::Vec2(local.getMaxX(), local.getMinY()),
                        eng::Vec2(local.getMaxX(), local.getMaxY()), eng::Vec2(local.getMinX(), local.getMaxY())}) {
        eng::Vec2 p = m.apply(q);
        if (!sane(p)) return;
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y), b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    // A node scaled to nothing covers nothing.
    if (b.x1 - b.x0 < 1 || b.y1 - b.y0 < 1) return;
    if (b.x1 < 0 || b.y1 < 0 || b.x0 > static_cast<float>(outW_) || b.y0 > static_cast<float>(outH_)) return;
    if (alpha >= kHides) {
        if (cells_.empty()) cols_ = rows_ = 1, cells_.resize(1);  // covered before any pass began
        int x0, y0, x1, y1;
        cellsOf(b, x0, y0, x1, y1);
        // The cover's index is noted in each cell it meets before the box itself is added, so
        // size() is that index. Indices therefore rise within a cell, which the binary search in
        // freePart relies on.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                cells_[static_cast<size_t>(y * cols_ + x)].push_back(static_cast<uint32_t>(covers_.size()));
        covers_.push_back(b);
    } else
        shades_.push_back({b, alpha});
}

// Worked out once per picture. Queued words point into these lists until flush, so an entry must
// not be changed or removed during a pass.
const Inscriber::Words& Inscriber::wordsOf(const std::string& picture) {
    auto it = words_.find(picture);
    if (it != words_.end()) return it->second;
    Words w;
    eng::Size size = eng::assets().pictureSize(picture);
    // At least 1 each way, as inscribe divides by these sizes.
    w.w = std::clamp(static_cast<int>(std::lround(size.width)), 1, 2048);
    w.h = std::clamp(static_cast<int>(std::lround(size.height)), 1, 2048);
    const Look* look = Looks::ofFolder(eng::assets().root()).find(picture);
    w.list = placeholderWords(picture, w.w, w.h, look, fonts_);
    return words_.emplace(picture, std::move(w)).first->second;
}

const Inscriber::Text& Inscriber::text(const std::string& words, bool halo, int px, eng::Color3B inkColour) {
    px = std::min(px, 400);
    // The separator keeps "a1" at size 2 apart from "a" at size 12, which would otherwise both
    // begin with "a12".
    std::string key = words + '\x1f' + std::to_string(px) + (halo ? "h" : "") + '\x1f' + std::to_string(inkColour.r) +
                      ',' + std::to_string(inkColour.g) + ',' + std::to_string(inkColour.b);
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    // A refusal is not cached, so the same words can be made on a later call.
    if (mayMake_ && !mayMake_(words.size())) return none_;
    // Emptying the cache ends every reference handed out before, so a Text must be used before the
    // next one is asked for.
    if (texts_.size() > 800) {
        for (auto& [k, t] : texts_) release(t);
        texts_.clear();
    }
    Text t;
    if (TTF_Font* f = fonts_.font("", px)) {
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* ink =
            TTF_RenderUTF8_Blended_Wrapped(f, words.c_str(), {inkColour.r, inkColour.g, inkColour.b, 255}, 0);
        if (ink && halo) {
            // The words in white over their own dark outline, so they read on any colour under them.
            int rim = std::max(1, px / 10);
            // The font is shared through the FontBook, so the outline is set back to 0 right after
            // this rendering, whether or not it worked. At 24 pixels the rim is 2.
            TTF_SetFontOutline(f, rim);
            SDL_Surface* dark = TTF_RenderUTF8_Blended_Wrapped(f, words.c_str(), {0, 0, 0, 255}, 0);
            TTF_SetFontOutline(f, 0);
            if (dark) {
                // The outlined picture is larger by the rim on each side, so the ink is shifted by
                // the rim to sit in its middle.
                SDL_Rect at{rim, rim, ink->w, ink->h};
                SDL_SetSurfaceBlendMode(ink, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(ink, nullptr, dark, &at);
                SDL_FreeSurface(ink);
                ink = dark;
            }
        }
        if (ink) t = keep(ink);
    }
    // If no font or picture could be made, the empty Text is cached too and not tried again;
    // callers check tex.
    return texts_.emplace(key, t).first->second;
}

const Inscriber::Text& Inscriber::glyph(const std::string& emoji) {
    // The prefix keeps a glyph apart from ordinary words with the same characters. No size is
    // needed in the key, as drawable scales the one picture.
    std::string key = "\x1e" + emoji;
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    if (mayMake_ && !mayMake_(8)) return none_;
    Text t;
    if (TTF_Font* f = fonts_.emoji()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, emoji.c_str(), {255, 255, 255, 255})) {
            t = keep(s);
            if (t.tex) SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
    }
    return texts_.emplace(key, t).first->second;
}

const Inscriber::Text& Inscriber::drawable(const Inscription& words, int px, float& w, float& h) {
    const Text& t = words.glyph ? glyph(words.text) : text(words.text, words.halo, px, words.ink);
    w = static_cast<float>(t.w);
    h = static_cast<float>(t.h);
    // Glyphs are scaled to px high with their proportions kept: a 136 by 128 picture at 32 pixels
    // becomes 34 by 32. Words keep the size they were rendered at.
    if (words.glyph && t.h > 0) {
        w = w * static_cast<float>(px) / h;
        h = static_cast<float>(px);
    }
    return t;
}

void Inscriber::inscribe(const std::string& picture, const eng::Affine& m, eng::Size content, bool flipX, bool flipY,
                         eng::Color4B tint) {
    // Written as "not greater than" so that NaN is turned away along with zero and negative sizes.
    if (tint.a == 0 || !(content.width > 0) || !(content.height > 0)) return;
    const Words& words = wordsOf(picture);
    if (words.list.empty()) return;
    float fx = content.width / static_cast<float>(words.w), fy = content.height / static_cast<float>(words.h);
    // The square root of the area scale gives one factor for both axes: a matrix that doubles each
    // side, with content at the picture's own size, gives 2, so words of size 12 are drawn at 24
    // pixels.
    float k = std::sqrt(std::fabs(m.a * m.d - m.b * m.c) * fx * fy);
    if (!(k > 0) || !std::isfinite(k)) return;
    // Upright on the screen: a mirrored sprite's words are turned the way that reads, never mirrored.
    float angle = std::atan2(m.b, m.a) * 180.0f / static_cast<float>(M_PI);
    // With a positive determinant, angles beyond 90 are turned by half a turn: 170 becomes -10 and
    // -120 becomes 60.
    if (m.a * m.d - m.b * m.c > 0) angle = std::fabs(angle) > 90 ? angle - std::copysign(180.0f, angle) : angle;
    for (const Inscription& ins : words.list) {
        int px = static_cast<int>(std::lround(ins.size * k));
        // Words that would come out under 5 pixels are left out: size 8 at a factor of 0.5 gives
        // 4.
        if (px < 5) continue;
        float lx = ins.centre.x * fx, ly = ins.centre.y * fy;
        // A flip moves only the centre, so the letters themselves are not mirrored: 30 in a width
        // of 100 becomes 70.
        if (flipX) lx = content.width - lx;
        if (flipY) ly = content.height - ly;
        eng::Vec2 at = m.apply({lx, ly});
        if (!sane(at)) continue;
        float tw = 0, th = 0;
        const Text& t = drawable(ins, px, tw, th);
        if (!t.tex) continue;
        float hw = tw / 2, hh = th / 2;
        // The two counts mark the place in the drawing order: covers and shades from those indices
        // on lie over the words. The scale leads from pixels back to the picture's units when
        // flush refits, and the box ignores the angle.
        pending_.push_back({&ins,
                            at,
                            angle,
                            px,
                            px / ins.size,
                            tint.a,
                            covers_.size(),
                            shades_.size(),
                            {at.x - hw, at.y - hh, at.x + hw, at.y + hh}});
    }
}

void Inscriber::cellsOf(const Box& b, int& x0, int& y0, int& x1, int& y1) const {
    // Beyond the output a box keeps to the edge cells, so two boxes that meet anywhere share a cell.
    auto col = [&](float x) { return std::clamp(static_cast<int>(std::floor(x / CELL)), 0, cols_ - 1); };
    auto row = [&](float y) { return std::clamp(static_cast<int>(std::floor(y / CELL)), 0, rows_ - 1); };
    x0 = col(b.x0), x1 = col(b.x1), y0 = row(b.y0), y1 = row(b.y1);
}

// Gives the part of the words' box that later covers leave open, or an empty box. It collects into
// the shared list near_, so calls must not overlap although the method is const.
Inscriber::Box Inscriber::freePart(const Pending& p) const {
    const Box none{0, 0, 0, 0};
    Box free = p.box;
    // Only covers drawn after the words and meeting their box can take part of it, in the order drawn.
    near_.clear();
    int x0, y0, x1, y1;
    cellsOf(p.box, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const auto& cell = cells_[static_cast<size_t>(y * cols_ + x)];
            // Skips the covers that were drawn before these words.
            for (auto it = std::lower_bound(cell.begin(), cell.end(), static_cast<uint32_t>(p.coversBefore));
                 it != cell.end(); ++it)
                near_.push_back(*it);
        }
    // A cover that spans several cells is found several times. Sorting brings back the drawing
    // order and puts the duplicates side by side for unique to remove.
    std::sort(near_.begin(), near_.end());
    near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
    for (uint32_t i : near_) {
        const Box& c = covers_[i];
        // A cover over the centre hides the words altogether, however much would be left at the
        // sides.
        if (p.at.x >= c.x0 && p.at.x <= c.x1 && p.at.y >= c.y0 && p.at.y <= c.y1) return none;
        if (c.x1 <= free.x0 || c.x0 >= free.x1 || c.y1 <= free.y0 || c.y0 >= free.y1) continue;
        // What is left beside the cover on each side; the largest of them is kept.
        Box sides[4] = {{free.x0, free.y0, c.x0, free.y1},
                        {c.x1, free.y0, free.x1, free.y1},
                        {free.x0, free.y0, free.x1, c.y0},
                        {free.x0, c.y1, free.x1, free.y1}};
        float best = 0;
        Box kept = none;
        for (const Box& b : sides) {
            float area = std::max(0.0f, b.x1 - b.x0) * std::max(0.0f, b.y1 - b.y0);
            if (area > best) best = area, kept = b;
        }
        // Later covers cut only what is kept here. With a free box of 100 by 20 and a cover from x
        // 70 to 120 over its full height, the left part of 70 by 20 stays.
        free = kept;
        if (best <= 0) return none;
    }
    return free;
}

void Inscriber::draw(const Text& t, float w, float h, eng::Vec2 at, float angle, uint8_t alpha) {
    if (!t.tex) return;
    if (direct_ && t.pixels && angle == 0 && atOwnSize(t.pixels, w, h)) {
        // SDL queues its drawing, so what was asked for earlier must reach the surface first, or
        // it would land on top of the words.
        SDL_RenderFlush(r_);
        layCentred(direct_, t.pixels, at, alpha);
        return;
    }
    SDL_FRect dst{at.x - w / 2, at.y - h / 2, w, h};
    // Texts carry their ink; glyphs are drawn in their own colours.
    SDL_SetTextureAlphaMod(t.tex, alpha);
    if (angle == 0)
        SDL_RenderCopyF(r_, t.tex, nullptr, &dst);
    else
        SDL_RenderCopyExF(r_, t.tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

// Each later shade over the centre takes its share: alpha 255 under shades of 51 and 102 gives 255
// * 0.8 * 0.6, rounded to 122.
uint8_t Inscriber::shaded(const Pending& p) const {
    float alpha = p.alpha;
    for (size_t i = p.shadesBefore; i < shades_.size(); ++i) {
        const Box& c = shades_[i].box;
        if (p.at.x >= c.x0 && p.at.x <= c.x1 && p.at.y >= c.y0 && p.at.y <= c.y1)
            alpha *= 1.0f - static_cast<float>(shades_[i].alpha) / 255.0f;
    }
    return static_cast<uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
}

void Inscriber::flush() {
    for (Pending& p : pending_) {
        Box free = freePart(p);
        if (free.x1 <= free.x0 || free.y1 <= free.y0) continue;
        p.alpha = shaded(p);
        if (p.alpha == 0) continue;
        const Inscription& w = *p.words;
        // Exact comparison works because freePart returns an unchanged copy of the box when
        // nothing cuts into it.
        if (free.x0 == p.box.x0 && free.y0 == p.box.y0 && free.x1 == p.box.x1 && free.y1 == p.box.y1) {
            float tw = 0, th = 0;
            // Asked for again rather than kept from inscribe, as the text cache may have been
            // emptied since.
            const Text& t = drawable(w, p.px, tw, th);
            draw(t, tw, th, p.at, p.angle, p.alpha);
            continue;
        }
        // Partly covered: fitted again, no larger, into the free part, or left out. Turned words and glyphs
        // are only ever left out, as the free part is upright.
        if (std::fabs(p.angle) > 1 || w.glyph) continue;
        // Back in the picture's units, in which the word size is given: 90 pixels at a scale of
        // 1.5 are 60.
        eng::Size box{(free.x1 - free.x0) / p.scale, (free.y1 - free.y0) / p.scale};
        std::string plain = w.text;
        std::replace(plain.begin(), plain.end(), '\n', ' ');
        // The box is rounded to quarter units, so widths of 60 and 60.1 share one fit while a
        // cover moves slightly.
        std::string key = plain + '\x1f' + std::to_string(std::lround(box.width * 4)) + 'x' +
                          std::to_string(std::lround(box.height * 4)) + '@' + std::to_string(w.size);
        auto it = refits_.find(key);
        if (it == refits_.end()) {
            if (refits_.size() > 2000) refits_.clear();
            std::pair<std::string, float> fit{"", 0.0f};
            // A failed fit is stored as size 0, so it is not repeated and the check below leaves
            // the words out.
            if (!fitWords(fonts_, plain, box, w.size, fit.first, fit.second)) fit.second = 0;
            it = refits_.emplace(key, fit).first;
        }
        if (!(it->second.second > 0)) continue;
        // A fitted size of 10 at a scale of 1.5 is rendered at 15 pixels.
        int px = static_cast<int>(std::lround(it->second.second * p.scale));
        if (px < 5) continue;
        const Text& t = text(it->second.first, w.halo, px, w.ink);
        draw(t, static_cast<float>(t.w), static_cast<float>(t.h), {(free.x0 + free.x1) / 2, (free.y0 + free.y1) / 2}, 0,
             p.alpha);
    }
    // Queued words hold counts of covers and shades, and cells hold indices into the covers, so
    // all four lists are emptied together. The caches stay for the next pass.
    pending_.clear();
    covers_.clear();
    for (auto& c : cells_) c.clear();
    shades_.clear();
}

}  // namespace desktop
