/*
 * Draws the engine's scene graph with SDL, one call of drawFrame per frame. begin fits design
 * space to the output, collect flattens the node tree into a list with finished transforms, and
 * drawScene drops what is covered and hands the rest to a drawing method chosen by node type.
 * Plain fills are held in ground_ until other drawing needs the pixels, so settle has to run
 * before anything else is drawn. Pictures and texts live in two caches that share bytes_ and are
 * stamped with frame_, by which evict picks the oldest. When direct_ is set, part of the drawing
 * writes into that surface itself, after SDL_RenderFlush so the order holds.
 */
#include "desktop/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "desktop/Looks.hpp"
#include "desktop/Placeholder.hpp"
#include "engine/DrawNode.hpp"
#include "engine/Engine.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Sprite.hpp"

namespace desktop {

using eng::Affine;
using eng::Color4B;
using eng::Rect;
using eng::Vec2;

namespace {

// Longest side sizedCopy will make a copy for; larger pictures are scaled while being drawn.
constexpr int kMaxTile = 2048;
constexpr float kFarOut = 100000;  // pixels; beyond this a vertex is only a parked node

// Rounds to nearest and clamps, so 0.5 gives 128, 1.2 gives 255 and -0.1 gives 0.
uint8_t toByte(float f) { return static_cast<uint8_t>(std::clamp(std::lround(f * 255.0f), 0L, 255L)); }

SDL_Color sdl(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// An exact test that lets mirrored maps through, since the signs of a and d are not looked at. A
// quarter turn fails it although its edges are upright too.
bool axisAligned(const Affine& m) { return m.b == 0 && m.c == 0; }

// The pixels whose centres lie between two corners.
PixelRect pixelsBetween(Vec2 a, Vec2 b) {
    // Clamped before rounding, so a parked node's huge coordinate cannot overflow the int.
    auto edge = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -kFarOut, kFarOut))); };
    // The corners may come in any order, which callers rely on because the map to pixels turns y
    // over.
    int x0 = edge(std::min(a.x, b.x)), x1 = edge(std::max(a.x, b.x));
    int y0 = edge(std::min(a.y, b.y)), y1 = edge(std::max(a.y, b.y));
    // Edges 10.4 and 12.6 round to 10 and 13, so pixels 10, 11 and 12 are taken. Two edges that
    // round to the same number give a width of 0.
    return {x0, y0, x1 - x0, y1 - y0};
}

// Multiplies channel by channel and cuts the fraction: 200 under a tint of 128 gives 100. The
// tint's alpha is not applied here; callers pass it on separately.
eng::Color3B tinted(eng::Color3B c, Color4B tint) {
    return {static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
            static_cast<uint8_t>(c.b * tint.b / 255)};
}

