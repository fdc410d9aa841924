#pragma once
// The arrow wheel's numbers: the scoring zones on the wheel, their scores under each board picture, and the
// judgement of where an arrow lands.

#include <vector>

#include "engine/Types.hpp"

class ArrowThrowRules {
public:
    static constexpr int Arrows = 10;
    static constexpr int Zones = 48;
    static constexpr eng::Vec2 WheelAt{542, 495};
    static constexpr float WheelRadius = 155;
    static constexpr eng::Vec2 LaunchPoint{542, 180};
    static constexpr float BoardChangeSeconds = 15;
    // Scored when an arrow sticks in the wheel between the zone markers.
    static constexpr int BetweenZones = 5;

    // Zone points in the wheel's own space, zone 0 the centre.
    static const eng::Vec2 ZonePoints[Zones];
    // The slice of a zone: 0 the centre, 1..10 the slices.
    static int sliceOf(int zone);
    // A zone's score under board picture 1 or 2.
    static int zoneScore(int board, int zone);
    // A point on the screen lands on the wheel.
    static bool onWheel(eng::Vec2 point, eng::Vec2 wheelAt = WheelAt);
    // The score of an arrow stuck at the point (wheel space), given the zones' boxes in the same space, tested in
    // order; the first met counts, none gives BetweenZones.
    static int landingScore(eng::Vec2 point, const std::vector<eng::Rect>& zoneBoxes, const std::vector<int>& zoneTags);
    // Resting places of the arrows 2..10 on the panel; arrow 1 starts at the launch point.
    static const eng::Vec2 ArrowRests[Arrows];
};
