/*
 * Runs a mall mini game in which tools ride three conveyor belts and the player taps the kind
 * pictured in the customer's bubble. A repeating timer adds one tool per belt, and update() moves
 * belts and tools by hand each frame and drops tools that have left the screen. A tool's tag
 * carries both its belt and its kind, so movement and tap checks need no separate list of tools. A
 * correct tap wraps the tool, raises the score and asks for another kind, until toolsGoal is
 * reached and both the task and the timer stop.
 */
#include "mall/SuperMallToolsView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(SuperMallToolsView);

namespace {
const MallTaskProfile Profile{
    "SuperMallToolsView", "ToolsView_intro-pop-up.png", "Tap on the tool which customer wants", {380, 130}, {530, 473}};
constexpr float TopY = 524, MiddleY = 349, BottomY = 178;
// Distance between the two pictures of one belt. Wrapping places a picture exactly this far from
// its partner, so the seam stays closed however uneven the frame times are.
constexpr float BeltGap = 1430;
}  // namespace

eng::Scene* SuperMallToolsView::createScene() { return playScene<SuperMallToolsView>(); }

SuperMallToolsView::SuperMallToolsView() : MallTaskFrame(Profile) {}

const MallFaces& SuperMallToolsView::faces() const {
    // Built once and kept for the life of the program, so the returned reference stays valid. The
    // values are positional and must keep the order of MallFaces' members.
    static const MallFaces f{"ToolsView_Char.png",
                             "ToolsView_Char_Happy.png",
                             "ToolsView_Char_Angry.png",
                             {{908, 386}, {813, 300}, {819, 197}, {965, 172}, {1003, 262}, {991, 361}},
                             3,
                             1.5f,
                             {{{824, 306}, -30, {-100, 100}}, {{911, 383}, 0, {0, 100}}, {{997, 309}, 30, {100, 100}}},
                             11,
                             true};
    return f;
}

void SuperMallToolsView::buildTask() {
    createSprite(this, "ToolsView_BG.png", 1, 1, {512, 384});
    createSprite(this, "SuperMallToolsScorePanal.png", 1, 1, {512, 620});
    // The text is a placeholder; update() overwrites it with packed/goal on each frame.
    scoreLabel = createLabelWithDimension(this, "tt0144m_.ttf", 100, "SCORE/SCORE", {200, 50}, 1, 1, {512, 620});
    auto belt = [this](float x, float y, float sy) {
        eng::Sprite* s = createSprite(this, "ToolsView_Belt.png", 1, sy, {x, y});
        s->setLocalZOrder(-1);
        return s;
    };
    topBelt = {belt(512, TopY, 1), belt(1942, TopY, 1)};
    // The second picture starts left of the wrap limit of -715, so the first update() moves it to
    // 512 + 1430 = 1942, ready to follow the first one leftwards.
    middleBelt = {belt(512, MiddleY, 1), belt(-1430, MiddleY, 1)};
    bottomBelt = {belt(512, BottomY, 1.1f), belt(1942, BottomY, 1.1f)};
    addCustomer("ToolsView_Char_Happy.png", {891, 5}, "ToolsView_CH-Eye-Blink.png")->setLocalZOrder(10);
    // Starts at scale zero and first grows in ChangeThinkingPop(). The bottom centre anchor makes
    // it grow upwards out of a fixed point.
    thinkingBubble = createSprite(this, "ToolsView_Thinking-Pop-up.png", 0, 0, {891, 364});
    setNodeAnchorPoint(thinkingBubble, NodeAnchorBottomCenter);
    thinkingBubble->setLocalZOrder(10);
    wantedPicture = createSprite(thinkingBubble, "ToolsView_Tool-4.png", 1, 1, {93, 130});
}

void SuperMallToolsView::startPlay() {
    // A tool appears on each belt every 1.5 seconds after a one second delay. The key is what
    // playTouchBegan() uses to stop the timer at the goal.
    schedule([this](float) { SpawnObjects(); }, 1.5f, eng::REPEAT_FOREVER, 1.0f, "SpawnObjects");
    ChangeThinkingPop();
}

void SuperMallToolsView::ChangeThinkingPop() {
    // The new kind counts for taps at once, while the picture changes half a second later, when
    // the bubble has shrunk to nothing and the swap can't be seen. The same kind may be drawn
    // twice in a row.
    wantedTool = eng::randomInt(1, KindCount);
    const int kind = wantedTool;
    eng::Sprite* picture = wantedPicture;
    thinkingBubble->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.5, 0),
        eng::CallFunc::create([picture, kind] { picture->setTexture(numbered("ToolsView_Tool-", kind)); }),
        eng::EaseBackOut::create(eng::ScaleTo::create(0.5, 1))));
}

