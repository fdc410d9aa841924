/*
 * Maps the wheel's zones to slices and scores and judges landings, without keeping any state.
 * zoneScore finds the slice through sliceOf and reads the table; the results come back to
 * landingScore as zone tags.
 */
#include "minigames/ArrowThrowRules.hpp"

namespace {
// First zone of each slice 0..10; the last slice runs to zone 47.
constexpr int SliceStart[11] = {0, 1, 6, 11, 17, 21, 26, 30, 35, 39, 44};
// One row per board, one column per slice. From slice 1 on, board 2 gives each slice the value its
// lower neighbour has on board 1.
constexpr int Scores[2][11] = {
    {0, -25, 5, -5, 10, -10, 15, -15, 20, -20, 0},
    {0, 0, -25, 5, -5, 10, -10, 15, -15, 20, -20},
};
}  // namespace

// The order must agree with SliceStart: points 11 to 16 are slice 3.
const eng::Vec2 ArrowThrowRules::ZonePoints[Zones] = {
    {169, 170},                                                             // centre
    {213, 186}, {247, 210}, {280, 235}, {294, 201}, {257, 200},             // 1
    {212, 159}, {256, 155}, {299, 156}, {285, 123}, {253, 149},             // 2
    {199, 138}, {220, 112}, {253, 94},  {270, 76},  {232, 80},  {244, 56},  // 3
    {175, 120}, {184, 79},  {162, 41},  {196, 41},                          // 4
    {147, 128}, {118, 97},  {137, 88},  {120, 48},  {87, 69},               // 5
    {130, 153}, {92, 137},  {45, 138},  {61, 107},                          // 6
    {123, 182}, {73, 182},  {28, 181},  {44, 217},  {83, 197},              // 7
    {139, 204}, {112, 233}, {73, 254},  {101, 280},                         // 8
    {164, 218}, {151, 254}, {169, 270}, {140, 299}, {178, 309},             // 9
    {196, 210}, {218, 246}, {223, 287}, {254, 273},                         // 10
};

const eng::Vec2 ArrowThrowRules::ArrowRests[Arrows] = {
    LaunchPoint, {65, 210}, {41, 210}, {16, 210}, {65, 390}, {41, 390}, {16, 390}, {65, 560}, {41, 560}, {16, 560},
};

// Keeps the last slice whose start is not above the zone: zone 12 passes starts 0, 1, 6 and 11 but
// not 17, giving slice 3.
int ArrowThrowRules::sliceOf(int zone) {
    int slice = 0;
    for (int s = 0; s < 11; ++s)
        if (zone >= SliceStart[s]) slice = s;
    return slice;
}

int ArrowThrowRules::zoneScore(int board, int zone) { return Scores[board == 2 ? 1 : 0][sliceOf(zone)]; }

bool ArrowThrowRules::onWheel(eng::Vec2 point, eng::Vec2 wheelAt) {
    return eng::Rect(point.x, point.y, 1, 1).intersectsCircle(wheelAt, WheelRadius);
}

// Where boxes overlap, the lower index wins.
int ArrowThrowRules::landingScore(eng::Vec2 point, const std::vector<eng::Rect>& zoneBoxes,
                                  const std::vector<int>& zoneTags) {
    const eng::Rect arrow(point.x, point.y, 1, 1);
    for (size_t i = 0; i < zoneBoxes.size() && i < zoneTags.size(); ++i)
        if (zoneBoxes[i].intersectsRect(arrow)) return zoneTags[i];
    return BetweenZones;
}
