/*
 * Decides by geometry whether a shot, treated as a small circle, touches a target and whether it
 * also touches the bullseye inside it.
 */
#include "minigames/GunShootRules.hpp"

bool GunShootRules::meets(const eng::Rect& target, eng::Vec2 aim) { return target.intersectsCircle(aim, ShotRadius); }

// For a target whose lower left corner is (100, 200), the bullseye starts at (163, 245), or at
// (106, 245) when mirrored.
eng::Rect GunShootRules::bullseye(const eng::Rect& target, bool mirrored) {
    return {target.getMinX() + (mirrored ? 6.0f : 63.0f), target.getMinY() + 45, 40, 40};
}

int GunShootRules::shotValue(const eng::Rect& target, bool mirrored, eng::Vec2 aim) {
    return bullseye(target, mirrored).intersectsCircle(aim, ShotRadius) ? pointsPerHit : -pointsPerMiss;
}
