/*
 * Forwards text to two static speech methods of the Android host; these calls need no layer
 * instance. The class can also be built as a scene layer, whose setup registers for keys and
 * touches and makes sure event dispatch is on.
 */
#include "shell/SceneKit.hpp"
#include "shell/TextToSpeechController.hpp"

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(TextToSpeechController);

void TextToSpeechController::text_To_Speech(const char* text, const std::string& /*language*/) {
    // Each call is looked up on its own: a host without the stop call still speaks.
    eng::callHost(AndroidJniPackage, "StopTextToSpeech", "()V");
    // A null text is sent as an empty string, since a std::string must not be built from null.
    eng::callHost(AndroidJniPackage, "PlayTextToSpeech", "(Ljava/lang/String;)V", std::string(text ? text : ""));
}

void TextToSpeechController::stopSpeech() { eng::callHost(AndroidJniPackage, "StopTextToSpeech", "()V"); }

eng::Scene* TextToSpeechController::createScene() { return game::layerScene<TextToSpeechController>(); }

bool TextToSpeechController::init() {
    if (!eng::Layer::init()) return false;
    setClassName("TextToSpeechController");
    game::setRectAds(false);
    game::listenKeys(this, nullptr);

    eng::Size win = eng::director()->getWinSize();
    // Factors against a 1024 by 768 layout: a 2048 by 1152 window gives 2 and 1.5, mean 1.75.
    sx_ = win.width / 1024.0f;
    sy_ = win.height / 768.0f;
    mean_ = (sx_ + sy_) / 2;

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) {
        if (!t.empty()) convertToNodeSpace(t[0]->getLocation());
    };
    touches->onTouchesMoved = [this](const eng::Touches& t, eng::Event*) {
        if (!t.empty()) convertToNodeSpace(t[0]->getLocation());
    };
    touches->onTouchesEnded = [this](const eng::Touches& t, eng::Event*) {
        if (!t.empty()) convertToNodeSpace(t[0]->getLocation());
        // Adds one per callback, however many touches it carries.
        ++touchesEnded_;
    };
    addEventListener(touches);

    scheduleUpdate();
    // Undoes an earlier TouchOff, whose effect sits in the director's dispatcher and not in this
    // layer.
    eng::director()->eventDispatcher().setEnabled(true);
    return true;
}

void TextToSpeechController::update(float) {}

void TextToSpeechController::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

// Switches the whole dispatcher, so listeners of other nodes fall silent too until it is enabled
// again.
void TextToSpeechController::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }

void TextToSpeechController::EntrySound() {}
