#pragma once
// An overlay that draws nothing; creating it switches touches back on for the scene it joins.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

class ViewScale : public eng::Layer {
public:
    static ViewScale* create();
    static eng::Scene* createScene();
    bool init() override;
    void update(float) override {}

    void scaleView(eng::Node* layer) { scaledLayer = layer; }
    void TouchOn();
    void TouchOff();
    void EntrySound() {}

    eng::Node* scaledLayer = nullptr;
    int touchCount = 0;

private:
    float factorX = 1, factorY = 1;
};
