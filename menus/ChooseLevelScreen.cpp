/*
 * Shows the activity menu, a picture strip wider than the screen that is dragged sideways and
 * tapped to open a shop, a mini game or another activity. build() lays the strip out and hands it
 * to a ScrollStrip, which takes the touches and tells a tap from a drag. touchEnded() then matches
 * a tap first against the fixed buttons and then against pictures on the strip. Choices that open
 * an activity go through press(), which plays the feedback and changes scene by class name;
 * leaving for the main screen goes through goHome(). LyrXMLS holds the strip's position outside
 * this object, and build() scrolls to it on opening.
 */
#include "menus/ChooseLevelScreen.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "mall/MallState.hpp"
#include "menus/MenuKit.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

TILLOMAT_REGISTER_SCENE(ChooseLevelScreen);

namespace {
const char* const PlaySign = "ChooseLevelScreen_Play.png";

// Positions on the strip, indexed by the number in the picture's file name; entry 0 is a filler so
// that k needs no shift.
const eng::Vec2 ShoppingAt[11] = {{},         {267, 357}, {124, 517}, {268, 580}, {409, 523}, {81, 350},
                                  {121, 194}, {231, 143}, {374, 207}, {360, 94},  {69, 52}};
const eng::Vec2 MiniGameAt[9] = {{},         {795, 398}, {683, 551}, {637, 272}, {666, 305},
                                 {929, 292}, {804, 246}, {579, 454}, {922, 552}};

// A back-and-forth walk without end: go, turn, come back, turn back.
void walk(eng::Node* node, eng::Action* there, bool flipThere, eng::Action* back, bool flipBack) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(there, eng::FlipX::create(flipThere), back, eng::FlipX::create(flipBack))));
}
}  // namespace

ChooseLevelScreen* ChooseLevelScreen::create() { return eng::createLayer<ChooseLevelScreen>(); }

eng::Scene* ChooseLevelScreen::createScene() { return playScene<ChooseLevelScreen>(); }

SceneSetup ChooseLevelScreen::sceneSetup() const {
    SceneSetup s;
    s.className = "ChooseLevelScreen";
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener,   SetupStep::ScreenName,
               SetupStep::Overlay, SetupStep::BannerSqueeze, SetupStep::Tag};
    s.screenName = "MainLS";
    return s;
}

bool ChooseLevelScreen::build() {
    // Coming here ends any mall level or side game in progress.
    isSettingTrue = isExitShow = isFromMiniGames = isFromVendingView = false;
    isMallView = isCompletePopupShowing = isHiddenObjectView = false;
    MallState::reset();

    strip = eng::Layer::create();
    // The strip lies at order 10 and the two buttons below are added to the screen itself at 20,
    // so they stay in place and on top while it scrolls.
    addChild(strip, 10);
    auto* bg1 = menus::addSprite(strip, "ChooseLevelScreen_Bg.png", {512, 384});
    auto* bg2 = eng::Sprite::create("MainLS_Bg_2.png");
    // Sprites are placed by their centre, so half the width puts the second background's left edge
    // at 1024, where the first screen ends.
    bg2->setPosition(1024 + bg2->getContentSize().width / 2, 384);
    strip->addChild(bg2);
    stripWidth = bg1->getContentSize().width + bg2->getContentSize().width;
    // Starts at the far right end. With two backgrounds 1024 wide the strip is 2048 long and its x
    // runs from -1024 to 0.
    strip->setPosition(-(stripWidth - 1024), 0);
    // A move past either end is dropped whole, so the strip stops short of the end by at most one step.
    scroll = ScrollStrip(strip, -(stripWidth - 1024), ScrollStrip::Reach::EachStep, &LyrXMLS);

    backButton = menus::addSprite(this, "PreBtn_Red.png", {62, 621}, 20);
    moreButton = menus::addSprite(this, "more_Games.png", {960, 621}, 20);
    menus::pulseMoreButton(moreButton);

    buildStrip();

    // The voice begins half a second in, while the strip is still gliding from its right end to
    // the remembered position.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFunc::create([] {
                                        eng::audio().playEffect("select-a-level.mp3", false, 1, 0, 1);
                                    })));
    strip->runAction(eng::MoveTo::create(1.0, {LyrXMLS, 0}));
    return true;
}

