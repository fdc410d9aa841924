/*
 * Runs a dressing task of three outfits, each made of a top, a bottom and shoes. GenerateCloth
 * draws the wanted pieces and starts the spawning, spawnObjects sends numbered pieces in from the
 * left, and update moves them. A tap on the indicator compares the piece over the current row's
 * target with the wanted number and, after a pause, goes on to the next row or repeats the same
 * one. After the shoes, outfitIntoBox packs the outfit and calls GenerateCloth again, which ends
 * the task on its fourth call. Timers carry the flow between these steps, and the key spawnObjects
 * is what lets a tap stop the spawning.
 */
#include "mall/SuperMallClothView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(SuperMallClothView);

namespace {
const MallTaskProfile Profile{"SuperMallClothView",
                              "ClothChange_intro-Pop-up.png",
                              "Tap on cloth Which is showing in thinking popup",
                              {500, 90},
                              {516, 509}};
const char* const PartNames[4] = {"", "Top", "Bottom", "Shoes"};
constexpr std::array<eng::Vec2, 4> PartPoints{{{0, 0}, {794, 350}, {796, 250}, {796, 174}}};
constexpr std::array<eng::Vec2, 4> BubblePoints{{{0, 0}, {372, 621}, {493, 621}, {618, 651}}};
constexpr std::array<eng::Vec2, 4> BubbleTickPoints{{{0, 0}, {372, 636}, {493, 636}, {618, 636}}};
constexpr std::array<eng::Vec2, 4> BoxPoints{{{0, 0}, {178, 80}, {386, 80}, {598, 80}}};

// For row 1, kind Use and number 3 this gives ClothChange_Top_Use_3.png.
std::string partPicture(int row, const char* kind, int n) {
    return std::string("ClothChange_") + PartNames[row] + "_" + kind + "_" + std::to_string(n) + ".png";
}
}  // namespace

eng::Scene* SuperMallClothView::createScene() { return playScene<SuperMallClothView>(); }

SuperMallClothView::SuperMallClothView() : MallTaskFrame(Profile) {}

const MallFaces& SuperMallClothView::faces() const {
    // Static, so the reference handed back stays valid after the call.
    static const MallFaces f{"ClothChange_Char.png",
                             "ClothChange_Char_Happy.png",
                             "ClothChange_Char_Angry.png",
                             {{690, 540}, {675, 454}, {785, 400}, {905, 434}, {914, 526}, {810, 629}},
                             5,
                             2.5f,
                             {{{721, 531}, -30, {-100, 100}}, {{794, 604}, 0, {0, 100}}, {{863, 548}, 30, {100, 100}}},
                             11,
                             true};
    return f;
}

// Gives 0 for a row outside 1 to 3, which no piece can match because piece numbers start at 1.
int SuperMallClothView::wanted(int row) const {
    return row == Top ? wantedTop : row == Bottom ? wantedBottom : row == Shoes ? wantedShoes : 0;
}

