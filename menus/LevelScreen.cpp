/*
 * Shows a side-scrolling street of shop icons and turns a tap on one into a scene change. build()
 * puts everything that scrolls into one strip layer with its own coordinates, while the home and
 * more buttons stay fixed on the scene. Touch starts and moves feed the scroll helper, and
 * touchEnded() accepts a shop only if the touch was a tap and not a drag. choose() stores the
 * level in whichLevel, and after a delay a redirect method reads it back to find the scene.
 */
#include "menus/LevelScreen.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "menus/MenuKit.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopCatalogue.hpp"
#include "shell/ShopRoutes.hpp"

TILLOMAT_REGISTER_SCENE(LevelScreen);

namespace {
const eng::Vec2 IconAt[LevelScreen::IconCount] = {{484, 413},   {1138, 409}, {1792, 413}, {2446, 409}, {3100, 413},
                                                  {3754, 409},  {4408, 413}, {5062, 409}, {5724, 413}, {6386, 409},
                                                  {7048, 413},  {7710, 409}, {8372, 413}, {9134, 380}, {9896, 413},
                                                  {10658, 380}, {11420, 413}};

// A walk from start to end, then a jump back to a start point, without end.
void walkForever(eng::Node* node, float seconds, eng::Vec2 to, eng::Vec2 back) {
    // MoveTo starts from wherever the node is, so the first lap begins where the caller put it and
    // later laps begin at back. The time per lap is fixed, so the speed follows the distance: the
    // dog covers 10100 units in its first 80 seconds and 10400 in each later lap.
    node->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::MoveTo::create(seconds, to), eng::Place::create(back))));
}

void addWheel(eng::Node* car, const std::string& file, eng::Vec2 at, float degreesPerSecond) {
    // The wheel is a child of the car, so its position is in the car's space and it travels along
    // while it turns.
    auto* wheel = menus::addSprite(car, file, at);
    wheel->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, degreesPerSecond)));
}
}  // namespace

LevelScreen* LevelScreen::create() { return eng::createLayer<LevelScreen>(); }

eng::Scene* LevelScreen::createScene() { return playScene<LevelScreen>(); }

SceneSetup LevelScreen::sceneSetup() const {
    SceneSetup s;
    s.className = "LevelScreen";
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener,   SetupStep::ScreenName,
               SetupStep::Overlay, SetupStep::BannerSqueeze, SetupStep::Tag};
    s.screenName = "LevelScreen";
    s.perFrame = false;
    return s;
}

bool LevelScreen::build() {
    isFromMainScreen = isCleaninglevel = isFromVendingView = isFromMiniGames = isLayerCakePack = false;
    // Coming here closes any unfinished shop visit: its cart is emptied and its coins go back to the wallet.
    CoinLedger::refundVisit(false);

    homeButton = menus::addSprite(this, "PreBtn_Red.png", {62, 621}, 10);
    moreButton = menus::addSprite(this, "more_Games.png", {960, 621}, 10);
    menus::pulseMoreButton(moreButton);

    strip = eng::Layer::create();
    addChild(strip, 0);
    strip->setPosition(StripMinX, 0);
    // The street opens at its far end and slides for 2 seconds to LyrX. The scroll helper gets the
    // address of the same variable, so both work on one position.
    strip->runAction(eng::MoveTo::create(2.0, {LyrX, 0}));
    scroll = ScrollStrip(strip, StripMinX, ScrollStrip::Reach::WholeDrag, &LyrX);
    buildStreet();
    buildWalkers();

    runAction(eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFunc::create([] {
                                        eng::audio().playEffect("select-a-shop.mp3", false, 1, 0, 1);
                                    })));
    return true;
}

