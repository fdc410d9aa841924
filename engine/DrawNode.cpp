/*
 * Appends shapes to the node's list in call order; nothing is painted here. Each draw call adds
 * one record, so code that redraws a changing figure has to call clear() first or the list keeps
 * growing.
 */
#include "engine/DrawNode.hpp"

namespace eng {

DrawNode* DrawNode::create() { return makeAuto<DrawNode>(); }

void DrawNode::drawLine(Vec2 from, Vec2 to, const Color4F& color) { shapes_.push_back({Shape::Line, {from, to}, 0, color}); }

void DrawNode::drawRect(Vec2 origin, Vec2 dest, const Color4F& color) {
    shapes_.push_back({Shape::Rect, {origin, dest}, 0, color});
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 dest, const Color4F& color) {
    shapes_.push_back({Shape::SolidRect, {origin, dest}, 0, color});
}

void DrawNode::drawDot(Vec2 at, float radius, const Color4F& color) { shapes_.push_back({Shape::Dot, {at}, radius, color}); }

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill) {
    shapes_.push_back({Shape::Polygon, points, 0, fill});
}

}  // namespace eng
