/*
 * Shows a grid canvas under fixed handles and tool icons, and turns touches into panning, zooming
 * and tool choice. build() makes the nodes and wires the listeners; onTouchesBegan() notes the
 * point from which onTouchesMoved() measures a one-finger pan. Two fingers scale the canvas by the
 * change in their distance times zoomRate, which update() sets to the frame time. The end of a
 * touch clears pinchActive, and the next update() then zeroes the distances, so a new pinch starts
 * from its own.
 */
#include "shell/ViewInterface.hpp"

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

TILLOMAT_REGISTER_SCENE(ViewInterface);

eng::Scene* ViewInterface::createScene() { return game::layerScene<ViewInterface>(); }

SceneSetup ViewInterface::sceneSetup() const {
    SceneSetup s;
    s.className = "ViewInterface";
    // Two fingers zoom: the canvas takes every touch of an event itself, and its keys are its own.
    s.listenTouches = false;
    return s;
}

bool ViewInterface::build() {
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [](int code, eng::Event*) {
        if (code == eng::KeyCode::BACK || code == eng::KeyCode::KEY_28) eng::director()->end();
    };
    addEventListener(keys);

    canvas = eng::Layer::create();
    addChild(canvas, 0);

    gridNode = eng::DrawNode::create();
    gridNode->setLineWidth(0.5f);
    canvas->addChild(gridNode, -1000);
    gridNode->drawSolidRect({-5000, -5000}, {5000, 5000}, eng::Color4F(eng::Color4B(75, 75, 75, 255)));
    const eng::Color4F white(1, 1, 1, 1);
    for (int i = 0; i < 100; ++i) {
        // Steps of 100 from -5000: i = 50 gives the axes at 0, and i = 99 ends at 4900.
        float at = -5000.0f + 100.0f * static_cast<float>(i);
        gridNode->drawLine({-5000, at}, {5000, at}, white);
        gridNode->drawLine({at, -5000}, {at, 5000}, white);
    }
    // Marks the 1024 by 768 area at the canvas's origin; being part of the grid, it pans and zooms
    // with it.
    gridNode->drawRect({0, 0}, {1024, 768}, eng::Color4F(0, 1, 0, 1));

    panelHandles[1] = createSprite(this, "VI_PanalOpen.png", 1, 1, {27.5f, 384});
    panelHandles[2] = createSprite(this, "VI_PanalOpen.png", 1, 1, {996.5f, 384});
    panelHandles[2]->setFlippedX(true);
    panelHandles[3] = createSprite(this, "VI_PanalOpen.png", 1, 1, {512, 27.5f});
    panelHandles[3]->setRotation(-90);

    static const char* const icons[] = {nullptr,          "VI_Select.png", "VI_Move.png",
                                        "VI_Magnify.png", "VI_Ancher.png", "VI_Rotate.png"};
    for (int i = 1; i <= 5; ++i) {
        toolIcons[i] = createSprite(this, icons[i], 0.5f, 0.5f, {55.0f + 110.0f * static_cast<float>(i - 1), 713});
        eng::Size s = toolIcons[i]->getContentSize();
        // The backing is the icon's child, so it grows and shrinks with the icon in
        // selectedToolChange(); -1 puts it behind.
        auto* backing = eng::Sprite::create("TEST_UI_Blank.png");
        backing->setPosition(s.width / 2, s.height / 2);
        backing->setScale(1.5f);
        backing->setOpacity(155);
        toolIcons[i]->addChild(backing, -1);
    }
    // Has to follow the loop, as it scales all five icons.
    selectedToolChange(selectedTool);

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) { onTouchesBegan(t); };
    touches->onTouchesMoved = [this](const eng::Touches& t, eng::Event*) { onTouchesMoved(t); };
    touches->onTouchesEnded = [this](const eng::Touches&, eng::Event*) { pinchActive = false; };
    addEventListener(touches);
    return true;
}

void ViewInterface::selectedToolChange(int tool) {
    for (int i = 1; i <= 5; ++i) toolIcons[i]->setScale(i == tool ? 0.65f : 0.5f);
}

void ViewInterface::onTouchesBegan(const eng::Touches& touches) {
    if (touches.size() != 1) return;
    lastTouch = convertToNodeSpace(touches[0]->getLocation());
    for (int i = 1; i <= 5; ++i) {
        if (BoBx(toolIcons[i], lastTouch)) {
            selectedTool = i;
            selectedToolChange(i);
        }
    }
}

void ViewInterface::onTouchesMoved(const eng::Touches& touches) {
    if (touches.size() == 2) {
        pinchActive = true;
        float d = touches[0]->getLocation().distance(touches[1]->getLocation());
        // 0 means no distance is known yet: the first move of a pinch only records one.
        if (pinchStartDistance == 0) {
            pinchStartDistance = d;
            return;
        }
        pinchDistance = d;
        float scale = canvas->getScale();
        // A distance going from 200 to 230 at a zoomRate of 0.02 adds 0.6 to the scale.
        if (d > pinchStartDistance) scale += (d - pinchStartDistance) * zoomRate;
        if (d < pinchStartDistance) scale -= (pinchStartDistance - d) * zoomRate;
        // Held at 0, since a negative scale would mirror the canvas.
        canvas->setScale(scale > 0 ? scale : 0);
        pinchStartDistance = d;
    } else if (touches.size() == 1) {
        eng::Vec2 p = convertToNodeSpace(touches[0]->getLocation());
        // Both points are in this scene's space, like the canvas's position, so the zoom does not
        // change the speed of a pan.
        canvas->setPosition(canvas->getPosition() + (p - lastTouch));
        lastTouch = p;
    }
}

void ViewInterface::update(float dt) {
    zoomRate = dt;
    if (!pinchActive) {
        pinchDistance = 0;
        pinchStartDistance = 0;
    }
}

