/*
 * Holds the presets that several drag shops share, and the test for which kinds are carried as a
 * picture. Each "Ways" helper writes a group of fields straight into the profile it is given and
 * leaves the rest alone. Helpers can be stacked, with the later one winning on a shared field, so
 * a shop's own values belong after the calls.
 */
#include "shops/ShopProfile.hpp"

#include <algorithm>

// An empty pattern turns carrying off for every kind, whatever the list says; with a pattern set,
// an empty list means all kinds.
bool CarriedPicture::covers(int kind) const {
    return !pattern.empty() && (kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end());
}

std::vector<SetupStep> ShopProfile::standardSteps() {
    return {SetupStep::RectAds,       SetupStep::KeyListener, SetupStep::Overlay,      SetupStep::ScreenName,
            SetupStep::BannerSqueeze, SetupStep::Tag,         SetupStep::ControlLayer, SetupStep::ClearGates};
}

std::vector<eng::Vec2> ShopProfile::bagSlotPoints() {
    return {{},         {70, 65},   {108, 65}, {148, 65}, {187, 65}, {60, 112}, {118, 124},
            {161, 122}, {208, 123}, {92, 111}, {160, 99}, {58, 114}, {111, 79}};
}

void ShopProfile::slotShopWays(ShopProfile& p) {
    p.steps = {SetupStep::RectAds,       SetupStep::KeyListener, SetupStep::ScreenName,   SetupStep::Overlay,
               SetupStep::BannerSqueeze, SetupStep::Tag,         SetupStep::ControlLayer, SetupStep::ClearGates};
    p.bagPattern = "SpiceView_bag_%d.png";
    p.slotPositions = bagSlotPoints();
    p.arrowFromBag = true;
    p.dragOffset = {0, 70};
    p.jumpHeight = 100;
    p.fadeInBag = true;
    // Bought kinds keep their tags on the shelf.
    p.shelf.keptKindsLoseTags = false;
    p.furniture.balanceUnderHints = true;
    p.furniture.bannerStay = 5;
    p.furniture.vocalDieMax = 3;
    p.furniture.vocalThreshold = 1;
    // Too few coins: no "put", and the unit stays pickable on its way home like every refused unit.
    p.puts.poor = 0;
    p.pickableAtOnceWhenPoor = true;
    p.pickableAtOnceWhenRefused = true;
    p.gates = {GateExit | GateSetting, GateNone, GateNone};
}

// Leaves arrowFromBag to the caller. With it set, as slotShopWays does, the arrow's x of 0 means
// bag 1's own x, 860; without it, 0 is a plain x coordinate.
void ShopProfile::bottomRightBagWays(ShopProfile& p) {
    p.bagPositions[1] = p.bagPositions[2] = {860, 35};
    p.arrowPoint = p.arrowBobPoint = {0, 137};
    p.mouthPoint = {773, 80};
    p.landingPoint = {861, 1};
    p.inBagZ = 10;
    p.furniture.checkoutHome = {405, 32};
    p.furniture.pointerHome = {486, 32};
}

void ShopProfile::doublePutWays(ShopProfile& p) {
    p.puts.purchase = 2;
    // Undoes the true that slotShopWays sets, so the order of the two calls decides when a unit
    // refused for lack of coins can be picked again.
    p.pickableAtOnceWhenPoor = false;
    p.pickableAtOnceWhenRefused = true;
    p.furniture.bannerStay = 5;
    p.furniture.vocalDieMax = 3;
    p.furniture.vocalThreshold = 1;
}

void ShopProfile::halloweenWays(ShopProfile& p) {
    doublePutWays(p);
    p.steps = {SetupStep::RectAds, SetupStep::KeyListener,  SetupStep::ScreenName, SetupStep::BannerSqueeze,
               SetupStep::Tag,     SetupStep::ControlLayer, SetupStep::Particle};
    // With an empty pattern ShopScene::startVocal still rolls its die but plays nothing.
    p.furniture.vocalPattern.clear();
    p.gates = {GateLoading | GateExit | GateSetting, GateExit | GateSetting, GateExit | GateSetting};
    p.handRestartsAfterDrop = true;
}

void ShopProfile::carriedBagWays(ShopProfile& p, const std::string& bagPicture) {
    p.slotPositions = bagSlotPoints();
    p.bagPositions[1] = p.bagPositions[2] = {898, 332};
    p.arrowFromBag = true;
    // Only x is an offset: bag 1 at 898 puts the arrow at x 863, while y is 410 as written.
    p.arrowPoint = p.arrowBobPoint = {-35, 410};
    p.dragOffset = {0, 70};
    p.mouthPoint = {780, 352};
    p.landingPoint = {905, 281};
    p.jumpHeight = 100;
    p.shelf.keptKindsLoseTags = false;
    p.furniture.balanceUnderHints = true;
    p.furniture.bannerStay = 5;
    p.puts.poor = 0;
    p.pickableAtOnceWhenRefused = true;
    p.gates = {GateExit | GateSetting, GateNone, GateNone};
    // The list of kinds is not touched, so by default every kind is carried as this picture.
    p.carried.pattern = bagPicture;
}

void ShopProfile::stallWays(ShopProfile& p, const std::string& bagPicture) {
    // Has to come first, as the lines below build on its settings. It leaves the vocal die at its
    // defaults, 2 in 4, which this helper changes to 1 in 3.
    carriedBagWays(p, bagPicture);
    p.carried.overUnitWhenOffBag = true;
    p.carried.unitTripsHomeWhenPoor = true;
    p.furniture.checkoutHome = {105, 513};
    p.furniture.pointerHome = {186, 515};
    p.furniture.vocalDieMax = 3;
    p.furniture.vocalThreshold = 1;
}