// Integer blend in which the added 127 rounds to nearest: 100 under 200 at alpha 128 is (12700 +
// 25600 + 127) / 255 = 150. Alpha 0 gives back the lower colour and 255 the upper one.
eng::Color3B mixed(eng::Color3B under, eng::Color3B over, uint8_t alpha) {
    auto mix = [&](uint8_t u, uint8_t o) { return static_cast<uint8_t>((u * (255 - alpha) + o * alpha + 127) / 255); };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

// Length of the node-to-pixel map's scale, for choosing text and line sizes.
float scaleOf(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

eng::Color3B hsv(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {toByte(r + m), toByte(g + m), toByte(b + m)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, size_t textureBudget) : r_(target), budget_(textureBudget) {
    // Passed to quad along with a tile's solid parts, so that at full opacity they are copied
    // without blending. It does not hold the texture being drawn, which also keeps quad from
    // making sized copies on its behalf.
    solidPart_.opaque = true;
    // The inscriber's own making is held to the same time slice as pictures and texts, with its
    // cost guessed from the number of letters.
    inscriber_.makeWhile([this](size_t letters) { return mayMake(static_cast<double>(letters) * WORDS_PER_LETTER); });
    SDL_RendererInfo info{};
    // Stays false when the query fails; quad then scales while drawing and makes no sized copies.
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The SDL renderer is not destroyed here and has to outlive this object, because destroying it
// would free these textures first.
Renderer::~Renderer() {
    for (auto* cache : {&pictures_, &texts_})
        for (auto& [k, t] : *cache) release(t);
    release(dot_);
    release(snapshot_);
    if (stillPixels_) SDL_FreeSurface(stillPixels_);
}

// Tells whether work expected to take that many seconds still fits the current slice. A makeUntil_
// of 0 means no limit, which is the state outside the fade's drawing of the incoming scene.
bool Renderer::mayMake(double expected) {
    if (makeUntil_ == 0) return true;
    // The first piece in a slice is allowed whatever it costs; otherwise a picture dearer than the
    // whole slice would be put off frame after frame.
    if (!madeInSlice_) {
        madeInSlice_ = true;
        return true;
    }
    // Seconds become counter ticks: 0.002 s at 10 million ticks a second is 20000 ticks.
    auto ahead = static_cast<unsigned long long>(expected * static_cast<double>(SDL_GetPerformanceFrequency()));
    return SDL_GetPerformanceCounter() + ahead < makeUntil_;
}

// Empties both caches, so pictures and texts are made again when next drawn. The fade's still and
// the particle dot are not in the caches, nor in bytes_, and stay.
void Renderer::dropTextures() {
    for (auto* cache : {&pictures_, &texts_}) {
        for (auto& [k, t] : *cache) release(t);
        cache->clear();
    }
    bytes_ = 0;
}

void Renderer::release(Texture& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t.pixels = nullptr;
    for (auto& v : t.sized)
        if (v.tex) SDL_DestroyTexture(v.tex);
    t.tex = nullptr;
    t.sized.clear();
}

// The colour depends on the name alone, so a picture keeps it from run to run.
eng::Color3B Renderer::placeholderColour(const std::string& picture) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : picture) h = (h ^ c) * 16777619u;
    // Hue, saturation and value are taken from different shifts of the hash: hue 0 to 359,
    // saturation 0.35 to 0.64, value 0.70 to 0.89.
    float hue = static_cast<float>(h % 360);
    float sat = 0.35f + static_cast<float>((h >> 9) % 30) / 100.0f;
    float val = 0.70f + static_cast<float>((h >> 17) % 20) / 100.0f;
    return hsv(hue, sat, val);
}

std::string Renderer::shortName(const std::string& picture) {
    std::string s = picture;
    auto slash = s.find_last_of("/\\");
    if (slash != std::string::npos) s = s.substr(slash + 1);
    auto dot = s.find_last_of('.');
    if (dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s;
}

// Has to run before anything is drawn in a frame, since clipping, fills and the node-to-pixel map
// all use the sizes set here.
void Renderer::begin() {
    SDL_GetRendererOutputSize(r_, &outW_, &outH_);
    eng::Size design{1024, 768};
    if (eng::engine() && eng::engine()->director) design = eng::director()->getWinSize();
    // A window size of zero would divide by zero in the scales below.
    if (design.width <= 0 || design.height <= 0) design = {1024, 768};
    // Design space (y up) stretched onto the output (y down), each axis on its own.
    float sx = static_cast<float>(outW_) / design.width, sy = static_cast<float>(outH_) / design.height;
    // With a 1024 by 768 design on a 2048 by 1536 output both scales are 2: the design's origin
    // lands at pixel row 1536, the bottom, and height 768 lands at row 0.
    toPixels_ = Affine{sx, 0, 0, -sy, 0, static_cast<float>(outH_)};
}

// Touches no pixels: it notes a black ground that settle paints later. An opaque fill of the whole
// output arriving first replaces the black, which then costs nothing.
void Renderer::clearOutput() {
    ground_.on = true;
    ground_.base = eng::Color3B::BLACK;
    ground_.parts.clear();
}

// Draws either the running scene or a fade between two scenes, then paints what is still held and
// trims the caches.
void Renderer::drawFrame() {
    begin();
    // Raised before any drawing, so whatever this frame uses carries the new stamp and evict can
    // tell it from older entries.
    ++frame_;
    SDL_SetRenderTarget(r_, nullptr);
    direct_ = nullptr;
    // The surface is asked for anew each frame. One of another format or size is not used, and
    // drawing then goes through SDL's own calls.
    if (surfaceOf_) {
        SDL_Surface* s = surfaceOf_();
        if (xrgbSurface(s) && s->w == outW_ && s->h == outH_) direct_ = s;
    }
    clearOutput();
    if (eng::engine() && eng::engine()->director) {
        eng::Director* d = eng::director();
        if (eng::Scene* out = d->outgoingScene()) {
            eng::Scene* in = d->incomingScene();
            float progress = std::clamp(d->transitionProgress(), 0.0f, 1.0f);
            // The outgoing scene is drawn once, when its fade starts; each frame then draws the incoming scene
            // live and lays that still picture over it, fading out, so only one picture is blended.
            bool fresh = out != snapshotOut_ || in != snapshotIn_ || progress < lastProgress_;
            // A fade is taken as new when either scene changes or the progress falls back, as when
            // the same two scenes fade again. Otherwise the still made earlier is used.
            bool still = fresh ? takeSnapshot(out) : snapshot_.tex != nullptr || stillPixels_ != nullptr;
            if (fresh && still) {
                // The outgoing scene's pictures are not drawn again during the fade: they may make room for the
                // incoming scene's.
                ++frame_;
                evict();
            }
            snapshotOut_ = out;
            snapshotIn_ = in;
            lastProgress_ = progress;
            // No still could be made, so the fade becomes a cut: the outgoing scene is drawn live
            // up to half way, then the incoming one.
            if (!still) {
                drawScene(progress < 0.5f || !in ? out : in);
            } else {
                // Under a still that covers it wholly the incoming scene is not drawn; later frames make its
                // pictures a slice at a time.
                uint8_t cover = toByte(1.0f - progress);
                // Cover is what remains of the fade: progress 0.25 gives 0.75 * 255, rounded to
                // 191.
                if (in && cover < 255) {
                    // Opens a new making slice. What does not fit is left out of this frame and
                    // asked for again in the next, when the still covers less.
                    madeInSlice_ = false;
                    if (spread_ > 0)
                        makeUntil_ = SDL_GetPerformanceCounter() +
                                     static_cast<unsigned long long>(
                                         spread_ * static_cast<double>(SDL_GetPerformanceFrequency()));
                    drawScene(in);
                    // Lifts the limit, so the still of a later fade and ordinary frames make
                    // whatever they need.
                    makeUntil_ = 0;
                }
                // The incoming scene's held fills have to be painted before the still is laid over
                // them; later they would paint over the still.
                settle();
                if (stillPixels_ && direct_) {
                    // SDL may still hold queued draws of the incoming scene. Run after the blend,
                    // they would cover the still.
                    SDL_RenderFlush(r_);
                    blendPicture(direct_, stillPixels_, cover);
                } else if (snapshot_.tex) {
                    // At full cover a plain copy: the blitter has no quick path for blending a picture without
                    // alpha at full opacity.
                    SDL_SetTextureBlendMode(snapshot_.tex, cover == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    // The alpha stays set on the texture and is set again before each copy in the
                    // fade.
                    SDL_SetTextureAlphaMod(snapshot_.tex, cover);
                    SDL_RenderCopy(r_, snapshot_.tex, nullptr, nullptr);
                }
            }
        } else {
            // Forgetting both scenes makes the next fade take a new still, even if it has the same
            // two scenes.
            snapshotOut_ = snapshotIn_ = nullptr;
            if (eng::Scene* s = d->inputScene()) drawScene(s);
        }
    }
    // A frame made of nothing but fills has put no pixels down until this call.
    settle();
    // Runs after the drawing, when the pictures in use carry this frame's stamp and are passed
    // over.
    evict();
}

// Draws the scene once and keeps the result, as a surface when drawing goes into direct_ and as a
// target texture otherwise. On true the ground is cleared again for the incoming scene; false
// means that no still exists.
bool Renderer::takeSnapshot(const eng::Scene* scene) {
    if (direct_) {
        // Drawn where every frame is drawn, then its pixels kept.
        release(snapshot_);
        // The surface is kept from fade to fade and replaced when the output has changed size.
        if (stillPixels_ && (stillPixels_->w != outW_ || stillPixels_->h != outH_)) {
            SDL_FreeSurface(stillPixels_);
            stillPixels_ = nullptr;
        }
        if (!stillPixels_) stillPixels_ = SDL_CreateRGBSurfaceWithFormat(0, outW_, outH_, 32, SDL_PIXELFORMAT_RGB888);
        if (stillPixels_) {
            drawScene(scene);
            // Both steps are needed before the pixels are read: settle paints the held fills, and
            // the flush makes SDL carry out what it has queued.
            settle();
            SDL_RenderFlush(r_);
            blendPicture(stillPixels_, direct_, 255);
            // The output now shows the outgoing scene. The held black ground hides it before the
            // incoming scene is drawn.
            clearOutput();
            return true;
        }
    }
    // Leaves one kind of still at a time, since drawFrame looks for the pixels before the texture.
    if (stillPixels_) {
        SDL_FreeSurface(stillPixels_);
        stillPixels_ = nullptr;
    }
    if (!snapshot_.tex || snapshot_.w != outW_ || snapshot_.h != outH_) {
        release(snapshot_);
        // Without alpha: the still picture is opaque, and blending it at one alpha is the blender's fast path.
        snapshot_.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
        snapshot_.w = outW_;
        snapshot_.h = outH_;
    }
    // When the target cannot be set the texture is dropped too, so later frames of the fade do not
    // take an unpainted one for a still.
    if (!snapshot_.tex || SDL_SetRenderTarget(r_, snapshot_.tex) != 0) {
        release(snapshot_);
        return false;
    }
    clearOutput();
    drawScene(scene);
    // Held fills belong to the still, so they have to go out before the target is switched back.
    settle();
    SDL_SetRenderTarget(r_, nullptr);
    clearOutput();
    return true;
}

// Flattens the scene, skips what is hidden and draws the rest in order, then lets the inscriber
// finish. It draws to whatever target is current, which is how takeSnapshot uses it.
void Renderer::drawScene(const eng::Scene* scene) {
    // Both lists hold plain node pointers and are good for one pass only, as the scene may change
    // between passes.
    items_.clear();
    labels_.clear();
    collect(scene, toPixels_);
    // Whatever an opaque picture covering the whole output hides is not drawn at all.
    size_t first = items_.size();
    while (first > 0 && !coversOutput(items_[first - 1])) --first;
    // The search ends one past the covering item. With item 4 of 10 covering the output it stops
    // at 5, and this step goes back to 4, so 0 to 3 are skipped and the cover itself is drawn.
    if (first > 0) --first;
    // Sprites wholly under an opaque rectangle drawn after them (a popup's panel) are not drawn at all.
    occluders_.clear();
    for (size_t i = first; i < items_.size(); ++i) {
        PixelRect r;
        // Rectangles under 64 by 64 pixels, 4096 in all, are not kept, as they could hide little.
        // The product is taken in long.
        if (opaqueRect(items_[i], r) && static_cast<long>(r.w) * r.h >= 64L * 64) occluders_.push_back({i, r});
    }
    // Keeping the 16 largest bounds the checks per sprite. They are then no longer in drawing
    // order, so hidden compares the stored index.
    if (occluders_.size() > 16) {
        std::partial_sort(
            occluders_.begin(), occluders_.begin() + 16, occluders_.end(), [](const auto& a, const auto& b) {
                return static_cast<long>(a.second.w) * a.second.h > static_cast<long>(b.second.w) * b.second.h;
            });
        occluders_.resize(16);
    }
    inscriber_.begin(outW_, outH_, direct_);
    for (size_t i = first; i < items_.size(); ++i) {
        // Just this item is skipped. Its children are items of their own and are judged
        // separately.
        if (!occluders_.empty() && hidden(i)) continue;
        drawSelf(items_[i].node, items_[i].m);
    }
    // Held fills go out before the inscriber flushes, or they would paint over what it puts down.
    settle();
    inscriber_.flush();
}

// Considers sprites alone; labels, shapes and the rest are drawn in any case. A turned sprite is
// judged by its upright bounding box, which may keep one that is really covered but does not drop
// one that shows.
bool Renderer::hidden(size_t i) const {
    const eng::Node* n = items_[i].node;
    if (!dynamic_cast<const eng::Sprite*>(n)) return false;
    const Affine& m = items_[i].m;
    auto size = n->getContentSize();
    Vec2 p[4] = {m.apply({0, 0}), m.apply({size.width, 0}), m.apply({size.width, size.height}),
                 m.apply({0, size.height})};
    float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    for (const auto& [at, r] : occluders_)
        if (at > i && x0 >= static_cast<float>(r.x) && y0 >= static_cast<float>(r.y) &&
            x1 <= static_cast<float>(r.x + r.w) && y1 <= static_cast<float>(r.y + r.h))
            return true;
    return false;
}

// Finds the whole pixels an item is sure to cover at full opacity; r is set only on true.
bool Renderer::opaqueRect(const Item& item, PixelRect& r) {
    const eng::Node* n = item.node;
    if (n->getOpacity() != 255 || !axisAligned(item.m)) return false;
    if (auto* s = dynamic_cast<const eng::Sprite*>(n)) {
        if (s->getTexture().empty()) return false;
        // Looked up in the cache directly, because picture would make it. A sprite whose picture
        // is not made yet therefore hides nothing in this pass.
        auto it = pictures_.find(s->getTexture());
        if (it == pictures_.end() || !it->second.opaque || (!it->second.tex && !it->second.flat)) return false;
    } else if (!dynamic_cast<const eng::LayerColor*>(n)) {
        return false;
    }
    auto size = n->getContentSize();
    Vec2 a = item.m.apply({0, 0}), b = item.m.apply({size.width, size.height});
    // Only whole pixels the rectangle surely covers.
    int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x))), y0 = static_cast<int>(std::ceil(std::min(a.y, b.y)));
    // Edges 10.2 and 20.7 give 11 to 20, where pixelsBetween would give 10 to 21. Rounding outward
    // here would drop sprites that still show along the rim.
    int x1 = static_cast<int>(std::floor(std::max(a.x, b.x))), y1 = static_cast<int>(std::floor(std::max(a.y, b.y)));
    if (x1 <= x0 || y1 <= y0) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Walks the tree in drawing order: children with negative z order, the node itself, then the other
// children.
void Renderer::collect(const eng::Node* n, const Affine& parent) {
    // Visibility hides the subtree; opacity is each node's own.
    if (!n->isVisible()) return;
    // The node's own map comes first and the parent's after it, so m takes node space straight to
    // pixels and no drawing method has to look at the parents' transforms.
    Affine m = n->getNodeToParentTransform().then(parent);
    // Scale 0 folds the node and everything in it onto one point.
    if (m.a * m.d - m.b * m.c == 0) return;
    const auto& children = n->childrenInDrawOrder();
    size_t i = 0;
    // Relies on childrenInDrawOrder placing negative z orders first; i carries over to the second
    // loop, so each child is visited once.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], m);
    items_.push_back({n, m});
    for (; i < children.size(); ++i) collect(children[i], m);
}

// Tells whether an item alone hides everything drawn before it.
bool Renderer::coversOutput(const Item& item) {
    const eng::Node* n = item.node;
    if (n->getOpacity() != 255 || !axisAligned(item.m)) return false;
    auto size = n->getContentSize();
    Vec2 a = item.m.apply({0, 0}), b = item.m.apply({size.width, size.height});
    // Written as a negated whole, so a transform with a NaN in it fails the test and counts as not
    // covering.
    if (!(std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= static_cast<float>(outW_) &&
          std::max(a.y, b.y) >= static_cast<float>(outH_)))
        return false;
    if (dynamic_cast<const eng::LayerColor*>(n)) return true;
    if (!dynamic_cast<const eng::Sprite*>(n) || static_cast<const eng::Sprite*>(n)->getTexture().empty()) return false;
    // May make the picture here, before any drawing. The bounds are tested first, so that cost
    // falls on sprites that reach all four edges.
    return picture(static_cast<const eng::Sprite*>(n)->getTexture()).opaque;
}

// Chooses the drawing by the node's type; plain nodes, which match no branch, draw nothing.
void Renderer::drawSelf(const eng::Node* n, const Affine& m) {
    if (dynamic_cast<const eng::Sprite*>(n)) {
        drawSprite(n, m);
    } else if (dynamic_cast<const eng::Label*>(n)) {
        drawLabel(n, m);
    } else if (dynamic_cast<const eng::LayerColor*>(n)) {
        auto c = n->getColor();
        auto s = n->getContentSize();
        if (axisAligned(m)) {
            Vec2 a = m.apply({0, 0}), b = m.apply({s.width, s.height});
            // An upright colour layer goes to fill, where it may be held back and merged; a turned
            // one has to be drawn as a quad at once.
            if (onScreen({a, b})) fill(pixelsBetween(a, b), c, static_cast<uint8_t>(n->getOpacity()));
        } else {
            quad(nullptr, m, Rect(0, 0, s.width, s.height), 0, 0, 1, 1,
                 Color4B(c.r, c.g, c.b, static_cast<uint8_t>(n->getOpacity())));
        }
        inscriber_.cover(m, Rect(0, 0, s.width, s.height), n->getOpacity());
    } else if (dynamic_cast<const eng::DrawNode*>(n)) {
        drawShapes(n, m);
    } else if (dynamic_cast<const eng::ProgressTimer*>(n)) {
        drawProgress(n, m);
    } else if (dynamic_cast<const eng::ParticleSystem*>(n)) {
        drawParticles(n, m);
    }
}

// Gathers a parent's visible labels with text on first request. An empty result is stored as well,
// so a parent without labels is scanned once per pass.
const std::vector<const eng::Node*>& Renderer::labelsOf(const eng::Node* parent) {
    auto it = labels_.find(parent);
    if (it != labels_.end()) return it->second;
    std::vector<const eng::Node*> found;
    for (const eng::Node* c : parent->childrenInDrawOrder())
        if (auto* l = dynamic_cast<const eng::Label*>(c); l && c->isVisible() && !l->getString().empty())
            found.push_back(c);
    return labels_.emplace(parent, std::move(found)).first->second;
}

// A tile that carries a label with text (a price tag with its own label, a panel with a label laid over its
// middle, even one still faded out) leaves its words out, so the label stays readable; an empty label hides
// nothing. Each parent's labels are gathered once a pass, so a layer of many tiles is not scanned for each.
bool Renderer::carriesLabel(const eng::Node* s) {
    // The child count is checked first so that a leaf tile adds no entry to labels_.
    if (s->getChildrenCount() > 0 && !labelsOf(s).empty()) return true;
    const eng::Node* parent = s->getParent();
    if (!parent) return false;
    const auto& siblings = labelsOf(parent);
    if (siblings.empty()) return false;
    // The tile's box and its siblings' boxes are all in the parent's space, so they compare
    // without any transform.
    Rect box = s->getBoundingBox();
    Vec2 middle(box.getMidX(), box.getMidY());
    // A label whose box only touches the middle with its edge (a title laid just above it) is not over it.
    auto strictlyHolds = [](const Rect& r, Vec2 p) {
        return p.x > r.getMinX() && p.x < r.getMaxX() && p.y > r.getMinY() && p.y < r.getMaxY();
    };
    for (const eng::Node* c : siblings)
        if (strictlyHolds(c->getBoundingBox(), middle)) return true;
    return false;
}

// Tries the cheapest way first: plain fills for an upright flat tile, then pixels laid straight
// into the surface, then a textured quad with the tile's solid parts copied on top.
void Renderer::drawSprite(const eng::Node* n, const Affine& m) {
    auto* s = static_cast<const eng::Sprite*>(n);
    if (s->getTexture().empty() || s->getOpacity() == 0) return;
    auto size = s->getContentSize();
    // Off the output: no picture is made or kept for it (a scroll strip's far pages).
    if (!onScreen(
            {m.apply({0, 0}), m.apply({size.width, 0}), m.apply({size.width, size.height}), m.apply({0, size.height})}))
        return;
    Texture& t = picture(s->getTexture());
    auto c = s->getColor();
    Color4B tint(c.r, c.g, c.b, static_cast<uint8_t>(s->getOpacity()));
    Rect whole(0, 0, size.width, size.height);
    // drawFlat refuses a turned sprite. The code below then has pixelsOf make a real texture for
    // the same tile.
    if (t.flat && drawFlat(n, m, t, tint)) {
        inscriber_.cover(m, whole, t.cover * s->getOpacity() / 255);
        if (!carriesLabel(s)) inscriber_.inscribe(s->getTexture(), m, size, s->isFlippedX(), s->isFlippedY(), tint);
        return;
    }
    // Null when the picture could not be made or the slice is used up; the sprite is then left out
    // of this frame.
    if (!pixelsOf(t, s->getTexture())) return;
    // Turning a tile that looks the same turned only costs time; its words still turn with the sprite.
    Affine drawn = m;
    if (t.turnFree && !axisAligned(m)) {
        float lenX = std::hypot(m.a, m.b), lenY = std::hypot(m.c, m.d);
        Vec2 mid = m.apply({size.width / 2, size.height / 2});
        // Keeps both scales and the centre and drops the turn. For a 40 by 40 tile at scale 1
        // centred on (100, 100) the offset is (80, 120), which takes the tile's middle (20, 20)
        // back to (100, 100).
        drawn = Affine{lenX, 0, 0, -lenY, mid.x - lenX * size.width / 2, mid.y + lenY * size.height / 2};
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (s->isFlippedX()) std::swap(u0, u1);
    if (s->isFlippedY()) std::swap(v0, v1);
    Color4B body = tint;
    // The tile's alpha and the sprite's opacity multiply: 128 and 128 give 64.
    body.a = static_cast<uint8_t>(tint.a * t.alpha / 255);
    // layPixels takes neither a colour nor a flip, so it is open only to a white, unflipped
    // sprite. A tile with solid parts goes to quad as well, because its parts are drawn
    // separately.
    bool plainTint = c.r == 255 && c.g == 255 && c.b == 255 && !s->isFlippedX() && !s->isFlippedY();
    if (body.a > 0 && !(plainTint && t.solid.empty() && layPixels(t, drawn, whole, body.a)))
        quad(t.tex, drawn, whole, u0, v0, u1, v1, body, &t);
    // A see-through tile's solid parts, copied over its body where the sprite's flips put them.
    const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    // Scales from texture pixels to node units: a 100 pixel texture on a sprite 50 wide gives 0.5.
    const float kx = size.width / tw, ky = size.height / th;
    for (const SDL_Rect& r : t.solid) {
        float left = static_cast<float>(r.x), right = static_cast<float>(r.x + r.w);
        float top = static_cast<float>(r.y), bottom = static_cast<float>(r.y + r.h);  // texture rows run down
        float su0 = left / tw, su1 = right / tw, sv0 = top / th, sv1 = bottom / th;
        // A part from 10 to 30 of a 100 pixel texture starts at 70 when flipped across. Rows run
        // down and node space runs up, so the same numbers give y 70 when the sprite is not
        // flipped vertically.
        float x = s->isFlippedX() ? tw - right : left;
        float y = s->isFlippedY() ? top : th - bottom;
        // Moving the part is half of the flip; swapping its texture coordinates mirrors what is in
        // it.
        if (s->isFlippedX()) std::swap(su0, su1);
        if (s->isFlippedY()) std::swap(sv0, sv1);
        // Takes tint rather than body, so solid parts follow the sprite's opacity and not the
        // tile's lower body alpha.
        quad(t.tex, drawn, Rect(x * kx, y * ky, (right - left) * kx, (bottom - top) * ky), su0, sv0, su1, sv1, tint,
             &solidPart_);
    }
    inscriber_.cover(m, whole, t.cover * s->getOpacity() / 255);
    // Uses m and not drawn, so words on a turn-free tile keep the sprite's rotation. Shipped
    // pictures get no words.
    if (t.placeholder && !carriesLabel(s))
        inscriber_.inscribe(s->getTexture(), m, size, s->isFlippedX(), s->isFlippedY(), tint);
}

// Renders the text at the pixel size it will have on the output, caches it as a texture and places
// it in the label's box.
void Renderer::drawLabel(const eng::Node* n, const Affine& m) {
    auto* l = static_cast<const eng::Label*>(n);
    if (l->getString().empty() || l->getOpacity() == 0) return;
    float k = scaleOf(m);
    float designSize = l->getFontSize() * l->textScale();
    // The negated tests also catch NaN, which would pass a plain comparison with zero.
    if (!(k > 0) || !(designSize > 0) || !std::isfinite(k)) return;
    // A size of 24 at scale 1.5 asks for 36 pixels. Below 1 or above 512 the limit is used, and
    // perPixel makes up the difference by scaling.
    int px = static_cast<int>(std::clamp(std::lround(designSize * k), 1L, 512L));
    TTF_Font* f = fonts_.font(l->getFontFile(), px);
    if (!f) return;

    int align = l->getHorizontalAlignment() == eng::TextHAlignment::CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                : l->getHorizontalAlignment() == eng::TextHAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                            : TTF_WRAPPED_ALIGN_LEFT;
    // Drawn in the label's colour, so it is copied without a colour change (three times quicker in the blitter).
    auto c = l->getColor();
    // The key holds what the rendering below depends on, with a separator so that neighbouring
    // fields cannot run together. Opacity and position are left out because they are applied when
    // the texture is drawn, so a fading or moving label reuses it.
    std::string key = l->getFontFile() + '\x1f' + std::to_string(px) + '\x1f' + std::to_string(align) + '\x1f' +
                      std::to_string((c.r << 16) | (c.g << 8) | c.b) + '\x1f' + l->getString();
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // Nothing is cached here, so a label put off for want of time is tried again when next
        // drawn.
        if (!mayMake(static_cast<double>(l->getString().size()) * WORDS_PER_LETTER)) return;
        Texture t;
        TTF_SetFontWrappedAlign(f, align);
        // A wrap width of 0 breaks lines at newlines only. keep takes over the surface and frees
        // it.
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, l->getString().c_str(), {c.r, c.g, c.b, 255}, 0))
            t = keep(surf);
        // A failed rendering is stored too, as an entry without a texture, so it is not tried
        // again every frame.
        it = texts_.emplace(key, t).first;
        bytes_ += t.bytes;
    }
    Texture& t = it->second;
    t.used = frame_;
    if (!t.tex) return;

    // The text's size in node space, then its place in the content box.
    float perPixel = designSize / static_cast<float>(px);
    float tw = static_cast<float>(t.w) * perPixel, th = static_cast<float>(t.h) * perPixel;
    auto box = l->getContentSize();
    auto dims = l->getDimensions();
    float x, y;
    if (dims.width > 0 || dims.height > 0) {
        auto h = l->getHorizontalAlignment();
        auto v = l->getVerticalAlignment();
        x = h == eng::TextHAlignment::LEFT    ? 0
            : h == eng::TextHAlignment::RIGHT ? box.width - tw
                                              : (box.width - tw) / 2;
        // Node space runs up, so text at the top starts at the box height less its own.
        y = v == eng::TextVAlignment::TOP      ? box.height - th
            : v == eng::TextVAlignment::BOTTOM ? 0
                                               : (box.height - th) / 2;
    } else {
        // A free label keeps its anchor point on the text, whatever the measure it was laid out with.
        x = l->getAnchorPoint().x * (box.width - tw);
        // With a box 40 high, text 30 high and an anchor of 0.5, y is 5: the text's middle, 5 +
        // 15, falls on the anchor at 20.
        y = l->getAnchorPoint().y * (box.height - th);
    }
    // The texture already has the label's colour, so both ways apply opacity alone.
    if (!layPixels(t, m, Rect(x, y, tw, th), static_cast<uint8_t>(l->getOpacity())))
        quad(t.tex, m, Rect(x, y, tw, th), 0, 0, 1, 1, Color4B(255, 255, 255, static_cast<uint8_t>(l->getOpacity())));
    inscriber_.cover(m, Rect(x, y, tw, th), l->getOpacity());
}

