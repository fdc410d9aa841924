/*
 * Builds the root node of a tree, sized to the window when an engine with a director exists, and
 * works out the class name it reports.
 */
#include "engine/Scene.hpp"

#include "engine/Engine.hpp"

namespace eng {

Scene::Scene() {
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    if (engine() && engine()->director) contentSize_ = director()->getWinSize();
}

Scene* Scene::create() { return makeAuto<Scene>(); }

std::string Scene::sceneClassName() const {
    if (!getClassName().empty()) return getClassName();
    auto kids = getChildren();
    // Unnamed children are passed over; if none has a name, the first child's kind name is used.
    for (Node* k : kids)
        if (!k->getClassName().empty()) return k->getClassName();
    return kids.empty() ? std::string(kindName()) : std::string(kids.front()->kindName());
}

Scene* sceneWith(Node* layer) {
    Scene* s = Scene::create();
    if (layer) {
        s->setClassName(layer->getClassName());
        s->addChild(layer);
    }
    return s;
}

}  // namespace eng