void ChooseLevelScreen::buildStrip() {
    using menus::addSprite;
    char name[96];
    for (int k = 1; k <= 10; ++k) {
        std::snprintf(name, sizeof name, "ChooseLevel_Shopping_Obj_%d.png", k);
        // Picture 9 walks about and is drawn above its neighbours, hence 10; 6 and 8 get 2, 10
        // gets 1 and the rest 0.
        int z = (k == 6 || k == 8) ? 2 : k == 9 ? 10 : k == 10 ? 1 : 0;
        shoppingPictures[k] = addSprite(strip, name, ShoppingAt[k], z);
    }
    for (int k = 1; k <= 8; ++k) {
        std::snprintf(name, sizeof name, "ChooseLevel_MiniGames_Obj_%d.png", k);
        miniGamePictures[k] = addSprite(strip, name, MiniGameAt[k]);
    }
    // Kept at zero scale so it doesn't show, while its place in the array stays filled for the
    // loop in touchEnded().
    miniGamePictures[4]->setScale(0);
    // The turning part of picture 8, which itself gets its matching still texture at the end of
    // this method. At 30 degrees a second a full turn takes 12 seconds.
    miniGameWheel = addSprite(strip, "ChooseLevel_MiniGames_Obj_8_2.png", {924, 563});
    miniGameWheel->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 30)));
    addSprite(strip, "ChooseLevel_WoodDevider.png", {787, 127});
    vendingMachine = addSprite(strip, "ChooseLevel_VendingMechine.png", {596, 95});
    vendingBoard = addSprite(strip, "ChooseLevel_VendingMechine_Board.png", {825, 114});
    // A random kid is shown first, then the animation runs through the three pictures.
    kid = addSprite(strip, "ChooseLevel_Kids_" + std::to_string(eng::randomInt(1, 3)) + ".png", {802, 63});
    kid->runAction(rActionAnimate("ChooseLevel_Kids_", 3, 0.5f, -1));

    vendingPlay = addSprite(strip, PlaySign, {715, 155});
    vendingPlay->setScale(0.75f);
    menus::pulseBetween(vendingPlay, 0.65f, 0.75f);
    shoppingPlay = addSprite(strip, PlaySign, {269, 456});
    menus::pulseBetween(shoppingPlay, 0.9f, 1.0f);
    miniGamesPlay = addSprite(strip, PlaySign, {796, 494});
    menus::pulseBetween(miniGamesPlay, 0.9f, 1.0f);

    mallPicture = addSprite(strip, "MS_Super-Mall.png", {1424, 374}, 5);
    mallTitle = addSprite(strip, "MS_Super-Mall-Title.png", {1424, 87}, 5);
    mallPlay = addSprite(strip, PlaySign, {1304, 174}, 5);
    menus::pulseBetween(mallPlay, 0.9f, 1.0f);
    hiddenPicture = addSprite(strip, "MS_Hidden-Object.png", {1952, 378});
    hiddenTitle = addSprite(strip, "MS_Hidden-Object-Title.png", {1902, 80});
    hiddenPlay = addSprite(strip, PlaySign, {1902, 183});
    menus::pulseBetween(hiddenPlay, 0.9f, 1.0f);

    auto* car1 = addSprite(strip, "MS_Car-3.png", {1317, 620});
    car1->setFlippedX(true);
    // Starts part of the way along at 1317, so the first leg is 740 long; after that it runs the
    // full 857 between 1200 and 2057. This car is mirrored when driving right, the scooter below
    // when driving left.
    walk(car1, eng::MoveTo::create(6, {2057, 620}), false, eng::MoveTo::create(6, {1200, 620}), true);
    auto* car2 = addSprite(strip, "MS_Car-4.png", {2057, 595});
    walk(car2, eng::MoveTo::create(6, {1200, 595}), true, eng::MoveTo::create(6, {2057, 595}), false);
    auto* sign = addSprite(strip, "MS_Hidden-Object-abimation--1.png", {1815, 268});
    menus::animateForever(sign, {"MS_Hidden-Object-abimation--1.png", "MS_Hidden-Object-abimation--2.png"}, 1.0f);
    auto* scooter = addSprite(strip, "MS_Scooter.png", {1158, 50}, 6);
    scooter->setScale(0.75f);
    menus::animateForever(scooter, {"MS_Scooter-1.png", "MS_Scooter.png"}, 1.0f);
    // The picture change and the walk run side by side on one sprite, as one touches the texture
    // and the other the position and facing.
    walk(scooter, eng::MoveTo::create(6, {2000, 50}), true, eng::MoveTo::create(6, {1150, 50}), false);

    auto* shop3 = shoppingPictures[3];
    shop3->setTexture("ChooseLevel_Shopping_Obj_3_1.png");
    shop3->runAction(rActionAnimate("ChooseLevel_Shopping_Obj_3_", 7, 0.5f, -1));
    auto* shop9 = shoppingPictures[9];
    shop9->setTexture("ChooseLevel_Shopping_Obj_9_3.png");
    shop9->runAction(rActionAnimate("ChooseLevel_Shopping_Obj_9_", 15, 0.5f, -1));
    // Relative moves of equal length: from x 360 to 60 and back to where it began.
    walk(shop9, eng::MoveBy::create(3, {-300, 0}), true, eng::MoveBy::create(3, {300, 0}), false);
    auto* shop10 = shoppingPictures[10];
    shop10->setTexture("ChooseLevel_Shopping_Obj_10_1.png");
    shop10->runAction(rActionAnimate("ChooseLevel_Shopping_Obj_10_", 4, 0.5f, -1));
    // Replaces the position from ShoppingAt, so changing entry 10 of that table doesn't move this
    // picture. The x must match the walk's return point to avoid a jump.
    shop10->setPosition(169, 296);
    walk(shop10, eng::MoveTo::create(3, {374, 296}), true, eng::MoveTo::create(3, {169, 296}), false);
    for (int k : {3, 6, 7}) {
        auto* game = miniGamePictures[k];
        std::string prefix = "ChooseLevel_MiniGames_Obj_" + std::to_string(k) + "_";
        game->setTexture(prefix + "1.png");
        game->runAction(rActionAnimate(prefix, 2, 0.5f, -1));
    }
    miniGamePictures[8]->setTexture("ChooseLevel_MiniGames_Obj_8_1.png");
}