// Turns a draw node's shapes into rectangle fills and one growing list of triangles, sent out
// whenever a fill has to follow it.
void Renderer::drawShapes(const eng::Node* n, const Affine& m) {
    auto* d = static_cast<const eng::DrawNode*>(n);
    // The rectangles here go straight to SDL and bypass ground_, so held fills have to be painted
    // first.
    settle();
    float opacity = static_cast<float>(n->getOpacity()) / 255.0f;
    // Width in pixels, with 1 as the least so that thin lines do not vanish when scaled down.
    float width = std::max(1.0f, d->getLineWidth() * scaleOf(m));
    std::vector<SDL_Vertex> v;
    auto vert = [&](Vec2 p, SDL_Color c) { v.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}}); };
    const bool upright = axisAligned(m);
    // Upright rectangles in pixels (level and plumb lines, solid boxes) are fills, cut to the output: far
    // cheaper than long triangles, and a far-reaching grid never hands the renderer huge numbers. Triangles
    // made so far go first, so shapes keep their order.
    auto fill = [&](Vec2 p, Vec2 q, SDL_Color c) {
        // Cut one pixel outside the output, so a clipped edge falls out of sight.
        float x0 = std::max(std::min(p.x, q.x), -1.0f), y0 = std::max(std::min(p.y, q.y), -1.0f);
        float x1 = std::min(std::max(p.x, q.x), static_cast<float>(outW_) + 1);
        float y1 = std::min(std::max(p.y, q.y), static_cast<float>(outH_) + 1);
        if (!(x1 > x0) || !(y1 > y0) || c.a == 0) return;
        triangles(nullptr, v);
        v.clear();
        SDL_FRect cut{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r_, &cut);
    };
    auto line = [&](Vec2 a, Vec2 b, SDL_Color c) {
        Vec2 pa = m.apply(a), pb = m.apply(b);
        // Compared exactly after the transform; a line slightly off level takes the triangle path
        // below.
        if (upright && (pa.x == pb.x || pa.y == pb.y)) {
            // Widens the line by half its width on both sides and leaves its ends where they are.
            Vec2 across = pa.x == pb.x ? Vec2(width / 2, 0) : Vec2(0, width / 2);
            return fill(Vec2(std::min(pa.x, pb.x), std::min(pa.y, pb.y)) - across,
                        Vec2(std::max(pa.x, pb.x), std::max(pa.y, pb.y)) + across, c);
        }
        Vec2 dir = pb - pa;
        float len = dir.length();
        if (!(len > 0)) return;
        // A vector at right angles to the line, half a width long: direction (3, 4) with width 2
        // gives (-4, 3) * 0.2 = (-0.8, 0.6), of length 1.
        Vec2 off = Vec2(-dir.y, dir.x) * (width / 2 / len);
        vert(pa + off, c), vert(pb + off, c), vert(pb - off, c);
        vert(pa + off, c), vert(pb - off, c), vert(pa - off, c);
    };
    for (auto& s : d->shapes()) {
        eng::Color4F cf = s.color;
        SDL_Color c{toByte(cf.r), toByte(cf.g), toByte(cf.b), toByte(cf.a * opacity)};
        const auto& p = s.points;
        switch (s.kind) {
            case eng::DrawNode::Shape::Line:
                if (p.size() >= 2) line(p[0], p[1], c);
                break;
            case eng::DrawNode::Shape::Rect:
                if (p.size() >= 2) {
                    Vec2 a = p[0], b = p[1];
                    line(a, {b.x, a.y}, c), line({b.x, a.y}, b, c), line(b, {a.x, b.y}, c), line({a.x, b.y}, a, c);
                }
                break;
            case eng::DrawNode::Shape::SolidRect:
                if (p.size() >= 2 && upright) {
                    fill(m.apply(p[0]), m.apply(p[1]), c);
                } else if (p.size() >= 2) {
                    Vec2 a = m.apply(p[0]), b = m.apply({p[1].x, p[0].y}), cc = m.apply(p[1]),
                         e = m.apply({p[0].x, p[1].y});
                    vert(a, c), vert(b, c), vert(cc, c), vert(a, c), vert(cc, c), vert(e, c);
                }
                break;
            case eng::DrawNode::Shape::Dot:
                if (!p.empty() && s.radius > 0) {
                    // Slices of 15 degrees. The points are computed in node space, so an unevenly
                    // stretched window turns the dot into an ellipse.
                    const int seg = 24;
                    for (int i = 0; i < seg; ++i) {
                        float a0 = 2 * static_cast<float>(M_PI) * i / seg,
                              a1 = 2 * static_cast<float>(M_PI) * (i + 1) / seg;
                        vert(m.apply(p[0]), c);
                        vert(m.apply(p[0] + Vec2(std::cos(a0), std::sin(a0)) * s.radius), c);
                        vert(m.apply(p[0] + Vec2(std::cos(a1), std::sin(a1)) * s.radius), c);
                    }
                }
                break;
            // Five points give three triangles, and fewer than three give none.
            case eng::DrawNode::Shape::Polygon:
                // A fan from the first point: right for the convex shapes the game draws.
                for (size_t i = 1; i + 1 < p.size(); ++i)
                    vert(m.apply(p[0]), c), vert(m.apply(p[i]), c), vert(m.apply(p[i + 1]), c);
                break;
        }
    }
    triangles(nullptr, v);
}

