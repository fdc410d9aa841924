#pragma once
// The receipt: lists the current shop's cart with prices, deletes rows with a refund, and hands the total to the till.

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class CashierView : public PlayScene {
public:
    static eng::Scene* createScene();
    SceneSetup sceneSetup() const override;
    bool build() override;
    void touchBegan(eng::Vec2 point) override;
    void backKey() override;

    void CreateObjects();
    void ObjectName();
    void ObjectPositions();
    // The raw size ratio of the picture-scale rule.
    float ScaleCalculate(eng::Sprite* picture) const;
    // The factor an item picture is drawn at, from its content size.
    static float pictureScale(eng::Size size);
    static float rawScale(eng::Size size);

    static constexpr int RowSlots = 12;

    std::string shopTitles[20];
    std::string itemNames[41];
    std::vector<int> listedKinds;
    int rowCount = 0;
    int grandTotal = 0;
    eng::Vec2 rowPositions[RowSlots];
    eng::Vec2 checkoutPoint;
    eng::Vec2 checkoutPointerPoint;

    eng::Sprite* background = nullptr;
    eng::Sprite* receiptPanel = nullptr;
    eng::Sprite* titlePicture = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Label* grandTotalLabel = nullptr;
    eng::Sprite* addButton = nullptr;
    eng::Sprite* checkoutButton = nullptr;
    eng::Sprite* checkoutPointer = nullptr;
    std::vector<eng::Sprite*> rowPanels;
    std::vector<eng::Sprite*> deleteIcons;

private:
    void press(eng::Node* button, float down, std::function<void()> then);
};
