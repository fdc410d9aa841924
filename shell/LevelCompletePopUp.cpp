/*
 * Shows the end of a round on one of two pages: the result page of a mini-game or the page of a
 * cleaning level. init builds both at scale 0, and CompletePopupFunc grows the one chosen by
 * isCleaninglevel. Taps on a page count only when its scale equals factorMean, so its buttons are
 * dead while it is hidden or growing. The global navigation flags decide where a button leads, and
 * scene changes go through PlayScene::leaveFrom. AdsCount carries over from one popup to the next
 * and brings an interstitial when it is even.
 */
#include "shell/LevelCompletePopUp.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Particle.hpp"
#include "shell/PlayScene.hpp"
#include "shell/SceneKit.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopRoutes.hpp"

namespace {
const eng::Color4B kTextColour(50, 50, 50, 255);
}  // namespace

LevelCompletePopUp* LevelCompletePopUp::create() { return eng::createLayer<LevelCompletePopUp>(); }

eng::Scene* LevelCompletePopUp::createScene() { return game::layerScene<LevelCompletePopUp>(); }

bool LevelCompletePopUp::init() {
    if (!eng::Layer::init()) return false;
    setClassName("LevelCompletePopUp");

    game::setRectAds(false);
    game::listenKeys(this, nullptr);

    eng::Size win = eng::director()->getWinSize();
    factorX = win.width / 1024.0f;
    factorY = win.height / 768.0f;
    // The layout is drawn for 1024 x 768. A window of 2048 x 768 gives factors 2 and 1 and a mean
    // of 1.5, which is used where width and height must scale alike.
    factorMean = (factorX + factorY) / 2;
    // onTouchBegan returns while this flag is set, so one left over from the previous scene would
    // make the buttons dead.
    isExitShow = false;
    isSettingTrue = false;

    popupParticle = Particle::create();
    if (popupParticle) addChild(popupParticle, 100);

    // Scales the picture only; the position is used as passed, so the caller applies the factors
    // to it.
    auto place = [this](eng::Node* page, const char* file, float x, float y) {
        auto* s = eng::Sprite::create(file);
        s->setScale(factorX, factorY);
        s->setPosition(x, y);
        page->addChild(s);
        return s;
    };

    resultPage = eng::Layer::create();
    // Scale 0 hides the page and also keeps it from passing the size test in onTouchBegan.
    resultPage->setScale(0);
    addChild(resultPage);
    resultBackground = place(resultPage, "LevelComplete_Popup_Vending.png", 512 * factorX, 384 * factorY);
    timePanel = place(resultPage, "MiniGame_CompletePop_Time.png", 355, 500);
    coinPanel = place(resultPage, "MiniGame_CompletePop_Coin.png", 700, 415);
    coinsLabel = eng::Label::createWithTTF("", "DK Prince Frog.otf", 35, eng::Size(650, 80),
                                           eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    coinsLabel->setScale(factorMean);
    coinsLabel->setTextColor(kTextColour);
    coinsLabel->setOverflow(eng::Label::Overflow::SHRINK);
    coinsLabel->setPosition(355 * factorX, 275 * factorY + 40);
    resultPage->addChild(coinsLabel);
    playOtherButton = place(resultPage, "LevelComplete_Popup_PlayOtherMiniGame.png", 680 * factorX, 175 * factorY - 10);
    continueShoppingButton =
        place(resultPage, "LevelComplete_Popup_ContinueShopping.png", 340 * factorX, 175 * factorY - 10);
    playAgainButton = place(resultPage, "LevelComplete_Popup_PlayAgain.png", 1024 * factorX / 2, 175 * factorY + 60);

    cleaningPage = eng::Layer::create();
    cleaningPage->setScale(0);
    addChild(cleaningPage);
    cleaningDim = place(cleaningPage, "StartScreen_BG.png", 512 * factorX, 384 * factorY);
    cleaningDim->setColor(eng::Color3B::BLACK);
    cleaningDim->setOpacity(100);
    cleaningPanel = place(cleaningPage, "CleaningPopup.png", 512 * factorX, 0);
    // The bounding box includes the scale set in place, so adding half its height puts the lower
    // edge at 100: a panel 400 high is centred at 300.
    cleaningPanel->setPositionY(100 + cleaningPanel->getBoundingBox().size.height / 2);
    cleaningText = place(cleaningPage, "CleaningPopup_Text.png", 642 * factorX, 427 * factorY);
    cleaningCharacter = place(cleaningPage, "CakeShop_Char_Cleaning.png", 254 * factorX, 348 * factorY);
    cleaningShopButton = place(cleaningPage, "CleaningPopup_Btn_1.png", 642 * factorX, 300 * factorY);
    cleaningMoreButton = place(cleaningPage, "CleaningPopup_Btn_2.png", 642 * factorX, 195 * factorY);

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    // Only the first touch of a group is used, and the group is checked for being empty before it
    // is indexed.
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) {
        if (!t.empty()) onTouchBegan(t[0]->getLocation());
    };
    touches->onTouchesMoved = [](const eng::Touches&, eng::Event*) {};
    touches->onTouchesEnded = [](const eng::Touches&, eng::Event*) {};
    addEventListener(touches);

    scheduleUpdate();
    // Playing again switches the dispatcher off before the scene changes, and that setting
    // outlives the scene.
    eng::director()->eventDispatcher().setEnabled(true);
    return true;
}