// Draws part of a sprite's picture, either a cropped rectangle for a bar or a fan of triangles for
// a radial timer.
void Renderer::drawProgress(const eng::Node* n, const Affine& m) {
    auto* p = static_cast<const eng::ProgressTimer*>(n);
    eng::Sprite* sprite = p->getSprite();
    if (!sprite || sprite->getTexture().empty()) return;
    Texture& t = picture(sprite->getTexture());
    // Needs a real texture to cut from, so a flat tile is turned into one here.
    if (!pixelsOf(t, sprite->getTexture())) return;
    auto size = p->getContentSize();
    float w = size.width, h = size.height;
    if (!(w > 0) || !(h > 0)) return;
    auto c = sprite->getColor();
    Color4B colour(c.r, c.g, c.b, static_cast<uint8_t>(p->getOpacity() * sprite->getOpacity() / 255));
    if (p->getType() == eng::ProgressTimer::Type::BAR) {
        Rect r = p->barRect();
        // The texture is cropped together with the rectangle, so the picture is uncovered and not
        // squeezed. A bar filling the lower half has y from 0 to h / 2, which gives v from 0.5 to
        // 1, the texture's lower rows.
        quad(t.tex, m, r, r.getMinX() / w, 1 - r.getMaxY() / h, r.getMaxX() / w, 1 - r.getMinY() / h, colour);
        return;
    }
    // Radial: a sweep clockwise from twelve o'clock about the midpoint, cut to the sprite's rectangle.
    float sweep = p->getPercentage() / 100.0f * 360.0f;
    if (!(sweep > 0)) return;
    Vec2 centre(p->getMidpoint().x * w, p->getMidpoint().y * h);
    float dirSign = p->isReverseDirection() ? -1.0f : 1.0f;
    // Casts a ray from the centre and returns where it meets the sprite's border. In a 100 by 100
    // sprite centred at (50, 50), 90 degrees gives direction (1, 0) and the point (100, 50).
    auto edge = [&](float deg) {
        float rad = deg * static_cast<float>(M_PI) / 180.0f;
        Vec2 d(std::sin(rad) * dirSign, std::cos(rad));
        float tmax = 1e9f;
        // Each side is tested only if the ray moves towards it; the small threshold avoids
        // dividing by almost nothing.
        if (d.x > 1e-6f) tmax = std::min(tmax, (w - centre.x) / d.x);
        if (d.x < -1e-6f) tmax = std::min(tmax, -centre.x / d.x);
        if (d.y > 1e-6f) tmax = std::min(tmax, (h - centre.y) / d.y);
        if (d.y < -1e-6f) tmax = std::min(tmax, -centre.y / d.y);
        return centre + d * std::max(0.0f, tmax);
    };
    std::vector<float> angles;
    // Steps of 5 degrees, then the exact end: 25 percent sweeps 90 degrees and gives 0 to 85 plus
    // 90.
    for (float a = 0; a < sweep; a += 5) angles.push_back(a);
    angles.push_back(sweep);
    // The border bends at the corners. Without an angle at each corner inside the sweep, the
    // triangle across it would cut the corner off.
    for (Vec2 corner : {Vec2(w, h), Vec2(w, 0), Vec2(0, 0), Vec2(0, h)}) {
        Vec2 d = corner - centre;
        // The arguments are swapped from the usual order so that 0 is straight up and angles grow
        // clockwise, or the other way when reversed, matching edge.
        float deg = std::atan2(d.x * dirSign, d.y) * 180.0f / static_cast<float>(M_PI);
        if (deg < 0) deg += 360;
        if (deg > 0 && deg < sweep) angles.push_back(deg);
    }
    // The corners were added at the end; neighbours in sorted order make the fan's triangles.
    std::sort(angles.begin(), angles.end());
    std::vector<SDL_Vertex> v;
    SDL_Color col = sdl(colour);
    auto vert = [&](Vec2 local) {
        Vec2 px = m.apply(local);
        v.push_back(SDL_Vertex{{px.x, px.y}, col, {local.x / w, 1 - local.y / h}});
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) vert(centre), vert(edge(angles[i])), vert(edge(angles[i + 1]));
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    triangles(t.tex, v);
}

