/*
 * Sends breads and bags past the player and counts the bags scanned with the right bread inside.
 * Two timers started by startPlay() spawn the sprites, and update() moves them, scans bags and
 * removes what has left the screen. Sprites are found among the scene's children by name, while
 * the tag holds the kind; a bag's tag becomes Filled when it takes a bread and Scanned at the
 * scanner, which decides what may still happen to it. Touches drag a copy of a bread, and
 * scanBag() ends the task when bagsDone reaches bagTarget.
 */
#include "mall/SuperMallBakeryView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(SuperMallBakeryView);

namespace {
const MallTaskProfile Profile{"SuperMallBakeryView",
                              "BakeryView_HintPop.png",
                              "Drag And Drop The Bread in The Correct Paperbag for Scanning",
                              {385, 130},
                              {531, 473}};
constexpr float TopY = 500, MiddleY = 305.5f, BottomY = 114;

// Puts a belt sprite that has run off its end beside the other one, so the pair stays seamless.
void wrapLeft(std::array<eng::Sprite*, 2>& pair, float limit, float gap) {
    // With limit -513 and gap 1026, a sprite at -514 next to one at 512 jumps to 1538.
    for (int i = 0; i < 2; ++i)
        if (pair[i]->getPositionX() <= limit) pair[i]->setPositionX(pair[1 - i]->getPositionX() + gap);
}
void wrapRight(std::array<eng::Sprite*, 2>& pair, float limit, float gap) {
    for (int i = 0; i < 2; ++i)
        if (pair[i]->getPositionX() >= limit) pair[i]->setPositionX(pair[1 - i]->getPositionX() - gap);
}
void moveBy(std::array<eng::Sprite*, 2>& pair, float dx) {
    for (auto* s : pair) s->setPositionX(s->getPositionX() + dx);
}
}  // namespace

eng::Scene* SuperMallBakeryView::createScene() { return playScene<SuperMallBakeryView>(); }

SuperMallBakeryView::SuperMallBakeryView() : MallTaskFrame(Profile) {}

void SuperMallBakeryView::buildTask() {
    createSprite(this, "BakeryView_Bg.png", 1, 1, {512, 384});
    auto belt = [this](const char* file, float x, float y, float sy) {
        eng::Sprite* s = createSprite(this, file, 1, sy, {x, y});
        s->setLocalZOrder(-1);
        return s;
    };
    // The second sprite of each pair starts at or past its wrap limit, so the first update() moves
    // it: here from -1026 to 512 + 1026 = 1538.
    topBelt = {belt("Conveyor_belt_1.png", 512, TopY, 1), belt("Conveyor_belt_1.png", -1026, TopY, 1)};
    middleBelt = {belt("Conveyor_belt_1.png", 512, MiddleY, 1), belt("Conveyor_belt_1.png", 1538, MiddleY, 1)};
    bottomBelt = {belt("Conveyor_belt_2.png", 512, BottomY, 1.1f), belt("Conveyor_belt_2.png", 1556, BottomY, 1.1f)};
    scanner = createSprite(this, "BakeryView_Scaner.png", 1, 1, {830, 114});
    createSprite(this, "SuperMallToolsScorePanal.png", 1, 1, {512, 620});
    progressLabel = createLabelWithDimension(this, "tt0144m_.ttf", 100, "SCORE/SCORE", {200, 50}, 1, 1, {512, 620});
}

void SuperMallBakeryView::startPlay() {
    // Spawning waits for the help panel to close. At a belt speed of 125, breads on one belt come
    // 187.5 apart.
    schedule([this](float) { SpawnObjects(); }, 1.5f, "SpawnObjects");
    schedule([this](float) { SpawnBag(); }, 4.0f, "SpawnBag");
}