void LevelCompletePopUp::update(float) {}

// Set isCleaninglevel, and for a mini-game also GameType and coinpoints, before calling this, as
// they are read here once.
void LevelCompletePopUp::CompletePopupFunc() {
    // A round ends once: a second call would stack a second title and a second advert.
    if (shown) return;
    shown = true;
    // Counted before afterOpened tests it: starting from 0, the first popup makes it 1 and shows
    // no interstitial, the second makes it 2 and does.
    AdsCount += 1;
    GameApplication::sendLevelEvents("ComPopShow");

    eng::Layer* page = resultPage;
    if (isCleaninglevel) {
        page = cleaningPage;
    } else {
        static const char* const titles[] = {"", "GAME OVER!", "TIME'S UP!", "LIVES OVER!", "NO SHOTS REMAINING!"};
        // Types 1 to 4 index the table, so 2 gives "TIME'S UP!"; other values get an empty title
        // rather than a read past the end.
        const char* title = GameType >= 1 && GameType <= 4 ? titles[GameType] : "";
        resultTitle = eng::Label::createWithTTF(title, "DK Prince Frog.otf", 35, eng::Size(360, 60),
                                                eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
        resultTitle->setScale(factorMean);
        resultTitle->setTextColor(kTextColour);
        resultTitle->setOverflow(eng::Label::Overflow::SHRINK);
        resultTitle->setPosition(355 * factorX, 360 * factorY + 30);
        resultPage->addChild(resultTitle);

        // The longest int takes 11 characters, which makes 36 with the fixed words, so 64 is
        // enough.
        char text[64];
        std::snprintf(text, sizeof text, "YOU HAVE COLLECTED %d COINS", coinpoints);
        coinsLabel->setString(text);
        // Runs after the label is filled, so the text shows the coins of the round whatever the
        // payout does to the counter. The guard at the top keeps a round from being paid twice,
        // and cleaning levels skip it.
        CoinLedger::payOut();
    }
    eng::audio().playEffect("pop_up_open.mp3", false, 1.0f, 0.0f, 1.0f);
    // The target must stay exactly factorMean, because onTouchBegan compares the scale with that
    // value to accept taps.
    page->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.5, factorMean), eng::CallFunc::create([this] { afterOpened(); })));
}

void LevelCompletePopUp::afterOpened() {
    if (AdsCount % 2 == 0) eng::callHost(FixedHostClassPath, "showInterstitial", "()V");
}