void Renderer::drawParticles(const eng::Node* n, const Affine& m) {
    auto* ps = static_cast<const eng::ParticleSystem*>(n);
    if (ps->particles().empty()) return;
    const auto& def = ps->definition();
    // The definition's picture when it is shipped; otherwise a soft round dot.
    const Texture* t = nullptr;
    // Asked before picture, which would make a placeholder tile for a missing file and draw that
    // for every particle.
    if (!def.texture.empty() && !eng::assets().fullPathForFilename(def.texture).empty()) {
        const Texture& pic = picture(def.texture);
        if (pic.tex) t = &pic;
    }
    if (!t) t = &particleDot();
    if (!t->tex) return;
    float opacity = static_cast<float>(n->getOpacity()) / 255.0f;
    std::vector<SDL_Vertex> v;
    v.reserve(ps->particles().size() * 6);
    for (auto& p : ps->particles()) {
        if (!(p.size > 0)) continue;
        SDL_Color c{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)};
        float hs = p.size / 2;
        // Positions and sizes are in the system's node space, so particles move, scale and turn
        // with it.
        Vec2 a = m.apply(p.pos + Vec2(-hs, -hs)), b = m.apply(p.pos + Vec2(hs, -hs));
        Vec2 cc = m.apply(p.pos + Vec2(hs, hs)), d = m.apply(p.pos + Vec2(-hs, hs));
        auto vert = [&](Vec2 q, float u, float w) { v.push_back(SDL_Vertex{{q.x, q.y}, c, {u, w}}); };
        vert(a, 0, 1), vert(b, 1, 1), vert(cc, 1, 0), vert(a, 0, 1), vert(cc, 1, 0), vert(d, 0, 0);
    }
    // The texture may be shared with sprites, so the additive mode is set for this batch and put
    // back right after it.
    SDL_SetTextureBlendMode(t->tex, def.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    triangles(t->tex, v);
    SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
}

