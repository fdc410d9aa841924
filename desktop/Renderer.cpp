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

constexpr float kFarOut = 100000;  // pixels; beyond this a vertex is only a parked node

uint8_t toByte(float f) { return static_cast<uint8_t>(std::clamp(std::lround(f * 255.0f), 0L, 255L)); }

SDL_Color sdl(Color4B c) { return {c.r, c.g, c.b, c.a}; }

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

Renderer::Renderer(SDL_Renderer* target) : r_(target) {}

Renderer::~Renderer() {
    for (auto* cache : {&pictures_, &texts_})
        for (auto& [k, t] : *cache)
            if (t.tex) SDL_DestroyTexture(t.tex);
    if (dot_.tex) SDL_DestroyTexture(dot_.tex);
    if (fade_.tex) SDL_DestroyTexture(fade_.tex);
}

eng::Color3B Renderer::placeholderColour(const std::string& picture) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : picture) h = (h ^ c) * 16777619u;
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

void Renderer::begin() {
    SDL_GetRendererOutputSize(r_, &outW_, &outH_);
    eng::Size design{1024, 768};
    if (eng::engine() && eng::engine()->director) design = eng::director()->getWinSize();
    if (design.width <= 0 || design.height <= 0) design = {1024, 768};
    // Design space (y up) stretched onto the output (y down), each axis on its own.
    float sx = static_cast<float>(outW_) / design.width, sy = static_cast<float>(outH_) / design.height;
    toPixels_ = Affine{sx, 0, 0, -sy, 0, static_cast<float>(outH_)};
}

void Renderer::drawFrame() {
    begin();
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    if (!eng::engine() || !eng::engine()->director) return;
    eng::Director* d = eng::director();
    if (eng::Scene* out = d->outgoingScene()) {
        drawScene(out);
        if (eng::Scene* in = d->incomingScene()) drawFaded(in, d->transitionProgress());
    } else if (eng::Scene* s = d->inputScene()) {
        drawScene(s);
    }
}

void Renderer::drawScene(const eng::Node* scene) {
    inscriber_.begin(outW_, outH_);
    visit(scene);
    inscriber_.flush();
}

