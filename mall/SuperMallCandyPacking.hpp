/*
 * Declares the task's scene, its tuning constants and the state that update, pack and the touch
 * handlers share.
 */
#pragma once
// The candy packing task: a finger held on a dispenser drops candies into the bags passing underneath.

#include <array>

#include "engine/Label.hpp"
#include "mall/MallTaskFrame.hpp"

class SuperMallCandyPacking : public MallTaskFrame {
public:
    static eng::Scene* createScene();
    SuperMallCandyPacking();
    void update(float dt) override;

    void SpawnBags();

    static constexpr int KindCount = 4;
    // Must equal the number of BagSlots entries, because pack uses the bag's child count as the
    // slot index.
    static constexpr int BagHolds = 6;
    static constexpr std::array<eng::Vec2, KindCount + 1> DispenserCentres{
        {{0, 0}, {288, 440}, {464, 442}, {642, 439}, {817, 440}}};
    static constexpr float DispenserRadius = 50;
    static constexpr std::array<eng::Vec2, BagHolds> BagSlots{
        {{120, 36}, {100, 36}, {80, 36}, {60, 36}, {105, 65}, {65, 65}}};

    float candyBagSpeed = 80;
    // Candies still to be caught, by kind; the task is over when entries 1 to KindCount are all
    // zero.
    std::array<int, KindCount + 1> candyNeeds{};
    std::array<eng::Label*, KindCount + 1> needLabels{};
    std::array<eng::Sprite*, KindCount + 1> needTicks{};
    std::array<eng::Sprite*, KindCount + 1> covers{};
    std::array<eng::Sprite*, KindCount + 1> coolDowns{};
    std::array<eng::Sprite*, 2> belts{};
    // Last touched point, or 0,0 when no finger is down; update reads it each frame, so holding
    // still keeps the candies coming.
    eng::Vec2 heldPoint;
    eng::Layer* candyLayer = nullptr;

protected:
    void buildTask() override;
    void startPlay() override;
    void playTouchBegan(eng::Vec2 p) override { heldPoint = p; }
    void playTouchMoved(eng::Vec2 p) override { heldPoint = p; }
    void playTouchEnded(eng::Vec2) override { heldPoint = {0, 0}; }

private:
    // True when this catch met the last wish.
    bool pack(eng::Node* bag, eng::Node* candy);
};