void SuperMallToolsView::SpawnObjects() {
    const std::pair<eng::Vec2, int> rows[] = {
        {{-100, BottomY}, BottomBelt}, {{1200, MiddleY}, MiddleBelt}, {{-100, TopY}, TopBelt}};
    for (const auto& [at, belt] : rows) {
        int kind = eng::randomInt(1, KindCount);
        eng::Sprite* tool = createSprite(this, numbered("ToolsView_Tool-", kind), 1, 1, at);
        // Kind 4 on the middle belt gets tag 2004: update() reads the belt from its range and
        // kindOf() gives back 4. Kinds start at 1, so a tool's tag is always above TopBelt.
        tool->setTag(belt + kind);
        tool->setName(std::to_string(kind));
    }
}

void SuperMallToolsView::update(float dt) {
    scoreLabel->setString(std::to_string(toolsPacked) + "/" + std::to_string(toolsGoal));
    const float step = beltSpeed * dt;
    // Middle belt, moving left: when one picture reaches -715 its partner is at 715, so it is put
    // back at 715 + 1430 = 2145. The top and bottom belts below mirror this to the right.
    if (middleBelt[0]->getPositionX() <= -715)
        middleBelt[0]->setPositionX(middleBelt[1]->getPositionX() + BeltGap);
    else if (middleBelt[1]->getPositionX() <= -715)
        middleBelt[1]->setPositionX(middleBelt[0]->getPositionX() + BeltGap);
    for (auto* b : middleBelt) b->setPositionX(b->getPositionX() - step);
    for (auto* pair : {&topBelt, &bottomBelt}) {
        if ((*pair)[0]->getPositionX() >= 1942)
            (*pair)[0]->setPositionX((*pair)[1]->getPositionX() - BeltGap);
        else if ((*pair)[1]->getPositionX() >= 1942)
            (*pair)[1]->setPositionX((*pair)[0]->getPositionX() - BeltGap);
        for (auto* b : *pair) b->setPositionX(b->getPositionX() + step);
    }
    customerIdle(true);
    // Over a copy: tools leaving the screen are removed.
    for (eng::Node* n : getChildren()) {
        int tag = n->getTag();
        // Tool tags start at 1001, so this leaves out children that carry no tool tag.
        if (tag <= TopBelt) continue;
        if (tag < MiddleBelt)
            n->setPositionX(n->getPositionX() + step);
        else if (tag < BottomBelt)
            n->setPositionX(n->getPositionX() - step);
        else
            n->setPositionX(n->getPositionX() + step / 1.5f);
        // Both limits lie outside the spawn points of -100 and 1200, so a new tool is not removed
        // before it has crossed the screen.
        if (n->getPositionX() > 1300 || n->getPositionX() < -300) n->removeFromParent();
    }
}

void SuperMallToolsView::playTouchBegan(eng::Vec2 p) {
    for (eng::Node* n : getChildren()) {
        // Belt travel is done by setting positions, not by actions, so a running action means the
        // tool is being wrapped or is still bouncing from a wrong tap. Skipping those keeps one
        // tool from being counted twice.
        if (n->getTag() <= TopBelt || n->getNumberOfRunningActions() > 0 || !BoBx(n, p)) continue;
        if (isTaskEnded()) return;
        if (kindOf(n->getTag()) == wantedTool) {
            eng::Size s = n->getContentSize();
            // The bag is a child of the tool, so it rides, shrinks and disappears together with
            // it.
            createSprite(n, "ToolsView_Plastic_Bag.png", 1, 1, {s.width / 2, s.height / 2})->setLocalZOrder(1);
            setting_penal::PlaySound("MallItemWrap.mp3");
            praise(true);
            starBurst(n->getPosition());
            ChangeExpression(1);
            n->stopAllActions();
            n->runAction(eng::Sequence::create(eng::DelayTime::create(0.5),
                                               eng::EaseBackIn::create(eng::ScaleTo::create(1, 0)),
                                               eng::RemoveSelf::create()));
            ++toolsPacked;
            // The count rises by one at a time, so the equality can't be stepped over.
            if (toolsPacked == toolsGoal) {
                finishTask();
                unschedule("SpawnObjects");
            } else {
                ChangeThinkingPop();
            }
        } else {
            n->stopAllActions();
            n->runAction(eng::Sequence::create(eng::ScaleTo::create(0.25, 0.9f), eng::ScaleTo::create(0.25, 1)));
            ChangeExpression(2);
        }
    }
}
