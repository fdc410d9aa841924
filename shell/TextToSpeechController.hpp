#pragma once
// Has the host activity read a text aloud; also a bare scene layer that nothing shows.

#include <string>

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

class TextToSpeechController : public eng::Layer {
public:
    // Stops any speech in progress, then speaks the text; the language is passed along but not used.
    static void text_To_Speech(const char* text, const std::string& language);
    static void stopSpeech();

    static eng::Scene* createScene();
    bool init() override;
    void update(float dt) override;
    void TouchOn();
    void TouchOff();
    void EntrySound();

private:
    float sx_ = 1, sy_ = 1, mean_ = 1;
    int touchesEnded_ = 0;
};
