/*
 * Builds window-sized layers and coloured layers, whose colour and opacity both come from one
 * Color4B.
 */
#include "engine/Layer.hpp"

#include "engine/Engine.hpp"

namespace eng {

Layer::Layer() {
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    // A layer made before an engine with a director is installed keeps the default content size.
    if (engine() && engine()->director) contentSize_ = director()->getWinSize();
}

Layer* Layer::create() { return createLayer<Layer>(); }

bool LayerColor::initWithColor(const Color4B& c) {
    color_ = Color3B(c.r, c.g, c.b);
    opacity_ = c.a;
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    l->initWithColor(color);
    l->autorelease();
    return l;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = create(color);
    l->setContentSize({width, height});
    return l;
}

}  // namespace eng