void SuperMallBakeryView::SpawnObjects() {
    // Both start points lie inside the limits of -300 and 1300 at which update() removes a bread.
    for (eng::Vec2 at : {eng::Vec2(-100, MiddleY), eng::Vec2(1200, TopY)}) {
        int kind = eng::randomInt(1, 6);
        eng::Sprite* bread = createSprite(this, numbered("BakeryView_Bread_", kind), 1, 1, at);
        bread->setName("BREAD");
        bread->setTag(kind);
    }
}

void SuperMallBakeryView::SpawnBag() {
    int kind = eng::randomInt(1, 6);
    eng::Sprite* bag = createSprite(this, numbered("BakeryView_Bag_", kind), 1, 1, {-200, BottomY});
    eng::Size s = bag->getContentSize();
    // The back sits at -5 so that a bread added at -1 lies over it.
    createSprite(bag, "BakeryView_Bag_Back.png", 1, 1, {s.width / 2, s.height / 2})->setLocalZOrder(-5);
    bag->setName("BAG");
    bag->setTag(kind);
}

void SuperMallBakeryView::update(float dt) {
    progressLabel->setString(std::to_string(bagsDone) + "/" + std::to_string(bagTarget));
    wrapLeft(topBelt, -513, 1026);
    moveBy(topBelt, -bakeryBeltSpeed * dt);
    wrapRight(middleBelt, 1538, 1026);
    moveBy(middleBelt, bakeryBeltSpeed * dt);
    wrapRight(bottomBelt, 1556, 1044);
    moveBy(bottomBelt, bakeryBeltSpeed / 1.5f * dt);

    // Over a copy: a scan may end the task and breads and bags may be removed meanwhile.
    for (eng::Node* n : getChildren()) {
        if (n->getName() == "BREAD" || n->getName() == "BAG") {
            // Gone from the screen for good: nothing brings it back.
            eng::Vec2 at = n->getPosition();
            // Waiting for running actions keeps a scanned bag alive: the scanner's callback still
            // uses it 0.75 s into the scan, while the bag's own sequence runs for 1.25 s.
            if ((at.x < -300 || at.x > 1300 || at.y < -100) && n->getNumberOfRunningActions() == 0) {
                n->removeFromParent();
                continue;
            }
        }
        if (n->getName() == "BREAD") {
            float dx = bakeryBeltSpeed * dt;
            // The top belt at y 500 lies above 396 and runs left; the middle one at 305.5 runs
            // right.
            n->setPositionX(n->getPositionX() + (n->getPositionY() > BreadSplitY ? -dx : dx));
        } else if (n->getName() == "BAG" && n->getTag() != Scanned) {
            // Bags keep the bottom belt's speed, 125 / 1.5 or about 83 a second; a scanned bag is
            // moved by its actions alone.
            n->setPositionX(n->getPositionX() + bakeryBeltSpeed / 1.5f * dt);
            if (BoBx(n, scanner->getPosition())) scanBag(static_cast<eng::Sprite*>(n));
        }
    }
}

