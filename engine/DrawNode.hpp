/*
 * Keeps a list of shapes that the draw calls add to and shapes() exposes, until clear() empties
 * it.
 */
#pragma once
// Lines, dots and rectangles drawn in the node's own space.

#include <vector>

#include "engine/Node.hpp"

namespace eng {

class DrawNode : public Node {
public:
    struct Shape {
        enum Kind { Line, Rect, SolidRect, Dot, Polygon } kind;
        // Two points for Line, Rect and SolidRect, one for Dot, and the corners in the order given
        // for Polygon.
        std::vector<Vec2> points;
        float radius = 0;
        Color4F color;
    };
    static DrawNode* create();
    const char* kindName() const override { return "DrawNode"; }
    void drawLine(Vec2 from, Vec2 to, const Color4F& color);
    void drawRect(Vec2 origin, Vec2 dest, const Color4F& color);
    void drawSolidRect(Vec2 origin, Vec2 dest, const Color4F& color);
    void drawDot(Vec2 at, float radius, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill);
    void setLineWidth(float w) { lineWidth_ = w; }
    float getLineWidth() const { return lineWidth_; }
    void clear() { shapes_.clear(); }
    const std::vector<Shape>& shapes() const { return shapes_; }

private:
    std::vector<Shape> shapes_;
    // One width for the whole node: a shape does not record the width in force when it was added.
    float lineWidth_ = 1;
};

}  // namespace eng
