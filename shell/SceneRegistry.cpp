/*
 * Maps class names to functions that make scenes, and switches the director to the result.
 * registerScene fills the map, createScene looks a name up and falls back to a labelled
 * placeholder, and the replace functions put the scene on screen with or without a fade.
 */
#include "shell/SceneRegistry.hpp"

#include <map>

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"

namespace game {

namespace {
// Scenes register from static initialisers in other source files, whose order is not fixed.
// Building the map inside the function makes it ready for whichever comes first.
std::map<std::string, SceneMaker>& registry() {
    static std::map<std::string, SceneMaker> r;
    return r;
}

eng::Scene* scaffold(const std::string& name) {
    auto* layer = eng::Layer::create();
    layer->setClassName(name);
    auto* label = eng::Label::createWithTTF(name, "tt0144m_.ttf", 40);
    label->setPosition(512, 384);
    layer->addChild(label);
    // Not a dead end: the back key leads to the activity chooser.
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [](int code, eng::Event*) {
        if (code != eng::KeyCode::BACK || eng::director()->isChangingScene()) return;
        replaceScene(createScene("ChooseLevelScreen"), 0.5f);
    };
    layer->addEventListener(keys);
    eng::director()->eventDispatcher().setEnabled(true);
    return eng::sceneWith(layer);
}
}  // namespace

bool registerScene(const char* className, SceneMaker maker) {
    registry()[className] = maker;
    return true;
}

bool hasScene(const std::string& className) { return registry().count(className) != 0; }

eng::Scene* createScene(const std::string& className) {
    auto it = registry().find(className);
    eng::Scene* s = it != registry().end() ? it->second() : nullptr;
    // Reached for an unknown name and also when a maker returns null, as layerScene does after a
    // failed init.
    if (!s) s = scaffold(className);
    if (s->getClassName().empty()) s->setClassName(className);
    return s;
}

void replaceScene(eng::Scene* scene, float fadeSeconds) {
    if (!scene) return;
    if (fadeSeconds > 0)
        eng::director()->replaceScene(eng::TransitionFade::create(fadeSeconds, scene));
    else
        eng::director()->replaceScene(scene);
}

void replaceScene(const std::string& className, float fadeSeconds) {
    replaceScene(createScene(className), fadeSeconds);
}

std::string openSceneNow(const std::string& className) {
    // Tested first because createScene would hide an unknown name behind a scaffold.
    if (!hasScene(className)) return "no scene class '" + className + "'";
    eng::Scene* s = createScene(className);
    if (eng::director()->inputScene())
        eng::director()->replaceSceneNow(s);
    else
        eng::director()->runWithScene(s);
    return "";
}

}  // namespace game