// Returns the cached picture, making it on first use from the shipped file, as a flat tile or as a
// drawn placeholder.
Renderer::Texture& Renderer::picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        Texture t;
        std::string path = eng::assets().fullPathForFilename(name);
        bool shipped = !path.empty() && !eng::Assets::refusedPicture(path);
        // A flat tile is only a few numbers: made at once, whatever the time left for making.
        eng::Size size = eng::assets().pictureSize(name);
        const Look* look = shipped ? nullptr : Looks::ofFolder(eng::assets().root()).find(name);
        // Fills t.tile on success; the picture then has no texture until pixelsOf is asked for
        // one.
        if (!shipped && flatPlaceholderTile(name, static_cast<int>(std::lround(size.width)),
                                            static_cast<int>(std::lround(size.height)), look, t.tile)) {
            t.flat = t.placeholder = true;
            t.w = t.tile.w, t.h = t.tile.h;
            t.cover = t.tile.cover;
            t.opaque = t.tile.bodyAlpha == 255;
        } else {
            if (!mayMake(size.width * size.height * PICTURE_PER_PIXEL)) return none_;
            if (shipped) {
                if (SDL_Surface* s = IMG_Load(path.c_str())) {
                    t = keep(s);
                    t.shipped = t.tex != nullptr;
                }
            }
            // Reached for a missing file and also for one that failed to load or convert.
            if (!t.tex) t = placeholder(name);
        }
        bytes_ += t.bytes;
        // Stored even when nothing could be made, so a failure is not repeated on each draw.
        it = pictures_.emplace(name, std::move(t)).first;
    }
    it->second.used = frame_;
    return it->second;
}

namespace {

// The rectangles of fully opaque pixels of a 32-bit surface whose other pixels all have one alpha: rows' runs,
// merged down while they repeat. False when the alphas differ or the rectangles would be many.
bool solidParts(SDL_Surface* s, uint8_t& body, std::vector<SDL_Rect>& rects) {
    constexpr size_t kMaxRects = 48;
    const Uint32 mask = s->format->Amask;
    const int shift = s->format->Ashift;
    // -1 means that no pixel below full alpha has been seen yet; the first one sets the body alpha
    // and the others have to match it.
    int other = -1;
    std::vector<SDL_Rect> open, row;
    rects.clear();
    for (int y = 0; y < s->h; ++y) {
        auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        row.clear();
        for (int x = 0; x < s->w;) {
            int a = static_cast<int>((px[x] & mask) >> shift);
            if (a != 255) {
                if (other >= 0 && a != other) return false;
                other = a;
                ++x;
                continue;
            }
            int from = x;
            while (x < s->w && ((px[x] & mask) >> shift) == 255) ++x;
            row.push_back({from, y, x - from, 1});
        }
        // A run that goes on from the row above grows that rectangle; the others close.
        std::vector<SDL_Rect> next;
        for (SDL_Rect& r : row) {
            // A rectangle goes on only if the run below has the same start and width; any other
            // run opens a new one. A run at x 2, 4 wide, in rows 1 to 3 becomes the rectangle {2,
            // 1, 4, 3}.
            auto same =
                std::find_if(open.begin(), open.end(), [&](const SDL_Rect& o) { return o.x == r.x && o.w == r.w; });
            if (same != open.end()) {
                same->h++;
                next.push_back(*same);
                // Width 0 marks a rectangle as carried over, so the loop below does not close it
                // as well.
                same->w = 0;
            } else {
                next.push_back(r);
            }
        }
        for (const SDL_Rect& o : open)
            if (o.w > 0) rects.push_back(o);
        open.swap(next);
        // Giving up here also bounds the work on pictures with ragged edges. rects may be half
        // filled on false, and the caller clears it.
        if (rects.size() + open.size() > kMaxRects) return false;
    }
    for (const SDL_Rect& o : open) rects.push_back(o);
    // A picture with no pixel below full alpha gives 0 here; keep recognises it by its single
    // rectangle covering the whole area.
    body = static_cast<uint8_t>(std::max(other, 0));
    return true;
}

}  // namespace

// Takes ownership of the surface and frees it on each path, failed conversions included; those
// return a Texture without a tex.
Renderer::Texture Renderer::keep(SDL_Surface* s) {
    // Surfaces in the output's own channel order. Opaque ones, and see-through tiles of one body alpha with
    // rectangular solid parts, lose their alpha channel: straight copies and one-alpha blends are the blitter's
    // quickest paths. Only pictures with alpha that varies keep it.
    Texture t;
    t.opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format);
    // solidParts reads pixels as 32-bit words, so narrower formats with alpha are widened first.
    if (!t.opaque && s->format->BytesPerPixel != 4) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = argb;
        if (!s) return {};
    }
    if (!t.opaque) {
        SDL_LockSurface(s);
        uint8_t body = 255;
        bool parts = solidParts(s, body, t.solid);
        SDL_UnlockSurface(s);
        // Sets how many solid parts are worth having: 256 by 256 is 65536 pixels, room for 16
        // parts at 4096 each. A tile of one alpha with no solid part passes too.
        const size_t area = static_cast<size_t>(s->w) * static_cast<size_t>(s->h);
        if (parts && t.solid.size() == 1 &&
            static_cast<size_t>(t.solid[0].w) * static_cast<size_t>(t.solid[0].h) == area) {
            t.opaque = true;
            t.solid.clear();
        } else if (parts && t.solid.size() * 4096 <= area) {
            // Each solid part is a copy of its own, worth it only where it saves blending many pixels (a small
            // ring of many parts blends quicker whole). A body of about half alpha is blended at exactly half,
            // for which the blitter has its quickest path.
            t.alpha = body >= 100 && body <= 156 ? 128 : body;
        } else {
            t.solid.clear();
        }
    }
    // One conversion at most, into the form drawn.
    bool plain = t.opaque || !t.solid.empty() || t.alpha != 255;
    Uint32 wanted = plain ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (s->format->format != wanted) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, wanted, 0);
        SDL_FreeSurface(s);
        s = converted;
        if (!s) return {};
    }
    t.tex = SDL_CreateTextureFromSurface(r_, s);
    t.w = s->w;
    t.h = s->h;
    // Counted at 4 bytes a pixel, the size of both formats used above.
    t.bytes = static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4;
    // Pictures whose alpha varies are blended pixel by pixel, which SDL's blitter does slowly: they keep their
    // pixels premultiplied to be laid straight into the surface drawn into.
    if (direct_ && !plain && t.tex) {
        t.pixels = premultipliedCopy(s);
        if (t.pixels) t.bytes += static_cast<size_t>(t.pixels->h) * static_cast<size_t>(t.pixels->pitch);
    }
    // The texture and the premultiplied copy hold their own pixels, so the surface is no longer
    // needed.
    SDL_FreeSurface(s);
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    return t;
}

// Draws a tile with its look, if there is one, at the picture's expected size. The caller has to
// add the result's bytes to bytes_.
Renderer::Texture Renderer::placeholder(const std::string& name) {
    eng::Size size = eng::assets().pictureSize(name);
    const Look* look = Looks::ofFolder(eng::assets().root()).find(name);
    PlaceholderTile tile = drawPlaceholderTile(name, static_cast<int>(std::lround(size.width)),
                                               static_cast<int>(std::lround(size.height)), look);
    if (!tile.surface) return {};
    Texture t = keep(tile.surface);
    t.placeholder = true;
    t.cover = tile.cover;
    // Set for a round look on a square texture with no sized marks, which drawSprite may then draw
    // upright however it is turned.
    t.turnFree =
        look && look->shape == TileShape::Round && t.w == t.h &&
        std::none_of(look->marks.begin(), look->marks.end(), [](const LookMark& m) { return m.key.width > 0; });
    return t;
}

// Made once and held outside the caches, so evict does not reach it and bytes_ does not count it.
const Renderer::Texture& Renderer::particleDot() {
    dot_.used = frame_;
    if (dot_.tex) return dot_;
    const int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return dot_;
    SDL_LockSurface(s);
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < n; ++x) {
            // Takes pixel centres to the range -1 to 1: column 0 gives 0.5 / 32 * 2 - 1 =
            // -0.96875.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Smooths the straight fall from centre to rim so the edge fades gently: 0.5 stays
            // 0.5, while 0.25 becomes 0.15625, or 40 as a byte.
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, toByte(a * a * (3 - 2 * a)));
        }
    }
    SDL_UnlockSurface(s);
    dot_ = keep(s);
    return dot_;
}