void Renderer::drawFaded(const eng::Node* scene, float alpha) {
    // The incoming scene is drawn whole into a texture and laid over the outgoing one, so its own
    // opacities stay as they are and only the picture as a whole fades in.
    if (!fade_.tex || fade_.w != outW_ || fade_.h != outH_) {
        if (fade_.tex) SDL_DestroyTexture(fade_.tex);
        fade_.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
        fade_.w = outW_;
        fade_.h = outH_;
    }
    if (!fade_.tex || SDL_SetRenderTarget(r_, fade_.tex) != 0) {
        if (alpha >= 0.5f) drawScene(scene);
        return;
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    drawScene(scene);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetTextureBlendMode(fade_.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(fade_.tex, toByte(std::clamp(alpha, 0.0f, 1.0f)));
    SDL_RenderCopy(r_, fade_.tex, nullptr, nullptr);
}

void Renderer::visit(const eng::Node* n) {
    // Visibility hides the subtree; opacity is each node's own.
    if (!n->isVisible()) return;
    auto children = n->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
    drawSelf(n, n->getNodeToWorldTransform().then(toPixels_));
    for (; i < children.size(); ++i) visit(children[i]);
}

void Renderer::drawSelf(const eng::Node* n, const Affine& m) {
    if (dynamic_cast<const eng::Sprite*>(n)) {
        drawSprite(n, m);
    } else if (dynamic_cast<const eng::Label*>(n)) {
        drawLabel(n, m);
    } else if (dynamic_cast<const eng::LayerColor*>(n)) {
        auto c = n->getColor();
        auto s = n->getContentSize();
        quad(nullptr, m, Rect(0, 0, s.width, s.height), 0, 0, 1, 1,
             Color4B(c.r, c.g, c.b, static_cast<uint8_t>(n->getOpacity())));
        inscriber_.cover(m, Rect(0, 0, s.width, s.height), n->getOpacity());
    } else if (dynamic_cast<const eng::DrawNode*>(n)) {
        drawShapes(n, m);
    } else if (dynamic_cast<const eng::ProgressTimer*>(n)) {
        drawProgress(n, m);
    } else if (dynamic_cast<const eng::ParticleSystem*>(n)) {
        drawParticles(n, m);
    }
}

// A tile that carries a label with text (a price tag with its own label, a panel with a label laid over its
// middle, even one still faded out) leaves its words out, so the label stays readable; an empty label hides nothing.
static bool carriesLabel(const eng::Sprite* s) {
    auto labelled = [](const eng::Node* c) {
        auto* l = dynamic_cast<const eng::Label*>(c);
        return l && c->isVisible() && !l->getString().empty();
    };
    for (const eng::Node* c : s->getChildren())
        if (labelled(c)) return true;
    const eng::Node* parent = s->getParent();
    if (!parent) return false;
    Rect box = s->getBoundingBox();
    Vec2 middle(box.getMidX(), box.getMidY());
    // A label whose box only touches the middle with its edge (a title laid just above it) is not over it.
    auto strictlyHolds = [](const Rect& r, Vec2 p) {
        return p.x > r.getMinX() && p.x < r.getMaxX() && p.y > r.getMinY() && p.y < r.getMaxY();
    };
    for (const eng::Node* c : parent->getChildren())
        if (labelled(c) && strictlyHolds(c->getBoundingBox(), middle)) return true;
    return false;
}

void Renderer::drawSprite(const eng::Node* n, const Affine& m) {
    auto* s = static_cast<const eng::Sprite*>(n);
    if (s->getTexture().empty()) return;
    const Texture& t = picture(s->getTexture());
    if (!t.tex) return;
    auto size = s->getContentSize();
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (s->isFlippedX()) std::swap(u0, u1);
    if (s->isFlippedY()) std::swap(v0, v1);
    auto c = s->getColor();
    Color4B tint(c.r, c.g, c.b, static_cast<uint8_t>(s->getOpacity()));
    quad(t.tex, m, Rect(0, 0, size.width, size.height), u0, v0, u1, v1, tint);
    inscriber_.cover(m, Rect(0, 0, size.width, size.height), t.cover * s->getOpacity() / 255);
    if (t.placeholder && !carriesLabel(s))
        inscriber_.inscribe(s->getTexture(), m, size, s->isFlippedX(), s->isFlippedY(), tint);
}

void Renderer::drawLabel(const eng::Node* n, const Affine& m) {
    auto* l = static_cast<const eng::Label*>(n);
    if (l->getString().empty() || l->getOpacity() == 0) return;
    float k = scaleOf(m);
    float designSize = l->getFontSize() * l->textScale();
    if (!(k > 0) || !(designSize > 0) || !std::isfinite(k)) return;
    int px = static_cast<int>(std::clamp(std::lround(designSize * k), 1L, 512L));
    TTF_Font* f = fonts_.font(l->getFontFile(), px);
    if (!f) return;

    int align = l->getHorizontalAlignment() == eng::TextHAlignment::CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                : l->getHorizontalAlignment() == eng::TextHAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                            : TTF_WRAPPED_ALIGN_LEFT;
    std::string key =
        l->getFontFile() + '\x1f' + std::to_string(px) + '\x1f' + std::to_string(align) + '\x1f' + l->getString();
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (texts_.size() > 600) {
            // Texts change every frame in some scenes (timers, scores): start over rather than grow.
            for (auto& [k2, t] : texts_)
                if (t.tex) SDL_DestroyTexture(t.tex);
            texts_.clear();
        }
        Texture t;
        TTF_SetFontWrappedAlign(f, align);
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, l->getString().c_str(), {255, 255, 255, 255}, 0)) {
            t.tex = SDL_CreateTextureFromSurface(r_, surf);
            t.w = surf->w;
            t.h = surf->h;
            SDL_FreeSurface(surf);
            if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        }
        it = texts_.emplace(key, t).first;
    }
    const Texture& t = it->second;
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
        y = v == eng::TextVAlignment::TOP      ? box.height - th
            : v == eng::TextVAlignment::BOTTOM ? 0
                                               : (box.height - th) / 2;
    } else {
        // A free label keeps its anchor point on the text, whatever the measure it was laid out with.
        x = l->getAnchorPoint().x * (box.width - tw);
        y = l->getAnchorPoint().y * (box.height - th);
    }
    auto c = l->getColor();
    quad(t.tex, m, Rect(x, y, tw, th), 0, 0, 1, 1, Color4B(c.r, c.g, c.b, static_cast<uint8_t>(l->getOpacity())));
    inscriber_.cover(m, Rect(x, y, tw, th), l->getOpacity());
}

void Renderer::drawShapes(const eng::Node* n, const Affine& m) {
    auto* d = static_cast<const eng::DrawNode*>(n);
    float opacity = static_cast<float>(n->getOpacity()) / 255.0f;
    float width = std::max(1.0f, d->getLineWidth() * scaleOf(m));
    std::vector<SDL_Vertex> v;
    auto vert = [&](Vec2 p, SDL_Color c) { v.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}}); };
    auto line = [&](Vec2 a, Vec2 b, SDL_Color c) {
        Vec2 pa = m.apply(a), pb = m.apply(b);
        Vec2 dir = pb - pa;
        float len = dir.length();
        if (!(len > 0)) return;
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
                if (p.size() >= 2) {
                    Vec2 a = m.apply(p[0]), b = m.apply({p[1].x, p[0].y}), cc = m.apply(p[1]),
                         e = m.apply({p[0].x, p[1].y});
                    vert(a, c), vert(b, c), vert(cc, c), vert(a, c), vert(cc, c), vert(e, c);
                }
                break;
            case eng::DrawNode::Shape::Dot:
                if (!p.empty() && s.radius > 0) {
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
            case eng::DrawNode::Shape::Polygon:
                // A fan from the first point: right for the convex shapes the game draws.
                for (size_t i = 1; i + 1 < p.size(); ++i)
                    vert(m.apply(p[0]), c), vert(m.apply(p[i]), c), vert(m.apply(p[i + 1]), c);
                break;
        }
    }
    triangles(nullptr, v);
}

void Renderer::drawProgress(const eng::Node* n, const Affine& m) {
    auto* p = static_cast<const eng::ProgressTimer*>(n);
    eng::Sprite* sprite = p->getSprite();
    if (!sprite || sprite->getTexture().empty()) return;
    const Texture& t = picture(sprite->getTexture());
    if (!t.tex) return;
    auto size = p->getContentSize();
    float w = size.width, h = size.height;
    if (!(w > 0) || !(h > 0)) return;
    auto c = sprite->getColor();
    Color4B colour(c.r, c.g, c.b, static_cast<uint8_t>(p->getOpacity() * sprite->getOpacity() / 255));
    if (p->getType() == eng::ProgressTimer::Type::BAR) {
        Rect r = p->barRect();
        quad(t.tex, m, r, r.getMinX() / w, 1 - r.getMaxY() / h, r.getMaxX() / w, 1 - r.getMinY() / h, colour);
        return;
    }
    // Radial: a sweep clockwise from twelve o'clock about the midpoint, cut to the sprite's rectangle.
    float sweep = p->getPercentage() / 100.0f * 360.0f;
    if (!(sweep > 0)) return;
    Vec2 centre(p->getMidpoint().x * w, p->getMidpoint().y * h);
    float dirSign = p->isReverseDirection() ? -1.0f : 1.0f;
    auto edge = [&](float deg) {
        float rad = deg * static_cast<float>(M_PI) / 180.0f;
        Vec2 d(std::sin(rad) * dirSign, std::cos(rad));
        float tmax = 1e9f;
        if (d.x > 1e-6f) tmax = std::min(tmax, (w - centre.x) / d.x);
        if (d.x < -1e-6f) tmax = std::min(tmax, -centre.x / d.x);
        if (d.y > 1e-6f) tmax = std::min(tmax, (h - centre.y) / d.y);
        if (d.y < -1e-6f) tmax = std::min(tmax, -centre.y / d.y);
        return centre + d * std::max(0.0f, tmax);
    };
    std::vector<float> angles;
    for (float a = 0; a < sweep; a += 5) angles.push_back(a);
    angles.push_back(sweep);
    for (Vec2 corner : {Vec2(w, h), Vec2(w, 0), Vec2(0, 0), Vec2(0, h)}) {
        Vec2 d = corner - centre;
        float deg = std::atan2(d.x * dirSign, d.y) * 180.0f / static_cast<float>(M_PI);
        if (deg < 0) deg += 360;
        if (deg > 0 && deg < sweep) angles.push_back(deg);
    }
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
        Vec2 a = m.apply(p.pos + Vec2(-hs, -hs)), b = m.apply(p.pos + Vec2(hs, -hs));
        Vec2 cc = m.apply(p.pos + Vec2(hs, hs)), d = m.apply(p.pos + Vec2(-hs, hs));
        auto vert = [&](Vec2 q, float u, float w) { v.push_back(SDL_Vertex{{q.x, q.y}, c, {u, w}}); };
        vert(a, 0, 1), vert(b, 1, 1), vert(cc, 1, 0), vert(a, 0, 1), vert(cc, 1, 0), vert(d, 0, 0);
    }
    SDL_SetTextureBlendMode(t->tex, def.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    triangles(t->tex, v);
    SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
}

