#pragma once
// Plain and coloured layers: window-sized, placed by their corner, scaled about their anchor.

#include "engine/Node.hpp"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    const char* kindName() const override { return "Layer"; }
    // Set-up of a layer; a subclass returns false to fail its creation.
    virtual bool init() { return true; }
};

class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    const char* kindName() const override { return "LayerColor"; }
    bool initWithColor(const Color4B& color);
};

// Builds a layer subclass the way every game class is made: allocate, set up, hand to the pool; a failed set-up deletes it.
template <class T, class... Args>
T* createLayer(Args&&... args) {
    T* t = new T(std::forward<Args>(args)...);
    if (!t->init()) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

}  // namespace eng