// Drops the longest unused pictures and texts once the bytes or the number of entries pass their
// limits.
void Renderer::evict() {
    peakBytes_ = std::max(peakBytes_, bytes_);
    constexpr size_t kMaxTextures = 4000;  // many tiny texts (a ticking timer) cost more than their bytes say
    if (bytes_ <= budget_ && pictures_.size() + texts_.size() <= kMaxTextures) return;
    // Over the budget with only this frame's pictures left: try again once something new comes.
    if (bytes_ <= triedAt_ && frame_ < triedFrame_ + 60) return;
    // After an attempt, a new one waits until bytes_ has grown past this figure or 60 frames have
    // gone by, which spares sorting the caches each frame in vain.
    triedAt_ = bytes_;
    triedFrame_ = frame_;
    struct Old {
        unsigned long long used;
        std::unordered_map<std::string, Texture>* cache;
        std::string key;
    };
    // Gathers entries not used in this frame, so nothing the frame has drawn is destroyed. Keys
    // are stored and looked up again, as entries are erased along the way.
    std::vector<Old> old;
    for (auto* cache : {&pictures_, &texts_})
        for (auto& [k, t] : *cache)
            if (t.used < frame_) old.push_back({t.used, cache, k});
    std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.used < b.used; });
    // Down to three quarters of the budget, so the next scene's pictures do not evict again at once.
    for (const Old& o : old) {
        if (bytes_ <= budget_ / 4 * 3 && pictures_.size() + texts_.size() <= kMaxTextures / 4 * 3) break;
        auto it = o.cache->find(o.key);
        // Taken off before the erase, since the entry holds the figure; it includes the sized
        // copies.
        bytes_ -= it->second.bytes;
        release(it->second);
        o.cache->erase(it);
    }
    triedAt_ = bytes_;
}

// Clips to the output and then holds the fill, merges it or paints it. While ground_ is on nothing
// but fills has been drawn, so their colours can be worked out without touching pixels.
void Renderer::fill(PixelRect r, eng::Color3B c, uint8_t alpha) {
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0), x1 = std::min(r.x + r.w, outW_), y1 = std::min(r.y + r.h, outH_);
    if (x1 <= x0 || y1 <= y0 || alpha == 0) return;
    r = {x0, y0, x1 - x0, y1 - y0};
    bool whole = r.x == 0 && r.y == 0 && r.w == outW_ && r.h == outH_;
    if (whole && alpha == 255) {
        // Whatever was drawn before is hidden.
        ground_.on = true;
        ground_.base = c;
        ground_.parts.clear();
        return;
    }
    constexpr size_t kMaxParts = 256;
    if (ground_.on) {
        // A see-through fill over everything changes each held colour in the same way: white at
        // 128 over a black base leaves 128 in every channel. A scene dimmed like this costs no
        // blending of pixels.
        if (whole) {
            ground_.base = mixed(ground_.base, c, alpha);
            for (auto& p : ground_.parts) p.second = mixed(p.second, c, alpha);
            return;
        }
        if (alpha == 255 && ground_.parts.size() < kMaxParts) {
            ground_.parts.push_back({r, c});
            return;
        }
        // A see-through fill of part of the output, or one more than the list holds, cannot be
        // merged: what is held is painted first and this one on top.
        settle();
    }
    fillNow(r, c, alpha);
}

// Paints the held ground and its parts in the order they came. Calling it again does nothing until
// clearOutput or an opaque fill of the whole output turns holding on.
void Renderer::settle() {
    if (!ground_.on) return;
    ground_.on = false;
    fillNow({0, 0, outW_, outH_}, ground_.base, 255);
    for (const auto& [r, c] : ground_.parts) fillNow(r, c, 255);
    ground_.parts.clear();
}

// Paints at once. Callers have clipped the rectangle to the output already.
void Renderer::fillNow(PixelRect r, eng::Color3B c, uint8_t alpha) {
    if (direct_) {
        // After what SDL still holds queued, so the order drawn stays.
        SDL_RenderFlush(r_);
        fillPixels(direct_, r, c.r, c.g, c.b, alpha);
        return;
    }
    SDL_Rect cut{r.x, r.y, r.w, r.h};
    SDL_SetRenderDrawBlendMode(r_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, alpha);
    SDL_RenderFillRect(r_, &cut);
}

// Draws a flat tile as a body and its parts through fill, so it may be held and merged like any
// other fill. False, with nothing drawn, means that the sprite is turned.
bool Renderer::drawFlat(const eng::Node* n, const Affine& m, const Texture& t, Color4B tint) {
    if (!axisAligned(m)) return false;
    auto* s = static_cast<const eng::Sprite*>(n);
    auto size = s->getContentSize();
    const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    const float kx = size.width / tw, ky = size.height / th;
    // A rectangle of the tile's pixels (rows running down) where the sprite's flips put it on the output.
    auto place = [&](int x, int y, int w, int h) {
        float left = static_cast<float>(x), right = static_cast<float>(x + w);
        float top = static_cast<float>(y), bottom = static_cast<float>(y + h);
        float lx0 = s->isFlippedX() ? tw - right : left, lx1 = s->isFlippedX() ? tw - left : right;
        float ly0 = s->isFlippedY() ? top : th - bottom, ly1 = s->isFlippedY() ? bottom : th - top;
        // Both edges are rounded on their own rather than a start and a width, so parts that share
        // an edge meet without a gap or an overlap.
        PixelRect r = pixelsBetween(m.apply({lx0 * kx, ly0 * ky}), m.apply({lx1 * kx, ly1 * ky}));
        // A rim thinner than a pixel still shows.
        if (r.w == 0 && w > 0) r.w = 1;
        if (r.h == 0 && h > 0) r.h = 1;
        return r;
    };
    const FlatTile& tile = t.tile;
    // The body goes first, at its own alpha times the sprite's; the parts lie over it at the
    // sprite's opacity alone.
    fill(place(0, 0, t.w, t.h), tinted(tile.body, tint), static_cast<uint8_t>(tile.bodyAlpha * tint.a / 255));
    for (const FlatTile::Part& p : tile.parts) fill(place(p.x, p.y, p.w, p.h), tinted(p.colour, tint), tint.a);
    return true;
}

// Lays premultiplied pixels into the surface without scaling. On false nothing has been drawn and
// the caller falls back to quad.
bool Renderer::layPixels(const Texture& t, const Affine& m, const Rect& local, uint8_t alpha) {
    // A positive a and a negative d mean upright and unmirrored, because the map to pixels turns y
    // over.
    if (!direct_ || !t.pixels || !axisAligned(m) || !(m.a > 0) || !(m.d < 0)) return false;
    // The top left pixel corner comes from the local maximum y, for the same reason.
    Vec2 a = m.apply({local.getMinX(), local.getMaxY()}), b = m.apply({local.getMaxX(), local.getMinY()});
    if (!atOwnSize(t.pixels, b.x - a.x, b.y - a.y) || !onScreen({a, b})) return false;
    // Both are needed before writing pixels: settle for the held fills, the flush for what SDL has
    // queued.
    settle();
    SDL_RenderFlush(r_);
    layCentred(direct_, t.pixels, {(a.x + b.x) / 2, (a.y + b.y) / 2}, alpha);
    return true;
}

// Returns the picture's texture, making one for a flat tile the first time it is turned or cut.
// Null leaves the entry as it was, so a later call can try again.
SDL_Texture* Renderer::pixelsOf(Texture& t, const std::string& name) {
    if (t.tex || !t.flat) return t.tex;
    if (!mayMake(static_cast<double>(t.w) * t.h * PICTURE_PER_PIXEL)) return nullptr;
    Texture made = placeholder(name);
    if (!made.tex) return nullptr;
    bytes_ += made.bytes;
    // The new entry keeps the stamp and the flat tile, so upright sprites with this picture are
    // still drawn as fills. The old one had no texture, so nothing has to be freed before it is
    // replaced.
    made.used = t.used;
    made.flat = true;
    made.tile = std::move(t.tile);
    t = std::move(made);
    return t.tex;
}