void SuperMallClothView::buildTask() {
    createSprite(this, "ClothChange_Bg.png", 1, 1, {512, 384});
    createSprite(this, "ClothChange_Top-Bg.png", 1, 1, {512, 384});
    addCustomer("ClothChange_Char.png", {798, 148}, "ClothChange_CharEye-Blink.png");
    createSprite(this, "ClothChange_Thinking-Pop-up.png", 1, 1, {494, 632});
    createSprite(this, "ClothChange_Thinking-Pop-up-Dot.png", 1, 1, {711, 642});
    createSprite(this, "ClothChange_Thinking-Pop-up-Dot-Small.png", 1, 1, {743, 628});
    // Shoes come first and the top last, so that where the parts overlap the later one lies over
    // the earlier.
    for (int row : {Shoes, Bottom, Top})
        defaultParts[row] =
            createSprite(this, std::string("ClothChange_") + PartNames[row] + "_Default.png", 1, 1, PartPoints[row]);
    indicator = createSprite(this, "ClothChange_indicate.png", 1, 1, {798, 262});
    indicator->setLocalZOrder(10);
    createSprite(this, "ClothChange_Table.png", 1, 1, {369, 57});
    for (int b = 1; b <= 3; ++b) {
        createSprite(this, numbered("ClothChange_Box-", b, "-Back.png"), 1, 1, BoxPoints[b]);
        boxLids[b] = createSprite(this, numbered("ClothChange_Box-", b, "-Top.png"), 1, 1, BoxPoints[b]);
    }
    for (int b = 1; b <= 3; ++b) boxTicks[b] = createSprite(this, "CycleShop_Choose-copy-3.png", 0, 0, BoxPoints[b]);
    for (int row = Top; row <= Shoes; ++row)
        bubblePictures[row] =
            createSprite(this, std::string("ClothChange_") + PartNames[row] + "_Default.png", 0, 0, BubblePoints[row]);
    for (int row = Top; row <= Shoes; ++row)
        bubbleTicks[row] = createSprite(this, "CycleShop_Choose-copy-3.png", 0, 0, BubbleTickPoints[row]);
}

void SuperMallClothView::startPlay() { GenerateCloth(); }

// Called once at the start and once after each boxed outfit, so outfitCount runs 1, 2, 3 and is
// also the number of the box to fill. The fourth call finishes the task without drawing new
// wishes; later calls do nothing.
void SuperMallClothView::GenerateCloth() {
    nextClothIndex = 1;
    ++outfitCount;
    currentRow = Top;
    if (outfitCount == 4) {
        finishTask();
        return;
    }
    if (outfitCount > 4) return;
    // Each outfit gets a new set of worn sprites, because outfitIntoBox has moved the previous set
    // to its box and shrunk it to zero. They get their picture when the right piece is tapped.
    for (int row : {Shoes, Bottom, Top}) wornParts[row] = createSprite(this, "", 1, 1, PartPoints[row]);
    for (int row = Top; row <= Shoes; ++row) bubblePictures[row]->setScale(0);
    wantedTop = eng::randomInt(1, 5);
    wantedBottom = eng::randomInt(1, 5);
    wantedShoes = eng::randomInt(1, 5);
    for (int row = Top; row <= Shoes; ++row) bubbleTicks[row]->setScale(0);
    for (int row = Top; row <= Shoes; ++row) {
        bubblePictures[row]->setTexture(partPicture(row, "Use", wanted(row)));
        // Measured after the texture change, since the scale that fits the bubble depends on the
        // new picture's size.
        float fit = getScaleFacter({90, 90}, bubblePictures[row]->getContentSize());
        bubblePictures[row]->runAction(eng::ScaleTo::create(0.5, fit));
    }
    restartSpawning();
}

void SuperMallClothView::restartSpawning() {
    schedule([this](float) { spawnObjects(); }, 1, "spawnObjects");
}

void SuperMallClothView::spawnObjects() {
    if (currentRow < Top || currentRow > Shoes) return;
    eng::Sprite* piece =
        createSprite(this, partPicture(currentRow, "Move", nextClothIndex), 1, 1, {-200, PartPoints[currentRow].y});
    piece->setName("CLOTH");
    piece->setLocalZOrder(10);
    // The tag carries the piece number: 2003 is piece 3. playTouchBegan subtracts PieceTag to get
    // it back, and the other loops take a tag above PieceTag as the mark of a moving piece.
    piece->setTag(PieceTag + nextClothIndex);
    // Cycles 1 to 5: after 5, 5 % 5 + 1 gives 1 again. Each wanted number therefore comes round
    // every five pieces.
    nextClothIndex = nextClothIndex % 5 + 1;
}

void SuperMallClothView::RemoveMovingCloths() {
    for (eng::Node* n : getChildren())
        if (n->getTag() > PieceTag && n->getName() == "CLOTH") n->removeFromParent();
}

