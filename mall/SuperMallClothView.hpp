#pragma once
// The clothes task: pieces slide past the customer and a tap on the indicator dresses the wanted one.

#include <array>

#include "mall/MallTaskFrame.hpp"

class SuperMallClothView : public MallTaskFrame {
public:
    static eng::Scene* createScene();
    SuperMallClothView();
    void update(float dt) override;

    void GenerateCloth();
    void spawnObjects();
    void RemoveMovingCloths();

    static constexpr int PieceTag = 2000;
    static constexpr int Top = 1, Bottom = 2, Shoes = 3;

    int outfitCount = 0;
    int currentRow = 0;
    int nextClothIndex = 0;
    int wantedTop = 0, wantedBottom = 0, wantedShoes = 0;
    float clothSpeed = 300;
    eng::Sprite* indicator = nullptr;
    // By row 1..3: the default part (the row's target point), the worn part, the bubble picture and tick.
    std::array<eng::Sprite*, 4> defaultParts{}, wornParts{}, bubblePictures{}, bubbleTicks{};
    // By box 1..3.
    std::array<eng::Sprite*, 4> boxLids{}, boxTicks{};

    int wanted(int row) const;

protected:
    void buildTask() override;
    void startPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    const MallFaces& faces() const override;

private:
    void restartSpawning();
    void outfitIntoBox();
};
