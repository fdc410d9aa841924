#pragma once
// Scene classes by name: every scene registers its createScene, and a name with no scene yet gets a scaffold.

#include <string>

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

namespace game {

using SceneMaker = eng::Scene* (*)();

bool registerScene(const char* className, SceneMaker maker);
bool hasScene(const std::string& className);
// A new scene of that class; a class not built yet gives a plain scene showing its name.
eng::Scene* createScene(const std::string& className);
// Replaces the running scene with a cross-fade of the given seconds (0: at once).
void replaceScene(eng::Scene* scene, float fadeSeconds);
void replaceScene(const std::string& className, float fadeSeconds);
// Replaces the running scene now with a new scene of a built class (the driver's "open"); an error text for a
// class with no scene, empty on success.
std::string openSceneNow(const std::string& className);

// A new scene holding one new layer of class T, or null when the layer's set-up fails.
template <class T>
eng::Scene* layerScene() {
    T* layer = eng::createLayer<T>();
    return layer ? eng::sceneWith(layer) : nullptr;
}

}  // namespace game

// In a scene's .cpp: TILLOMAT_REGISTER_SCENE(BabyShop) registers BabyShop::createScene.
#define TILLOMAT_REGISTER_SCENE(Class) \
    static const bool Class##_registered_scene = ::game::registerScene(#Class, &Class::createScene)