// Draws a rectangle of node space with a texture or a plain colour; swapped texture coordinates
// mean a flip. The optional picture allows the plain copy and the sized copies, and without it the
// quad is blended.
void Renderer::quad(SDL_Texture* tex, const Affine& m, const Rect& local, float u0, float v0, float u1, float v1,
                    Color4B colour, Texture* picture) {
    if (colour.a == 0 || local.isEmpty()) return;
    settle();
    SDL_Color c = sdl(colour);
    Vec2 bl = m.apply({local.getMinX(), local.getMinY()}), br = m.apply({local.getMaxX(), local.getMinY()});
    Vec2 tr = m.apply({local.getMaxX(), local.getMaxY()}), tl = m.apply({local.getMinX(), local.getMaxY()});
    if (!onScreen({bl, br, tr, tl})) return;

    // A quad that stays a rectangle goes through the renderers' copy paths, which sample exactly; only
    // sheared quads (rotated nodes in a window stretched unevenly) need triangles.
    float lenX = std::hypot(m.a, m.b), lenY = std::hypot(m.c, m.d);
    // The node's two axes are at right angles when their dot product is near zero. It is measured
    // against their lengths, so the tolerance is the same at any scale.
    bool rectangular = lenX > 0 && lenY > 0 && std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * lenX * lenY;
    if (rectangular) {
        float angle = std::atan2(m.b, m.a) * 180.0f / static_cast<float>(M_PI);
        // Node space runs y up and pixels y down, so an unmirrored node has a negative determinant.
        bool mirrored = m.a * m.d - m.b * m.c > 0;
        float w = lenX * local.size.width, h = lenY * local.size.height;
        Vec2 mid = m.apply({local.getMidX(), local.getMidY()});
        // Placed about the middle because SDL turns a copy about the middle of its rectangle when
        // given no centre.
        SDL_FRect dst{mid.x - w / 2, mid.y - h / 2, w, h};
        bool upright = std::fabs(angle) < 1e-3f;
        // A turned rectangle without a texture has no fill call and falls through to the
        // triangles.
        if (!tex && upright) {
            SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        if (tex) {
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            // Texture coordinates become whole texels: 0.25 to 0.75 of 64 gives 16 to 48, a width
            // of 32. A part that rounds to nothing is not drawn.
            SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1) * tw)),
                         static_cast<int>(std::lround(std::min(v0, v1) * th)), 0, 0};
            src.w = static_cast<int>(std::lround(std::max(u0, u1) * tw)) - src.x;
            src.h = static_cast<int>(std::lround(std::max(v0, v1) * th)) - src.y;
            if (src.w <= 0 || src.h <= 0) return;
            int flip = SDL_FLIP_NONE;
            if (u0 > u1) flip |= SDL_FLIP_HORIZONTAL;
            // The angle follows the x axis, so a mirroring shows up as a vertical flip. A node
            // scaled by -1 across has angle 180 and is mirrored: half a turn plus a vertical flip
            // is the wanted horizontal one. A mirrored node that is also flipped cancels out.
            if ((v0 > v1) != mirrored) flip |= SDL_FLIP_VERTICAL;
            // An opaque picture at full opacity covers what is under it: a plain copy, the blitter's fastest path.
            bool plain = picture && picture->opaque && c.a == 255 && upright;
            bool whole = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
            int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
            // With the software renderer, a whole upright picture drawn at another size is scaled
            // once into a copy and then drawn at its own size. Opaque pictures at full opacity are
            // left to the plain copy.
            if (software_ && picture && picture->tex == tex && !plain && upright && flip == SDL_FLIP_NONE && whole &&
                (pw != tw || ph != th)) {
                if (SDL_Texture* sized = sizedCopy(*picture, pw, ph)) {
                    tex = sized;
                    src = {0, 0, pw, ph};
                    // Set on whole pixels so the sized copy lands texel on pixel and is not scaled
                    // again.
                    dst = {std::round(mid.x - w / 2), std::round(mid.y - h / 2), static_cast<float>(pw),
                           static_cast<float>(ph)};
                }
            }
            if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            // Colour, alpha and blend mode stay with the texture, which other sprites share, so
            // they are put back after the copy.
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
            if (upright && flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r_, tex, &src, &dst);
            else
                SDL_RenderCopyExF(r_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    // Texture rows run top down while node space runs bottom up.
    std::vector<SDL_Vertex> v = {
        {{bl.x, bl.y}, c, {u0, v1}}, {{br.x, br.y}, c, {u1, v1}}, {{tr.x, tr.y}, c, {u1, v0}},
        {{bl.x, bl.y}, c, {u0, v1}}, {{tr.x, tr.y}, c, {u1, v0}}, {{tl.x, tl.y}, c, {u0, v0}},
    };
    triangles(tex, v);
}

// Returns the picture scaled to that size, or null until the size has been asked for in two frames
// running. Up to four sizes are remembered per picture.
SDL_Texture* Renderer::sizedCopy(Texture& t, int w, int h) {
    constexpr int kSizes = 4;
    if (w <= 0 || h <= 0 || w > kMaxTile || h > kMaxTile) return nullptr;
    Texture::Sized* slot = nullptr;
    for (auto& v : t.sized)
        if (v.w == w && v.h == h) slot = &v;
    if (!slot) {
        // A size seen for the first time only becomes a candidate: sizes that change every frame (a growing
        // button) make no copies.
        if (static_cast<int>(t.sized.size()) < kSizes) {
            t.sized.push_back({});
            slot = &t.sized.back();
        } else {
            // All slots are taken, so the size unused for longest gives way. Its bytes leave both
            // the picture's count and the total, or evict would later subtract them again.
            slot = &*std::min_element(t.sized.begin(), t.sized.end(),
                                      [](const Texture::Sized& a, const Texture::Sized& b) { return a.used < b.used; });
            if (slot->tex) {
                SDL_DestroyTexture(slot->tex);
                size_t gone = static_cast<size_t>(slot->w) * static_cast<size_t>(slot->h) * 4;
                t.bytes -= gone;
                bytes_ -= gone;
            }
        }
        *slot = {nullptr, w, h, frame_, frame_};
        return nullptr;
    }
    // True if the size was also asked for in this frame or the one before. First asked in frame 10
    // and again in 11, it gets its copy in 11; asked next in 13 instead, it starts over as a
    // candidate.
    bool held = slot->used + 1 >= frame_;
    slot->used = frame_;
    // A second request within the first frame, as from two equal sprites, does not count as
    // holding the size.
    if (slot->tex || slot->first == frame_ || !held) {
        if (!slot->tex) slot->first = held ? slot->first : frame_;
        return slot->tex;
    }
    if (!mayMake(static_cast<double>(w) * h * PICTURE_PER_PIXEL)) return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(r_, t.opaque || t.alpha != 255 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // The target may be the fade's still and not the window, so the current one is remembered and
    // put back.
    SDL_Texture* before = SDL_GetRenderTarget(r_);
    if (SDL_SetRenderTarget(r_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // Without blending the picture's alpha is copied as it is; blended, it would mix with the new
    // target's undefined pixels.
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r_, t.tex, nullptr, nullptr);
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r_, before);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    slot->tex = copy;
    size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    // Added to the picture and to the total alike, since evict subtracts the picture's count from
    // bytes_.
    t.bytes += bytes;
    bytes_ += bytes;
    return copy;
}

// Tests the points' bounding box against the output. A turned shape whose box overlaps a corner
// passes although it may not show, and touching an edge counts as on screen.
bool Renderer::onScreen(std::initializer_list<eng::Vec2> points) const {
    float minx = 1e30f, maxx = -1e30f, miny = 1e30f, maxy = -1e30f;
    for (Vec2 q : points) {
        // Parked nodes sit at huge coordinates; a renderer must not be handed them.
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::fabs(q.x) > kFarOut || std::fabs(q.y) > kFarOut)
            return false;
        minx = std::min(minx, q.x), maxx = std::max(maxx, q.x), miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
    }
    return !(maxx < 0 || maxy < 0 || minx > static_cast<float>(outW_) || miny > static_cast<float>(outH_));
}

// Sends a list of triangles to SDL and leaves the list as it is; a caller that goes on collecting
// has to clear it.
void Renderer::triangles(SDL_Texture* tex, std::vector<SDL_Vertex>& v) {
    if (v.empty()) return;
    settle();
    float minx = 1e30f, maxx = -1e30f, miny = 1e30f, maxy = -1e30f;
    for (auto& q : v) {
        float x = q.position.x, y = q.position.y;
        // A single vertex that is not finite or lies too far out drops the whole batch, as SDL
        // must not be given such numbers.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kFarOut || std::fabs(y) > kFarOut) return;
        minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
    }
    if (maxx < 0 || maxy < 0 || minx > static_cast<float>(outW_) || miny > static_cast<float>(outH_)) return;
    // Plain triangles take the renderer's blend mode; textured ones take the texture's own, which
    // the caller has set.
    if (!tex) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

}  // namespace desktop
