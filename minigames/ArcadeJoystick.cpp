/*
 * Turns touches on four arrow sprites into steady movement of an aim node. A press or slide
 * records one held direction in flags, and the tick scheduled on the layer reads it and moves the
 * aim. Call build or use before ticking starts, because tick uses aim_ without a null test. press
 * only records the direction, so startTicking is needed as well before the aim moves.
 */
#include "minigames/ArcadeJoystick.hpp"

void ArcadeJoystick::build(eng::Node* layer, eng::Node* aim, Bounds bounds) {
    layer_ = layer;
    aim_ = aim;
    bounds_ = bounds;
    auto* stick = eng::Sprite::create("GunShoot_JoyStick.png");
    stick->setPosition(890, 115);
    stick->setScale(1, 1.15f);
    layer->addChild(stick);

    struct Zone {
        eng::Vec2 at;
        float sx, sy;
    };
    const Zone places[4] = {{{825, 115}, 1, 1.5f}, {{955, 115}, 1, 1.5f}, {{890, 178}, 1.5f, 1}, {{890, 51}, 1.5f, 1}};
    for (int d = 0; d < 4; ++d) {
        zones[d] = eng::Sprite::create("GunShoot_Aim.png");
        zones[d]->setPosition(places[d].at);
        zones[d]->setScale(places[d].sx, places[d].sy);
        zones[d]->setVisible(false);
        layer->addChild(zones[d]);
    }
    fireButton = eng::Sprite::create("GunShoot_Aim.png");
    fireButton->setPosition(890, 115);
    fireButton->setScale(1.2f);
    fireButton->setColor(eng::Color3B::BLACK);
    fireButton->setVisible(false);
    layer->addChild(fireButton);
}

void ArcadeJoystick::use(eng::Node* layer, eng::Node* aim, Bounds bounds, eng::Sprite* const buttons[4]) {
    layer_ = layer;
    aim_ = aim;
    bounds_ = bounds;
    for (int d = 0; d < 4; ++d) zones[d] = buttons[d];
}

// Hidden sprites still count, since only the bounding box is tested; null entries are skipped.
ArcadeJoystick::Direction ArcadeJoystick::zoneAt(eng::Vec2 p) const {
    for (int d = 0; d < 4; ++d)
        if (zones[d] && zones[d]->getBoundingBox().containsPoint(p)) return static_cast<Direction>(d);
    return None;
}

bool ArcadeJoystick::press(eng::Vec2 p) {
    Direction d = zoneAt(p);
    if (d == None) return false;
    // One direction at a time: a second finger on another arrow replaces the first, so no flag outlives its finger.
    for (bool& f : flags) f = false;
    flags[d] = true;
    return true;
}

// Answers false while fireButton is null, as it stays when only use has run.
bool ArcadeJoystick::onFire(eng::Vec2 p) const { return fireButton && fireButton->getBoundingBox().containsPoint(p); }

void ArcadeJoystick::startTicking() {
    if (layer_) layer_->schedule([this](float) { tick(); }, TickSeconds, TickKey);
}

void ArcadeJoystick::slide(eng::Vec2 p) {
    Direction d = zoneAt(p);
    for (bool& f : flags) f = false;
    if (d == None) {
        if (layer_) layer_->unschedule(TickKey);
        return;
    }
    flags[d] = true;
}

void ArcadeJoystick::release() {
    for (bool& f : flags) f = false;
    if (layer_) layer_->unschedule(TickKey);
}

void ArcadeJoystick::tick() {
    if (onTick) onTick();
    // Read after onTick, so a move of the aim made there is kept and not overwritten below.
    eng::Vec2 p = aim_->getPosition();
    if (flags[Left]) {
        // The limit is tested before the step, so the aim can pass it by less than one Step: with
        // minX 342, an aim at 343 moves to 341 and then stops.
        if (p.x > bounds_.minX) p.x -= Step;
    } else if (flags[Right]) {
        if (p.x < bounds_.maxX) p.x += Step;
    } else if (flags[Up]) {
        if (p.y < bounds_.maxY) p.y += Step;
    } else if (flags[Down]) {
        if (p.y > bounds_.minY) p.y -= Step;
    } else {
        if (!tickWhileIdle) layer_->unschedule(TickKey);
        return;
    }
    aim_->setPosition(p);
}