void LevelScreen::buildStreet() {
    char name[64];
    for (int i = 0; i < 7; ++i) {
        eng::Sprite* bg;
        // Seven tiles use five pictures in the order 1, 2, 3, 4, 2, 6, 2: the tiles with i = 4 and
        // i = 6 show picture 2 again.
        if (i == 6) {
            bg = eng::Sprite::create();
            bg->setTexture("LevelScreen_Bg_2.png");
        } else {
            std::snprintf(name, sizeof name, "LevelScreen_Bg_%d.png", i + 1);
            bg = eng::Sprite::create(name);
            if (i == 4) bg->setTexture("LevelScreen_Bg_2.png");
        }
        // Tiles are placed by their centres, 2048 apart: i = 2 gives 1024 + 4096 = 5120.
        bg->setPosition(1024 + 2048 * i, 384);
        strip->addChild(bg);
    }

    for (int level = 1; level <= IconCount; ++level) {
        std::snprintf(name, sizeof name, "LS_Level_%d.png", level);
        auto* icon = eng::Sprite::create(name);
        strip->addChild(icon);
        icons[level - 1] = icon;
        // Only shops with a cleaning scene get a button; the others keep a null slot. The button
        // is there even after the cleaning is done. What the stored flag changes is the tag, and
        // with it where a tap on the icon leads.
        if (!ShopCatalogue::row(level)->cleaningScene.empty()) {
            if (!eng::store().getBoolForKey(cleaningDoneKey(level), false)) icon->setTag(DirtyTag);
            auto* button = eng::Sprite::create("Btn_Cleaning.png");
            button->setAnchorPoint({0.5f, 0});
            strip->addChild(button);
            cleaningButtons[level - 1] = button;
        }
    }
    for (int i = 0; i < IconCount; ++i) icons[i]->setPosition(IconAt[i]);
    for (int i = 0; i < IconCount; ++i) {
        eng::Sprite* button = cleaningButtons[i];
        if (!button) continue;
        eng::Size size = icons[i]->getContentSize();
        // The anchor is the button's bottom centre, so it stands on the icon's lower edge, 90 to
        // the right of the left edge. For an icon 400 wide at x 484 that is 484 - 200 + 90 = 374.
        button->setPosition(IconAt[i].x - size.width / 2 + 90, IconAt[i].y - size.height / 2);
        // The turns add up to zero, 5 - 10 + 5, so the button swings without slowly tilting over.
        button->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::RotateBy::create(1.0, 5), eng::RotateBy::create(2.0, -10), eng::RotateBy::create(1.0, 5))));
    }
}

void LevelScreen::buildWalkers() {
    // The walkers and cars are children of the strip, so their coordinates are street positions
    // and they scroll with the shops.
    auto* dog = menus::addSprite(strip, "Ls_Dog_Anim_1.png", {-100, 158});
    menus::animateForever(dog, menus::framesOf("Ls_Dog_Anim_%d.png", 1, 17), 0.1f);
    walkForever(dog, 80, {10000, 158}, {-400, 158});

    auto* man = menus::addSprite(strip, "Ls_Man_Anim_1.png", {-800, 277});
    man->setScale(0.8f);
    // Picture 2 comes twice so that the walk swings back from 3 to 1 without a jump.
    menus::animateForever(man, {"Ls_Man_Anim_1.png", "Ls_Man_Anim_2.png", "Ls_Man_Anim_3.png", "Ls_Man_Anim_2.png"},
                          0.5f);
    walkForever(man, 120, {10000, 277}, {-400, 277});

    auto* girl = menus::addSprite(strip, "Ls_Girl_Anim_1.png", {12000, 200});
    girl->setScale(0.7f);
    menus::animateForever(girl, menus::framesOf("Ls_Girl_Anim_%d.png", 1, 14), 0.2f);
    walkForever(girl, 90, {-500, 200}, {11000, 200});

    auto* carA = menus::addSprite(strip, "TM_Car_2.png", {-1000, 100});
    carA->setFlippedX(true);
    // The sign of the turn follows the direction of travel: positive, clockwise, for this car
    // driving right, and negative for carB driving left.
    addWheel(carA, "TM_Car_Tire_2.png", {135, 62}, 250);
    addWheel(carA, "TM_Car_Tire_2.png", {457, 62}, 250);
    walkForever(carA, 50, {12000, 100}, {-1000, 100});

    auto* carB = menus::addSprite(strip, "TM_Car_1.png", {12000, 52});
    addWheel(carB, "TM_Car_Tire_1.png", {156, 59}, -250);
    addWheel(carB, "TM_Car_Tire_1.png", {532, 59}, -250);
    walkForever(carB, 50, {-1000, 52}, {12000, 52});
}

