// Toolkit behaviours the mall and hidden-objects scenes rely on: a press that starts mid-press, and the
// sprite-table check that skips position 0.

#include "ShellTestScenes.hpp"
#include "engine/Sprite.hpp"
#include "shell/Toolkit.hpp"

using namespace shell_test;

namespace {

class ToolkitPlay : public ShellLayersTest {};

TEST_F(ToolkitPlay, ScaleInOutReturnsToTheScalesItFoundEvenMidPress) {
    auto* layer = eng::Layer::create();
    start(sceneOf(layer, "ToolkitHost"));
    eng::Sprite* button = createSprite(layer, "exit_yes.png", 0.8f, 0.6f, {200, 200});
    ActionScaleInOut(button, 0.9f, 1.0f, 0, 1);
    wait(0.5);
    const float midX = button->getScaleX(), midY = button->getScaleY();
    ASSERT_LT(midX, 0.8f);
    button->stopAllActions();
    ActionScaleInOut(button, 0.5f, 0.25f, 0.5f, 2);
    wait(0.45);
    EXPECT_EQ(button->getScaleX(), midX) << "the delay comes first";
    wait(1.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), midX);
    EXPECT_FLOAT_EQ(button->getScaleY(), midY);
}

TEST_F(ToolkitPlay, SpriteTableCheckExaminesPositionsOneToCount) {
    eng::Sprite* table[4] = {};
    for (int i = 0; i < 4; ++i) {
        table[i] = createSprite(nullptr, "", 1, 1, {0, 0});
        table[i]->setTag(i == 0 ? 1 : 7);
    }
    EXPECT_TRUE(CheckNodeValue(table, 3, TagEqual, 7.9f));  // position 0 is not examined; the value is truncated
    EXPECT_TRUE(CheckNodeValue(table, 0, TagEqual, 99));
    table[3]->setTag(8);
    EXPECT_TRUE(CheckNodeValue(table, 2, TagEqual, 7));
    EXPECT_FALSE(CheckNodeValue(table, 3, TagEqual, 7));
}

}  // namespace
