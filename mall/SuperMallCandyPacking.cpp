/*
 * Runs a packing task in which the per-frame update drives nearly everything. Touch handlers in
 * the header only record heldPoint; update turns that point into new candies, drops them, slides
 * the bags along and hands each catch to pack. pack moves the candy into the bag and counts down
 * candyNeeds, and the catch that brings the last count to zero makes update stop itself and call
 * finishTask. buildTask must have filled the sprite arrays and candyLayer before update runs,
 * since update uses them without null checks.
 */
#include "mall/SuperMallCandyPacking.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(SuperMallCandyPacking);

namespace {
const MallTaskProfile Profile{"SuperMallCandyPacking",
                              "CandyPacking_Intro-pop-up.png",
                              "Tap On The Machine To Fill Candy In Plastic Bag",
                              {500, 55},
                              {530, 509}};
// Entry 0 is a filler in these tables, so candy kinds 1 to 4 index them directly.
constexpr std::array<eng::Vec2, 5> CoverPoints{{{0, 0}, {287, 395}, {465, 395}, {643, 395}, {819, 395}}};
constexpr std::array<eng::Vec2, 5> PanelPlaces{{{0, 0}, {95, 548}, {95, 509}, {95, 469}, {95, 428}}};
struct Jar {
    float x0, x1, y0, y1;
};
constexpr std::array<Jar, 5> Jars{
    {{0, 0, 0, 0}, {227, 344, 482, 595}, {403, 521, 485, 595}, {577, 695, 482, 596}, {754, 872, 485, 595}}};
}  // namespace

eng::Scene* SuperMallCandyPacking::createScene() { return playScene<SuperMallCandyPacking>(); }

SuperMallCandyPacking::SuperMallCandyPacking() : MallTaskFrame(Profile) {}

void SuperMallCandyPacking::buildTask() {
    createSprite(this, "CandyPacking_Back_Bg.png", 1, 1, {512, 384})->setLocalZOrder(-5);
    createSprite(this, "CandyPacking_Bg.png", 1, 1, {512, 384});
    createSprite(this, "CandyPacking_Glass.png", 1, 1, {549, 539})->setLocalZOrder(5);
    for (int i = 1; i <= KindCount; ++i) {
        covers[i] = createSprite(this, "CandyPacking_Cover.png", 1, 1, CoverPoints[i]);
        covers[i]->setLocalZOrder(5);
        coolDowns[i] = createSprite(this, numbered("CandyPacking_Candy_", i), 1, 1, {0, 0});
    }
    candyLayer = eng::Layer::create();
    addChild(candyLayer, 10);
    belts = {createSprite(this, "CandyPacking_Conveyor_belt.png", 1, 1, {512, 75}),
             createSprite(this, "CandyPacking_Conveyor_belt.png", 1, 1, {1942, 75})};
    for (auto* b : belts) b->setLocalZOrder(5);
    createSprite(this, "CandyPacking_Bg2.png", 1, 1, {512, 384})->setLocalZOrder(5);
    addCustomer("CandyPacking_Ch-Happy.png", {93, 68}, "CandyPacking_eye-Blink.png");
    createSprite(this, "CandyPacking_Panel.png", 1, 1, {85, 485});
    for (int j = 1; j <= KindCount; ++j) {
        // Decoration only: these loose candies sit on the scene itself, not in candyLayer, so
        // update never drops or packs them.
        for (int n = 0; n < 50; ++n) {
            eng::Vec2 at(eng::randomFloat(Jars[j].x0, Jars[j].x1), eng::randomFloat(Jars[j].y0, Jars[j].y1));
            createSprite(this, numbered("CandyPacking_Candy_", j), 1, 1, at)->setName(numbered("Candy_", j, ""));
        }
        // The need stays a single digit, so the "0" put before it in the label gives two digits,
        // such as 07.
        candyNeeds[j] = eng::randomInt(5, 9);
        needLabels[j] = createLabel(this, "tt0142m.ttf", 30, "0" + std::to_string(candyNeeds[j]), PanelPlaces[j]);
        needLabels[j]->setColor(eng::Color3B::BLACK);
        needTicks[j] = createSprite(this, "BakeryView_Correct.png", 0, 0, PanelPlaces[j]);
    }
}

void SuperMallCandyPacking::startPlay() {
    // At 80 units a second, a new pair every 2.5 seconds leaves 200 units between bags.
    schedule([this](float) { SpawnBags(); }, 2.5f, "SpawnBags");
}