void LevelCompletePopUp::onTouchBegan(eng::Vec2 world) {
    if (isExitShow) return;
    // Each button leaves the scene once, even while the fade still shows this popup.
    if (PlayScene::isInert(this)) return;
    if (resultPage->getScale() == factorMean) {
        // The buttons are placed in the page's own scaled space, so the world point has to be
        // converted before it is compared with their boxes.
        eng::Vec2 p = resultPage->convertToNodeSpace(world);
        if (playOtherButton->getBoundingBox().containsPoint(p)) {
            PlayScene::leaveFrom(this, [] {
                const char* next = "MiniGamesLevelScreen";
                if (isFromVendingView) {
                    // Cleared once used, so that a later popup leads to the mini-games screen
                    // unless the flag is set again.
                    isFromVendingView = false;
                    next = "LevelScreenVendingView";
                }
                game::replaceScene(next, 0.5f);
            });
        } else if (continueShoppingButton->getBoundingBox().containsPoint(p)) {
            isFromMiniGames = false;
            // The first match wins: the level screen when play began on the main screen, then the
            // mini-game's shop if it has a scene and is at most 17, then shop 18 or 19 by
            // whichLevel. With no match the tap changes no scene.
            if (isFromMainScreen) {
                PlayScene::leaveFrom(this, [] {
                    isFromMainScreen = false;
                    game::replaceScene("LevelScreen", 0.5f);
                });
            } else if (shopSceneName(WhichLevelForMiniGames) && WhichLevelForMiniGames <= 17) {
                PlayScene::leaveFrom(this, [] { openShopScene(WhichLevelForMiniGames, 0.5f); });
            } else if (whichLevel == 18 || whichLevel == 19) {
                PlayScene::leaveFrom(this, [] { openShopScene(whichLevel, 0.5f); });
            }
        } else if (playAgainButton->getBoundingBox().containsPoint(p)) {
            // Makes an even count odd, so the next popup's own increment brings an interstitial: 2
            // becomes 3 here and 4 there. An odd count already leads to that and stays as it is.
            if (AdsCount % 2 == 0) AdsCount += 1;
            const char* gameName = miniGameSceneName(WhichMiniGameSelected);
            // Touches go off only when a new game follows to switch them on again.
            if (!gameName) return;
            PlayScene::leaveFrom(this, [gameName] {
                eng::director()->eventDispatcher().setEnabled(false);
                game::replaceScene(gameName, 0.5f);
            });
        }
    } else if (cleaningPage->getScale() == factorMean) {
        eng::Vec2 p = cleaningPage->convertToNodeSpace(world);
        if (cleaningShopButton->getBoundingBox().containsPoint(p)) {
            // Without a shop scene to go to, the tap ends here and the cleaning is not marked
            // done.
            if (!isCleaninglevel || !shopSceneName(whichLevel)) return;
            PlayScene::leaveFrom(this, [] {
                // Saved while whichLevel still names the cleaned shop; level 3 sets
                // "LevelCleaningDone3". Clearing isCleaninglevel next lets a later popup show the
                // result page again.
                markCleaningDone(whichLevel);
                isCleaninglevel = false;
                openShopScene(whichLevel, 0.5f);
            });
        } else if (cleaningMoreButton->getBoundingBox().containsPoint(p)) {
            // Does not go through leaveFrom, so this tap does not itself leave the popup.
            GameApplication::ShowMore();
        }
    }
}

// Replaces the default cake shop picture. The sprite is made in init, so call this only on a popup
// that has been created.
void LevelCompletePopUp::setCleaningCharacter(const std::string& picture) { cleaningCharacter->setTexture(picture); }

// Asks for the interstitial at once, without the even-count test that afterOpened makes.
void LevelCompletePopUp::showFullAds() { eng::callHost(FixedHostClassPath, "showInterstitial", "()V"); }

void LevelCompletePopUp::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

// Stops events for the whole app, including this popup's own buttons, until TouchOn or another
// caller enables the dispatcher again.
void LevelCompletePopUp::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }
