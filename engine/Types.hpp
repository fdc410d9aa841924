/*
 * Gives the engine small values for geometry and colour that are copied freely and own nothing.
 * Rect is built from Vec2 and Size, and Affine moves points and, through their corners, whole
 * rectangles. Colours widen in steps: a Color3B gains an alpha to become a Color4B, whose bytes
 * are divided by 255 to make a Color4F. Equality is exact, with no tolerance for rounding.
 */
#pragma once
// Value types of the engine: points, sizes, rectangles and colours in design points.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return Vec2(x - o.x, y - o.y).length(); }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { a.x += b.x; a.y += b.y; return a; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { a.x -= b.x; a.y -= b.y; return a; }

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
};
constexpr bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
constexpr Size operator*(Size a, float s) { return {a.width * s, a.height * s}; }

// An axis-aligned rectangle; a rectangle with zero width or height contains no point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    // Written as negated tests so that a NaN size counts as empty, just like a zero or negative
    // one.
    constexpr bool isEmpty() const { return !(size.width > 0) || !(size.height > 0); }
    // Edges included.
    constexpr bool containsPoint(Vec2 p) const {
        return !isEmpty() && p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Touching counts as meeting: a rectangle from x 0 to 10 meets one that starts at x 10,
        // because 10 < 10 is false.
        return !isEmpty() && !r.isEmpty() && !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
                                                 getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
    // The rectangle meets the circle of this centre and radius; like a point, a circle misses an empty rectangle.
    bool intersectsCircle(Vec2 centre, float radius) const {
        // Also guards the clamps below, which need a lower bound no greater than the upper one.
        if (isEmpty()) return false;
        // Clamping the centre gives the rectangle's nearest point. For a rectangle from 0 to 10 on
        // both axes and a centre at (13, 14) that is (10, 10), 5 away, so a radius of 5 just meets
        // it; a centre inside is its own nearest point.
        float cx = std::clamp(centre.x, getMinX(), getMaxX());
        float cy = std::clamp(centre.y, getMinY(), getMaxY());
        return Vec2(cx, cy).distance(centre) <= radius;
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    // Only declared here, because the type is still incomplete inside its own body; the inline
    // definitions below can be included in many sources.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY, ORANGE;
};
constexpr bool operator==(Color3B a, Color3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Lets a Color3B be passed where a Color4B is wanted, opaque by default.
    constexpr Color4B(Color3B c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
};
constexpr bool operator==(Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0 to 0 and 255 to exactly 1. The language does not chain two such conversions by
    // itself, so a Color3B passed as a Color4F must be turned into a Color4B first.
    constexpr Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults form the identity, which leaves every point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The result applies this transform first and outer second. Doubling and then moving by 5
    // takes x = 1 to 7; the other order would give 12.
    constexpr Affine then(const Affine& outer) const {
        // outer ∘ this
        return {outer.a * a + outer.c * b, outer.b * a + outer.d * b, outer.a * c + outer.c * d,
                outer.b * c + outer.d * d, outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
    // A non-invertible transform maps every point to NaN, which no box contains.
    Affine inverse() const {
        // Zero when the transform flattens the plane onto a line or a point, which cannot be
        // undone.
        float det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) {
            float n = std::nanf("");
            return {n, n, n, n, n, n};
        }
        float id = 1.0f / det;
        // With a = d = 2 and tx = 6, det is 4 and the result has a = 0.5 and tx = -3, so x = 1
        // goes to 8 and back to 1.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    Rect applyRect(const Rect& r) const {
        // All four corners are needed, as a rotation can make any of them the outermost. A quarter
        // turn of a 4 by 2 rectangle at the origin gives a box 2 wide and 4 high starting at (-2,
        // 0). For slanted angles the box is larger than the turned shape, and mirroring still
        // yields a positive size.
        Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                     apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        float minx = p[0].x, maxx = p[0].x, miny = p[0].y, maxy = p[0].y;
        for (auto& q : p) {
            minx = std::min(minx, q.x); maxx = std::max(maxx, q.x);
            miny = std::min(miny, q.y); maxy = std::max(maxy, q.y);
        }
        return {minx, miny, maxx - minx, maxy - miny};
    }
};

}  // namespace eng
