#pragma once
// The on-screen joystick of the aiming games: four arrow zones steer an aim 2 points a tick (every 0.01 s) within
// the game's bounds, and a centre button fires.

#include <functional>
#include <string>

#include "engine/Node.hpp"
#include "engine/Sprite.hpp"

class ArcadeJoystick {
public:
    // The aim moves left only while x > minX, right while x < maxX, up while y < maxY, down while y > minY.
    struct Bounds {
        float minX, maxX, minY, maxY;
    };
    enum Direction { None = -1, Left = 0, Right, Up, Down };
    static constexpr float Step = 2;
    static constexpr float TickSeconds = 0.01f;
    static constexpr const char* TickKey = "aimTick";

    // Builds the joystick picture, the four invisible zones and the invisible fire button on the layer.
    void build(eng::Node* layer, eng::Node* aim, Bounds bounds);

    // The same on four buttons of the game's own (left, right, up, down): no joystick picture, no fire button.
    void use(eng::Node* layer, eng::Node* aim, Bounds bounds, eng::Sprite* const buttons[4]);

    // Runs at the start of every tick, before the aim moves (a game's own test on the aim's spot).
    std::function<void()> onTick;
    // The tick goes on while no direction is held (for onTick), until the finger is lifted or leaves the zones.
    bool tickWhileIdle = false;

    // The zone under the point (tested left, right, up, down), or None.
    Direction zoneAt(eng::Vec2 p) const;
    // Touch began on a zone: that direction's flag is set; true when it was a zone.
    bool press(eng::Vec2 p);
    bool onFire(eng::Vec2 p) const;
    // Schedules the aim tick; it stops by itself while no direction is held.
    void startTicking();
    // Touch moved: the zone now under the finger replaces the flags; outside every zone the aim stops.
    void slide(eng::Vec2 p);
    // Touch ended: the held direction is let go and the aim stops.
    void release();

    bool held(Direction d) const { return d != None && flags[d]; }
    eng::Sprite* zones[4] = {};
    eng::Sprite* fireButton = nullptr;

private:
    void tick();

    eng::Node* layer_ = nullptr;
    eng::Node* aim_ = nullptr;
    Bounds bounds_{};
    bool flags[4] = {};
};