void SuperMallBakeryView::scanBag(eng::Sprite* bag) {
    // Runs alongside the sequence added below: 0.25 s to the scanner, then the bag rests there
    // until 0.75 s.
    bag->runAction(eng::MoveTo::create(0.25, scanner->getPosition()));
    setting_penal::PlaySound("MallItemScan.mp3");
    // A bag that still has its kind as tag is empty and goes to the reject branch.
    if (bag->getTag() == Filled) {
        bag->setTag(Scanned);
        lastScannedBag = bag;
        eng::Sprite* s = scanner;
        scanner->runAction(eng::Sequence::create(eng::DelayTime::create(0.25), eng::CallFunc::create([s] {
                                                     selectionSound();
                                                     s->setTexture("BakeryView_Select-Scaner.png");
                                                 }),
                                                 eng::DelayTime::create(0.5), eng::CallFunc::create([this, s, bag] {
                                                     starBurst(bag->getPosition(), 0.25f, 20);
                                                     s->setTexture("BakeryView_Scaner.png");
                                                 })));
        // 830 + 500 = 1330, past the 1300 limit in update().
        bag->runAction(eng::Sequence::create(eng::DelayTime::create(0.75), eng::MoveBy::create(0.5, {500, 0})));
        if (bagsDone < bagTarget) ++bagsDone;
        // The loop in update() runs on after this call, so another bag may still arrive here; the
        // cap and isTaskEnded() keep the end from running twice.
        if (bagsDone == bagTarget && !isTaskEnded()) {
            unscheduleUpdate();
            unschedule("SpawnObjects");
            unschedule("SpawnBag");
            particleLayer->showParticle({512, 384}, true, 0);
            finishTask();
        }
    } else {
        bag->setTag(Scanned);
        eng::Sprite* s = scanner;
        scanner->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.25), eng::CallFunc::create([s] {
                setting_penal::PlaySound("Mall_wrong_item1.mp3");
                s->setTexture("BakeryView_Reject-Scanner.png");
            }),
            eng::DelayTime::create(0.5), eng::CallFunc::create([s] { s->setTexture("BakeryView_Scaner.png"); })));
        // 114 - 300 = -186, below the -100 limit in update().
        bag->runAction(eng::Sequence::create(eng::DelayTime::create(0.75), eng::MoveBy::create(0.5, {0, -300})));
    }
}

void SuperMallBakeryView::playTouchBegan(eng::Vec2 p) {
    if (isDragging) return;
    // Overlapping breads: the one drawn on top is picked.
    eng::Node* picked = nullptr;
    for (eng::Node* n : getChildren())
        if (n->getName() == "BREAD" && n->isVisible() && n->getNumberOfRunningActions() == 0 && BoBx(n, p)) picked = n;
    if (!picked) return;
    // The original is only hidden; it keeps its name and rides on until update() removes it past
    // the edge.
    picked->setVisible(false);
    picked->setScale(0);
    setting_penal::PlaySound("MallObjSelect.mp3");
    // The copy isn't named BREAD, so update() doesn't carry it off along a belt.
    draggedBread = createSprite(this, numbered("BakeryView_Bread_", picked->getTag()), 1, 1, picked->getPosition());
    draggedBread->setTag(picked->getTag());
    draggedBread->setLocalZOrder(10);
    isDragging = true;
}

void SuperMallBakeryView::playTouchMoved(eng::Vec2 p) {
    if (!isDragging || !draggedBread) return;
    draggedBread->setPosition(p);
    for (eng::Node* n : getChildren()) {
        // Kinds are 1 to 6, so a Filled (100) or Scanned (999) bag never matches a bread.
        if (n->getName() != "BAG" || n->getTag() != draggedBread->getTag() || !BoBx(n, draggedBread->getPosition()))
            continue;
        // The first bag that takes the bread takes it alone.
        int kind = draggedBread->getTag();
        praise(true);
        draggedBread->removeFromParent();
        // isDragging stays true, so no other bread can be picked until playTouchEnded().
        draggedBread = nullptr;
        starBurst(n->getPosition(), 0.25f, 20);
        setting_penal::PlaySound("MallItemDrio.mp3");
        eng::Size s = n->getContentSize();
        float scale = kind == 1 ? 0.8f : 1.0f;
        createSprite(n, numbered("BakeryView_Bread_", kind), scale, scale, {s.width / 2, s.height - 20})
            ->setLocalZOrder(-1);
        n->setTag(Filled);
        n->runAction(eng::Sequence::create(eng::ScaleTo::create(0.25, 0.98f), eng::ScaleTo::create(0.25, 1)));
        break;
    }
}

void SuperMallBakeryView::playTouchEnded(eng::Vec2) {
    // A bread let go outside a matching bag is lost, since its original stays hidden.
    if (draggedBread) draggedBread->removeFromParent();
    draggedBread = nullptr;
    isDragging = false;
}