void SuperMallCandyPacking::SpawnBags() {
    eng::Sprite* back = createSprite(this, "CandyPacking_Candy_Black_Back.png", 1, 1, {-100, 150});
    // A bag is two sibling sprites that start at the same point and are moved by the same step.
    // Packed candies become children of the back at z order 5, so the front at 8 covers them. Only
    // the name BAG takes candies; BAG2 just travels along.
    back->setName("BAG");
    back->setLocalZOrder(5);
    eng::Sprite* front = createSprite(this, "CandyPacking_Candy_Black_Front.png", 1, 1, {-100, 150});
    front->setName("BAG2");
    front->setLocalZOrder(8);
}

// The slot is the number of candies already in the bag, read before the new one is added; the
// caller has checked that it is below BagHolds, so it stays within BagSlots. A candy whose kind is
// already satisfied still takes up a slot but returns false, which keeps candyNeeds from going
// below zero. With needs of 1, 0, 0 and 0, catching kind 1 returns true.
bool SuperMallCandyPacking::pack(eng::Node* bag, eng::Node* candy) {
    int kind = candy->getTag();
    size_t slot = bag->getChildrenCount();
    candy->removeFromParent();
    createSprite(bag, numbered("CandyPacking_Candy_", kind), 1, 1, BagSlots[slot]);
    if (kind < 1 || kind > KindCount || candyNeeds[kind] <= 0) return false;
    if (--candyNeeds[kind] == 0) {
        needLabels[kind]->setScale(0);
        needTicks[kind]->runAction(eng::ScaleTo::create(0.5, 1));
        selectionSound();
        starBurst(covers[kind]->getPosition());
    }
    for (int j = 1; j <= KindCount; ++j)
        if (candyNeeds[j] > 0) return false;
    return true;
}

void SuperMallCandyPacking::update(float dt) {
    for (int i = 1; i <= KindCount; ++i) {
        // A released finger leaves heldPoint at 0,0, far outside the dispenser circles, so nothing
        // drops. The coolDowns sprite serves as a timer: while its 0.25 second delay runs, this
        // dispenser gives no further candy.
        if (!eng::Rect(heldPoint.x, heldPoint.y, 1, 1).intersectsCircle(DispenserCentres[i], DispenserRadius) ||
            coolDowns[i]->getNumberOfRunningActions() > 0)
            continue;
        setting_penal::PlaySound("MallObjDrops.mp3");
        coolDowns[i]->runAction(eng::DelayTime::create(0.25));
        eng::Sprite* candy =
            createSprite(candyLayer, numbered("CandyPacking_Candy_", i), 1, 1, covers[i]->getPosition());
        candy->setName("Candy");
        candy->setTag(i);
        candy->setLocalZOrder(10);
    }
    // Over copies: candies are removed as they fall off or are packed.
    for (eng::Node* candy : candyLayer->getChildren()) {
        // The fall is a fixed 35 units per frame and does not depend on dt, unlike the bags.
        candy->setPositionY(candy->getPositionY() - 35);
        if (candy->getPositionY() < -500) candy->removeFromParent();
    }
    for (eng::Node* n : getChildren()) {
        bool back = n->getName() == "BAG";
        if (!back && n->getName() != "BAG2") continue;
        n->setPositionX(n->getPositionX() + candyBagSpeed * dt);
        if (back) {
            for (eng::Node* candy : candyLayer->getChildren()) {
                if (n->getChildrenCount() >= static_cast<size_t>(BagHolds)) break;
                // Packed by a bag before this one in this frame.
                if (!candy->getParent()) continue;
                // A candy must be inside the bag's box and above its centre, so one that has
                // already sunk past the middle is not caught.
                if (!BoBx(n, candy->getPosition()) || candy->getPositionY() <= n->getPositionY()) continue;
                if (pack(n, candy)) {
                    // The fourth wish is met: the task ends this frame, once.
                    unscheduleUpdate();
                    finishTask();
                    return;
                }
            }
        }
        if (n->getPositionX() > 1300) n->removeFromParent();
    }
    customerIdle(false);
    for (int i = 0; i < 2; ++i)
        if (belts[i]->getPositionX() >= 1739) belts[i]->setPositionX(belts[1 - i]->getPositionX() - 1430);
    for (auto* b : belts) b->setPositionX(b->getPositionX() + 2);
}