void LevelScreen::touchBegan(eng::Vec2 p) { scroll.began(p); }

void LevelScreen::touchMoved(eng::Vec2 p) { scroll.moved(p); }

void LevelScreen::touchEnded(eng::Vec2 p) {
    if (menus::pressStripButton(homeButton, p)) {
        leave([this] { redirectToHome(); }, 0.5f);
        return;
    }
    if (menus::pressStripButton(moreButton, p)) {
        // The more button does not use up the way out of this screen, so it is scheduled on its
        // own and not passed to leave().
        scheduleOnce([this](float) { moreapp(); }, 0.5f, "moreapp");
        return;
    }
    scroll.remember();
    if (!scroll.isTap(p)) return;
    // The icons are placed in strip coordinates, so the touch has to be converted. With the strip
    // at -5000, a touch at x 62 falls on 5062, the eighth icon.
    eng::Vec2 q = scroll.inStrip(this, p);
    for (int level = 1; level <= IconCount; ++level) {
        // The cleaning button stands on its icon's lower edge, where the two can overlap, so it is
        // tested first. It leads to the cleaning level in either state, the icon only while it
        // carries DirtyTag.
        if (menus::hits(cleaningButtons[level - 1], q)) return choose(level, true, p);
        if (menus::hits(icons[level - 1], q)) return choose(level, icons[level - 1]->getTag() == DirtyTag, p);
    }
}

void LevelScreen::choose(int level, bool cleaning, eng::Vec2 p) {
    // A choice is the way out: a second tap within the delay is not a second choice, nor a second advert.
    if (!leave([this, cleaning] { cleaning ? redirectToCleaningLevels() : redirectToLevels(); }, 0.6f)) return;
    menus::stripInterstitialGate();
    menus::burst(this, "fireworksParticles.plist", 0.5f, 0.5f, p);
    menus::jumpInPlace(icons[level - 1]);
    // This is set before the 0.6 seconds are over, so the redirect method finds the new level when
    // it runs.
    whichLevel = level;
}

void LevelScreen::redirectToLevels() {
    if (!shopSceneName(whichLevel)) return;
    TouchOff();
    char vocal[40];
    std::snprintf(vocal, sizeof vocal, "Shop_Vocal_%d.mp3", whichLevel);
    // The sound is played from a callback that runs after this method has returned, so it needs
    // its own string and not the local buffer.
    std::string file = vocal;
    runAction(eng::Sequence::create(eng::DelayTime::create(0),
                                    eng::CallFunc::create([file] { eng::audio().playEffect(file, false, 1, 0, 1); })));
    openShopScene(whichLevel, 0.5f);
}

void LevelScreen::redirectToCleaningLevels() {
    const ShopRow* row = ShopCatalogue::row(whichLevel);
    if (!row || row->cleaningScene.empty()) return;
    TouchOff();
    isCleaninglevel = true;
    game::replaceScene(row->cleaningScene, 0.5f);
}

void LevelScreen::redirectToHome() { game::replaceScene("ChooseLevelScreen", 0.5f); }

void LevelScreen::moreapp() { GameApplication::ShowMore(); }

void LevelScreen::backKey() {
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    // This also cancels a moreapp call still waiting out its half second.
    unscheduleAllCallbacks();
    leave([this] { redirectToHome(); });
}
