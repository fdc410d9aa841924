#pragma once
// The root of a running tree; its class name is the game class it was made for.

#include "engine/Node.hpp"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    const char* kindName() const override { return "Scene"; }
    // The scene's own class name, else that of its first child.
    std::string sceneClassName() const;
};

// Wraps a built layer in a new scene named after the layer's class.
Scene* sceneWith(Node* layer);

}  // namespace eng