void SuperMallClothView::update(float dt) {
    customerIdle(false);
    for (eng::Node* n : getChildren()) {
        if (n->getTag() <= PieceTag) continue;
        // At 300 units a second and one piece a second, pieces ride about 300 units apart.
        if (n->getName() == "CLOTH") n->setPositionX(n->getPositionX() + clothSpeed * dt);
        if (n->getPositionX() > 1300) n->removeFromParent();
    }
}

void SuperMallClothView::playTouchBegan(eng::Vec2 p) {
    if (!BoBx(indicator, p) || currentRow < Top || currentRow > Shoes) return;
    // The hidden or visible default part marks the spot a piece must cover; its position does not
    // change during play.
    eng::Vec2 target = defaultParts[currentRow]->getPosition();
    eng::Node* covering = nullptr;
    for (eng::Node* n : getChildren())
        if (n->getTag() > PieceTag && n->getName() == "CLOTH" && BoBx(n, target)) covering = n;
    // A tap with no piece over the target costs nothing. This also covers the pauses after an
    // answer: the pieces are gone and spawning has stopped, so a second tap finds nothing to
    // judge.
    if (!covering) return;
    int n = covering->getTag() - PieceTag;
    int row = currentRow;
    if (n == wanted(row)) {
        defaultParts[row]->setVisible(false);
        wornParts[row]->setTexture(partPicture(row, "Use", n));
        RemoveMovingCloths();
        ChangeExpression(1);
        bubbleTicks[row]->runAction(eng::ScaleTo::create(0.5, 1));
        unschedule("spawnObjects");
        if (row != Shoes) {
            // currentRow changes only when the pause ends. The row is captured by value, so the
            // callback moves on from the row that was answered.
            scheduleOnce(
                [this, row](float) {
                    ChangeExpression(0);
                    currentRow = row + 1;
                    restartSpawning();
                },
                2, "nextRow");
        } else {
            scheduleOnce([this](float) { outfitIntoBox(); }, 1, "outfitIntoBox");
        }
    } else {
        RemoveMovingCloths();
        ChangeExpression(2);
        unschedule("spawnObjects");
        // After a wrong piece the row and its wish stay as they are, and nextClothIndex carries on
        // from where it was.
        scheduleOnce(
            [this](float) {
                ChangeExpression(0);
                restartSpawning();
            },
            2, "afterWrong");
    }
}

void SuperMallClothView::outfitIntoBox() {
    int b = outfitCount;
    if (b < 1 || b > 3) return;
    setting_penal::appreciationSound();
    for (int row = Top; row <= Shoes; ++row) {
        // The parts leave one after another, at 0.5, 1 and 1.5 seconds, and the default part
        // reappears as its worn part sets off. Each needs 0.5 seconds to move and 0.5 to shrink,
        // so the shoes are in at 2.5 seconds.
        float delay = 0.5f * row;
        defaultParts[row]->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create()));
        eng::Vec2 lid = boxLids[b]->getPosition();
        wornParts[row]->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveTo::create(0.5, lid),
                                                        eng::ScaleTo::create(0.5, 0)));
    }
    // The lid is up from 0.5 to 2.5 seconds and back in place at 3, which is when the tick starts
    // to grow and the next outfit is drawn. Changing one of these times means changing the others.
    boxLids[b]->runAction(eng::Sequence::create(eng::MoveBy::create(0.5, {0, 100}), eng::DelayTime::create(2),
                                                eng::MoveBy::create(0.5, {0, -100})));
    boxTicks[b]->runAction(eng::Sequence::create(eng::DelayTime::create(3), eng::ScaleTo::create(0.5, 1)));
    scheduleOnce(
        [this, b](float) {
            selectionSound();
            starBurst(boxTicks[b]->getPosition());
            ChangeExpression(0);
            currentRow = Top;
            GenerateCloth();
        },
        3, "nextOutfit");
}