void ChooseLevelScreen::touchBegan(eng::Vec2 p) { scroll.began(p); }

void ChooseLevelScreen::touchMoved(eng::Vec2 p) { scroll.moved(p); }

void ChooseLevelScreen::touchEnded(eng::Vec2 p) {
    // Done before the tap test, so the position is also kept when the touch was a drag.
    scroll.remember();
    if (!scroll.isTap(p)) return;
    // From here on p is the point on the screen, for the fixed buttons, and q the same point on
    // the strip, for everything that scrolls. Mixing them up would shift the hit areas by the
    // scroll distance.
    eng::Vec2 q = scroll.inStrip(this, p);

    // The buttons lie over the strip, so they are tested first and a tap on them never reaches a
    // picture beneath.
    if (menus::hits(backButton, p)) {
        eng::audio().playEffect("blub.mp3", false, 1, 0, 1);
        menus::pressButton(backButton, 0.2f);
        goHome();
        return;
    }
    if (menus::hits(moreButton, p)) {
        eng::audio().playEffect("blub.mp3", false, 1, 0, 1);
        moreButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.1, 1.0f)));
        GameApplication::ShowMore();
        return;
    }
    if (menus::hits(shoppingPlay, q)) return pressShopping();
    if (menus::hits(miniGamesPlay, q)) return pressMiniGames();
    if (menus::hits(vendingBoard, q) || menus::hits(vendingMachine, q))
        return press(vendingPlay, vendingPlay->getPosition(), "LevelScreenVendingView");
    if (menus::hits(mallPicture, q) || menus::hits(mallTitle, q) || menus::hits(mallPlay, q)) {
        // build() clears this flag whenever the menu opens, so it is set here, before the scene
        // change starts.
        isMallView = true;
        GameApplication::ShowInterstitial();
        return press(mallPicture, mallPicture->getPosition(), "SuperMallShopsView");
    }
    if (menus::hits(hiddenPicture, q) || menus::hits(hiddenTitle, q) || menus::hits(hiddenPlay, q)) {
        GameApplication::ShowInterstitial();
        isHiddenObjectView = true;
        // The sign shows the press, but the burst goes to the middle of the large picture.
        return press(hiddenPlay, hiddenPicture->getPosition(), "TillomatHiddenObjects");
    }
    // A tap on any single shop or game picture counts as a tap on its group's sign. One loop
    // serves both arrays, and k <= 8 keeps the index inside the shorter one.
    for (int k = 1; k <= 10; ++k) {
        if (menus::hits(shoppingPictures[k], q)) return pressShopping();
        if (k <= 8 && menus::hits(miniGamePictures[k], q)) return pressMiniGames();
    }
}

void ChooseLevelScreen::pressShopping() { press(shoppingPlay, shoppingPlay->getPosition(), "LevelScreen"); }

void ChooseLevelScreen::pressMiniGames() {
    // Set before press(), so the flag is already in place when the next scene is created.
    isFromMainScreen = true;
    press(miniGamesPlay, miniGamesPlay->getPosition(), "MiniGamesLevelScreen");
}

// The scene is named by a string, so the compiler won't notice a misspelt name. Callers pass
// literals, which matters because the pointer is kept in the callback given to leave() and must
// still be valid when that runs.
void ChooseLevelScreen::press(eng::Sprite* sign, eng::Vec2 burstAt, const char* sceneClass) {
    eng::audio().playEffect("blub.mp3", false, 1, 0, 1);
    sign->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2, 0.8f)),
                                          eng::ScaleTo::create(0.3, 1.0f)));
    // Added to the strip, so burstAt is a strip position and the effect scrolls along with the
    // pictures.
    menus::burst(strip, "activitySelected.plist", 1.0f, 1.0f, burstAt);
    // The new scene's creation switches touches on again at once, so the fade must not take a second choice.
    leave([this, sceneClass] {
        TouchOff();
        game::replaceScene(sceneClass, 0.5f);
    });
}

void ChooseLevelScreen::backKey() {
    // Cuts off the spoken prompt if it is still playing. Unscheduling comes before goHome(), so it
    // can't cancel anything set up by the change of scene.
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
    goHome();
}

void ChooseLevelScreen::goHome() { leaveTo("MainScreen"); }