const Renderer::Texture& Renderer::picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    Texture t;
    std::string path = eng::assets().fullPathForFilename(name);
    if (!path.empty() && !eng::Assets::refusedPicture(path)) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            t.tex = SDL_CreateTextureFromSurface(r_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
    }
    if (!t.tex) t = placeholder(name);
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    return pictures_.emplace(name, t).first->second;
}

Renderer::Texture Renderer::placeholder(const std::string& name) {
    eng::Size size = eng::assets().pictureSize(name);
    const Look* look = Looks::ofFolder(eng::assets().root()).find(name);
    PlaceholderTile tile = drawPlaceholderTile(name, static_cast<int>(std::lround(size.width)),
                                               static_cast<int>(std::lround(size.height)), look);
    if (!tile.surface) return {};
    Texture t;
    t.tex = SDL_CreateTextureFromSurface(r_, tile.surface);
    t.w = tile.surface->w;
    t.h = tile.surface->h;
    t.placeholder = true;
    t.cover = tile.cover;
    SDL_FreeSurface(tile.surface);
    return t;
}

const Renderer::Texture& Renderer::particleDot() {
    if (dot_.tex) return dot_;
    const int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return dot_;
    SDL_LockSurface(s);
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, toByte(a * a * (3 - 2 * a)));
        }
    }
    SDL_UnlockSurface(s);
    dot_.tex = SDL_CreateTextureFromSurface(r_, s);
    dot_.w = dot_.h = n;
    SDL_FreeSurface(s);
    return dot_;
}

void Renderer::quad(SDL_Texture* tex, const Affine& m, const Rect& local, float u0, float v0, float u1, float v1,
                    Color4B colour) {
    if (colour.a == 0 || local.isEmpty()) return;
    SDL_Color c = sdl(colour);
    Vec2 bl = m.apply({local.getMinX(), local.getMinY()}), br = m.apply({local.getMaxX(), local.getMinY()});
    Vec2 tr = m.apply({local.getMaxX(), local.getMaxY()}), tl = m.apply({local.getMinX(), local.getMaxY()});
    if (!onScreen({bl, br, tr, tl})) return;

    // A quad that stays a rectangle goes through the renderers' copy paths, which sample exactly; only
    // sheared quads (rotated nodes in a window stretched unevenly) need triangles.
    float lenX = std::hypot(m.a, m.b), lenY = std::hypot(m.c, m.d);
    bool rectangular = lenX > 0 && lenY > 0 && std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * lenX * lenY;
    if (rectangular) {
        float angle = std::atan2(m.b, m.a) * 180.0f / static_cast<float>(M_PI);
        // Node space runs y up and pixels y down, so an unmirrored node has a negative determinant.
        bool mirrored = m.a * m.d - m.b * m.c > 0;
        float w = lenX * local.size.width, h = lenY * local.size.height;
        Vec2 mid = m.apply({local.getMidX(), local.getMidY()});
        SDL_FRect dst{mid.x - w / 2, mid.y - h / 2, w, h};
        if (!tex && std::fabs(angle) < 1e-3f) {
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        if (tex) {
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1) * tw)),
                         static_cast<int>(std::lround(std::min(v0, v1) * th)), 0, 0};
            src.w = static_cast<int>(std::lround(std::max(u0, u1) * tw)) - src.x;
            src.h = static_cast<int>(std::lround(std::max(v0, v1) * th)) - src.y;
            if (src.w <= 0 || src.h <= 0) return;
            int flip = SDL_FLIP_NONE;
            if (u0 > u1) flip |= SDL_FLIP_HORIZONTAL;
            if ((v0 > v1) != mirrored) flip |= SDL_FLIP_VERTICAL;
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
            SDL_RenderCopyExF(r_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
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

void Renderer::triangles(SDL_Texture* tex, std::vector<SDL_Vertex>& v) {
    if (v.empty()) return;
    float minx = 1e30f, maxx = -1e30f, miny = 1e30f, maxy = -1e30f;
    for (auto& q : v) {
        float x = q.position.x, y = q.position.y;
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kFarOut || std::fabs(y) > kFarOut) return;
        minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
    }
    if (maxx < 0 || maxy < 0 || minx > static_cast<float>(outW_) || miny > static_cast<float>(outH_)) return;
    if (!tex) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

}  // namespace desktop
