/*
 * Runs a timed catching game in which coins fall down fixed columns and a bag follows the finger.
 * build() creates the field and a popup and lets the popup grow. Its start button shrinks it and
 * then calls startTimer(), which sets the coins and the countdown going. From there update() tests
 * the coins against the catch zone each frame, and a round ends in either catchCoin() or Timer().
 * Both set gameState before they call showPopup(), because that method picks its page from the
 * state and stops the schedules. A coin is known by one index, shared by Homes and coins.
 */
#include "menus/CoinsCollect.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "menus/MenuKit.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(CoinsCollect);

namespace {
// x is the column a coin falls down. y is not a place on the screen: 1000 is added to it to get
// the height a coin returns to, so 440 means 1440. A fall takes 6 seconds however high it starts,
// so a larger y also makes a faster coin: from 1440 down to -100 is about 257 units a second, from
// 1170 about 212.
struct CoinHome {
    float x, y, firstWait;
};
// Slot 0 is a filler, so the index is the coin's number, 1 to CoinCount, as in coins. A row left
// out would still compile and turn into zeros at the end: a coin in column 0 with no wait.
const CoinHome Homes[CoinsCollect::CoinCount + 1] = {
    {0, 0, 0},       {83, 440, 2},    {115, 559, 2.5}, {199, 437, 4}, {287, 501, 4.5}, {390, 432, 3},
    {497, 459, 3.5}, {598, 461, 5.5}, {712, 409, 5},   {791, 501, 6}, {889, 491, 7},   {949, 430, 6.5},
    {113, 332, 7},   {257, 324, 2},   {449, 335, 2.5}, {551, 353, 4}, {645, 346, 4.5}, {786, 352, 3},
    {883, 349, 3.5}, {175, 271, 5.5}, {671, 285, 5},   {764, 299, 6}, {843, 301, 7},   {925, 249, 6.5},
    {847, 170, 7},   {208, 195, 2},   {112, 205, 2.5}, {425, 482, 4}, {571, 489, 4.5}};

// Pile rows in the bag's own space, from the bottom up: first and last point of each row and its size.
struct PileRow {
    int count;
    eng::Vec2 first, last;
};
// The counts must add up to PileCount: 9 + 8 + 7 + 8 + 8 = 40. buildField() fills one pile slot
// per coin, so a larger total would run past the array and a smaller one would leave null slots
// for catchCoin() to trip over.
const PileRow PileRows[] = {{9, {95, 49}, {232, 70}},
                            {8, {81, 80}, {232, 96}},
                            {7, {72, 100}, {232, 112}},
                            {8, {61, 118}, {232, 130}},
                            {8, {70, 132}, {232, 140}}};

const eng::Color3B TimerColour(216, 37, 24);
const eng::Color3B MessageColour(122, 50, 37);

std::string clockText(int minutes, int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void play(const char* file) { eng::audio().playEffect(file, false, 1, 0, 1); }

// A star turned at random that blinks once after its own wait, without end.
void twinkle(eng::Node* parent, eng::Vec2 at) {
    auto* star = menus::addSprite(parent, "CC_CoinPopup_Star.png", at, 1);
    star->setRotation(static_cast<float>(eng::randomInt(1, 360)));
    // The wait is drawn once, when the action is built, so a star that gets 2 blinks every 3
    // seconds from then on: 2 of waiting and 1 of blinking.
    int wait = eng::randomInt(1, 3);
    star->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(wait), eng::Blink::create(1.0, 1))));
}
}  // namespace

CoinsCollect* CoinsCollect::create() { return eng::createLayer<CoinsCollect>(); }

eng::Scene* CoinsCollect::createScene() { return playScene<CoinsCollect>(); }

SceneSetup CoinsCollect::sceneSetup() const {
    SceneSetup s;
    s.className = "CoinsCollect";
    // The control layer handles the back key here.
    s.steps = {SetupStep::RectAds,      SetupStep::KeyListener,   SetupStep::ScreenName,
               SetupStep::ControlLayer, SetupStep::BannerSqueeze, SetupStep::Tag};
    s.screenName = "CoinCollect";
    s.bannerInterval = 0.5f;
    s.gates = {GateExit, GateExit, GateNone};
    return s;
}

void CoinsCollect::prepare() {
    coinCount = CoinCount;
    // While this is true, the play button of MainScreen leads here and not to ChooseLevelScreen;
    // payOut() sets it back to false.
    isCoinScreen = true;
    gameState = Playing;
    isFromMiniGames = false;
    isFromMainScreen = true;
    isFromVendingView = false;
}

bool CoinsCollect::build() {
    buildField();
    buildPopup();

    // These three must agree: showTime() prints minutes and seconds, and Timer() later derives
    // both from secondsLeft. 100 is 1 * 60 + 40.
    secondsLeft = 100;
    minutes = 1;
    seconds = 40;
    showTime();
    popup->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.0), eng::EaseBackOut::create(eng::ScaleTo::create(0.3, 1.0f))));
    return true;
}

void CoinsCollect::buildField() {
    using menus::addSprite;
    addSprite(this, "CoinsCollect_Bg.png", {512, 384}, 0);

    auto* timePanel = addSprite(this, "CC_Time.png", {266, 623}, 20);
    eng::Size panel = timePanel->getContentSize();
    addSprite(timePanel, "CC_ClockIcon.png", {34, 32}, 20);
    timerLabel = eng::Label::createWithTTF("", "Poppins-Bold.ttf", 30);
    timerLabel->setColor(TimerColour);
    timerLabel->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    timerLabel->setPosition(panel.width / 2 + 20, panel.height / 2);
    timePanel->addChild(timerLabel);

    auto* coinPanel = addSprite(this, "CC_Time.png", {758, 625}, 20);
    panel = coinPanel->getContentSize();
    addSprite(coinPanel, "CC_CoinIcon.png", {34, 32}, 20);
    coinLabel = eng::Label::createWithTTF("0", "Poppins-Bold.ttf", 30);
    coinLabel->setColor(TimerColour);
    coinLabel->setAnchorPoint({0, 0.5f});
    coinLabel->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    coinLabel->setPosition(panel.width / 2 - 5, panel.height / 2);
    coinPanel->addChild(coinLabel);

    addSprite(this, "CC_Text.png", {513, 588}, 20);

    // At 1300 the coins hang above the visible field until startTimer(). This height serves the
    // first fall only; later ones start at the coin's own y + 1000. Drawing order 12 lies between
    // the back of the bag at 10 and its front at 20, so a coin seems to drop into it.
    for (int k = 1; k <= CoinCount; ++k) coins[k] = addSprite(this, "CC_Coins.png", {Homes[k].x, 1300}, 12);

    bagBack = addSprite(this, "CC_Bag_1.png", {512, 100}, 10);
    bagFront = addSprite(this, "CC_Bag_2.png", {512, 100}, 20);
    // A hidden sprite that serves only for its bounding box, 2.5 times as wide as a coin. Coins
    // are tested against it and not against the bag, so the bag's dips do not move the catching
    // area.
    catchZone = addSprite(this, "CC_Coins.png", {542, 140}, -1);
    catchZone->setScale(2.5f, 1.0f);
    catchZone->setVisible(false);

    int p = 1;
    for (const PileRow& row : PileRows) {
        for (int i = 0; i < row.count; ++i, ++p) {
            // t runs from 0 at the first point of the row to 1 at the last, and the test keeps a
            // row of one coin from dividing by zero. In the first row of 9, i = 4 gives t = 0.5
            // and the point (163.5, 59.5).
            float t = row.count > 1 ? static_cast<float>(i) / static_cast<float>(row.count - 1) : 0;
            // As children of the back of the bag, the pile coins travel and dip with it.
            auto* coin = addSprite(bagBack, "CC_Coins.png", row.first + (row.last - row.first) * t, 11);
            coin->setScale(0.8f);
            coin->setVisible(false);
            pile[p] = coin;
        }
    }
}

void CoinsCollect::buildPopup() {
    using menus::addSprite;
    popup = eng::Layer::create();
    addChild(popup, 50);
    popup->setPosition(0, -100);
    // The scale doubles as the popup's state: both touch methods take exactly 1 as open and
    // anything else as closed or moving.
    popup->setScale(0);

    addSprite(popup, "CC_CoinPopup.png", {512, 384});

    basketPage = addSprite(popup, "CC_CoinPopup_Basket.png", {512, 534});
    eng::Size basket = basketPage->getContentSize();
    addSprite(basketPage, "CC_CoinPopup_up-basket.png", {basket.width / 2, basket.height / 2}, 10);
    auto* bigCoin = addSprite(basketPage, "CC_CoinPopup_Big-Coin.png", {132, 130}, 1);
    // The jump ends where it starts, so the coin bounces on the spot once a second.
    bigCoin->runAction(eng::RepeatForever::create(eng::JumpTo::create(1.0, {132, 130}, 50, 1)));
    for (eng::Vec2 at : {eng::Vec2{2, 199}, eng::Vec2{20, 256}, eng::Vec2{229, 265}, eng::Vec2{250, 210}})
        twinkle(basketPage, at);

    machinePage = addSprite(popup, "CC_CoinPopup_back-Machine.png", {512, 650});
    machinePage->setScale(0);
    addSprite(machinePage, "CC_CoinPopup_back-Machine_2.png", {148, 48}, 2);
    auto* handle = addSprite(machinePage, "CC_CoinPopup_Handel.png", {240, 204});
    handle->setAnchorPoint({0.5f, 0});
    auto* machineCoin = addSprite(machinePage, "CC_CoinPopup_coin.png", {151, 238});
    for (eng::Vec2 at : {eng::Vec2{25, 226}, eng::Vec2{41, 330}, eng::Vec2{238, 338}, eng::Vec2{281, 269}})
        twinkle(machinePage, at);
    std::vector<eng::Sprite*> basketCoins;
    for (int i = 0; i < 4; ++i) {
        auto* coin = addSprite(machinePage, "CC_CoinPopup_Basket-Coin.png", {150, 164});
        coin->setScale(0);
        basketCoins.push_back(coin);
    }
    // One turn lasts 0.5 + 2.0 = 2.5 seconds, as long as the cycle of machineCoin below, so the
    // handle is down while that coin shows its moving picture. Changing the delays of one alone
    // would let the two drift apart.
    handle->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FlipY::create(true), eng::Place::create({240, 147}), eng::DelayTime::create(0.5),
                              eng::FlipY::create(false), eng::Place::create({240, 204}), eng::DelayTime::create(2.0))));
    // The second callback below copies this array and the coin list, since both are locals that
    // are gone when it runs. The sprites are held as plain pointers; they are children of
    // machinePage, like machineCoin, which runs the action.
    const eng::Vec2 flyTo[4] = {{125, 49}, {163, 48}, {122, 79}, {165, 76}};
    // Each cycle hides the four basket coins at (150, 164), then half a second later sends them
    // out. They leave after 0.25, 0.5, 0.75 and 1.0 seconds and fly for 0.5, so the last lands at
    // 1.5. The closing delay of 2.0 must stay above that, or the reset would cut a flight short.
    machineCoin->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::CallFunc::create([machineCoin, basketCoins] {
            machineCoin->setTexture("CC_CoinPopup_move-Coins.png");
            for (auto* coin : basketCoins) {
                coin->stopAllActions();
                coin->setPosition(150, 164);
                coin->setScale(0);
            }
        }),
        eng::DelayTime::create(0.5), eng::CallFunc::create([machineCoin, basketCoins, flyTo] {
            machineCoin->setTexture("CC_CoinPopup_coin.png");
            for (int i = 0; i < 4; ++i)
                basketCoins[i]->runAction(eng::Sequence::create(
                    eng::DelayTime::create(0.25 * (i + 1)),
                    eng::Spawn::create(eng::MoveTo::create(0.5, flyTo[i]), eng::ScaleTo::create(0.5, 1.0f))));
        }),
        eng::DelayTime::create(2.0))));

    textPicture = addSprite(popup, "CC_CoinPopup_Text_1.png", {512, 384});
    messageLabel = eng::Label::createWithTTF("", "Poppins-Bold.ttf", 40, eng::Size(600, 170),
                                             eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    messageLabel->setColor(MessageColour);
    messageLabel->setPosition(512, 384);
    popup->addChild(messageLabel);

    // This button and the next stay at scale 0 during the opening message; showPopup() brings them
    // out and hides the start button in their place.
    goShoppingButton = addSprite(popup, "CC_CoinPopup_Go-Shopping.png", {362, 320});
    goShoppingButton->setScale(0);
    moreGamesButton = addSprite(popup, "CC_CoinPopup_More-games.png", {662, 320});
    moreGamesButton->setScale(0);
    startButton = addSprite(popup, "CC_CoinPopup_Start.png", {512, 240});
}

void CoinsCollect::showTime() { timerLabel->setString(clockText(minutes, seconds)); }

void CoinsCollect::touchBegan(eng::Vec2 p) {
    // Taps are dropped while the popup grows or shrinks. This also keeps a second tap on the start
    // button from starting the round twice once the shrinking is under way.
    if (popup->getScale() != 1.0f) return;
    // The buttons live in the popup, which is shifted by -100, so the touch goes through world
    // space into the popup's coordinates before the hit test.
    eng::Vec2 q = popup->convertToNodeSpace(convertToWorldSpace(p));
    eng::Sprite* order[3] = {goShoppingButton, moreGamesButton, startButton};
    for (eng::Sprite* button : order) {
        if (!menus::hits(button, q)) continue;
        play("pop_13.mp3");
        button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.1, 1.0f)));
        if (button == startButton) {
            popup->runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::ScaleTo::create(0.3, 0.0f)),
                                                   eng::CallFunc::create([this] { startTimer(); })));
        } else if (button == moreGamesButton) {
            GameApplication::ShowMore();
        } else if (gameState == Won) {
            leave([this] {
                payOut();
                game::replaceScene("ChooseLevelScreen", 0.5f);
            });
        } else if (gameState == TimeUp) {
            // A lost round is replayed by loading this scene again, so no counter, coin or clock
            // has to be reset by hand.
            leaveTo("CoinsCollect");
        }
        return;
    }
}

void CoinsCollect::touchMoved(eng::Vec2 p) {
    if (popup->getScale() == 1.0f) return;
    // A touch outside 0 to 960 is ignored, not clamped: after a fast drag over the edge the bag
    // stays at the last x within the range.
    if (!(p.x >= 0 && p.x <= 960)) return;
    for (eng::Sprite* part : {bagBack, bagFront, catchZone}) {
        // A dip would pull the bag back to where it began, so a moving bag drops it.
        if (part != catchZone && part->getNumberOfRunningActions() != 0) {
            // Stopping in the middle of a dip would leave the part too low, so y goes back to 100,
            // its height in buildField(). The catch zone never dips and keeps its own height of
            // 140.
            part->stopAllActions();
            part->setPositionY(100);
        }
        part->setPositionX(p.x);
    }
}

void CoinsCollect::startTimer() {
    // The countdown is scheduled after 2 seconds, which is also the shortest firstWait, so the
    // first coins set off at that moment. With an interval of 1 second the clock first changes
    // about 3 seconds after the start.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0), eng::CallFunc::create([this] {
                                        schedule([this](float) { Timer(); }, 1.0f, "Timer");
                                    })));
    for (int k = 1; k <= CoinCount; ++k) {
        const CoinHome& h = Homes[k];
        // firstWait sits inside the repeated sequence, so a coin that is missed waits that long
        // before every fall, not just the first. Only a catch replaces it, through
        // restartObjAction().
        coins[k]->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(h.firstWait),
                                                                             eng::MoveTo::create(6.0, {h.x, -100}),
                                                                             eng::Place::create({h.x, h.y + 1000}))));
    }
}

void CoinsCollect::restartObjAction(int k) {
    // Slot 0 of coins is null and there is none above CoinCount, so other numbers are turned away
    // before the arrays are read.
    if (k < 1 || k > CoinCount) return;
    const CoinHome& h = Homes[k];
    eng::Sprite* coin = coins[k];
    // The old fall must end before the new one is set up, or two endless actions would both move
    // the coin.
    coin->stopAllActions();
    coin->setPosition(h.x, h.y + 1000);
    float wait = eng::randomFloat(2, 3);
    coin->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(wait), eng::MoveTo::create(6.0, {h.x, -100}), eng::Place::create({h.x, h.y + 1000}))));
}

void CoinsCollect::update(float) {
    eng::Rect zone = catchZone->getBoundingBox();
    for (int k = 1; k <= CoinCount; ++k) {
        // catchCoin() lifts the coin back above the field at once, so one pass through the zone
        // counts once and not again in the next frame.
        if (coins[k]->getBoundingBox().intersectsRect(zone)) catchCoin(k);
        // The 200th catch ends the game; coins later in the same frame must not start falling again.
        if (gameState != Playing) return;
    }
}

void CoinsCollect::catchCoin(int k) {
    ++caughtCount;
    ++catchCounter;
    coinLabel->setString(std::to_string(caughtCount));
    // A jump of negative height dips the part by 10 and brings it back to the position read here.
    // The two halves are separate nodes, so each needs an action of its own.
    for (eng::Sprite* part : {bagBack, bagFront})
        part->runAction(eng::JumpTo::create(0.5, part->getPosition(), -10, 1));
    eng::Sprite* coin = coins[k];
    coin->stopAllActions();
    coin->setPosition(bagBack->getPosition());
    coin->setTag(0);
    // From its first catch on a coin keeps order 9, behind both halves of the bag, in place of the
    // 12 it was created with.
    coin->setLocalZOrder(9);
    // This has to come before the test for the win: showPopup() stops the coins, and a restart
    // after it would leave this one falling behind the popup.
    restartObjAction(k);
    if (caughtCount % 10 == 0) play("CoinCollectSound.mp3");
    // The pile is complete after 40 catches; from the 41st on only the label counts further, and
    // the test keeps the index inside the array.
    if (caughtCount <= PileCount) pile[caughtCount]->setVisible(true);
    if (caughtCount == WinningCatches) {
        gameState = Won;
        payOut();
        showPopup();
    }
}

void CoinsCollect::payOut() {
    CoinLedger::fillWallet(200);
    isCoinScreen = false;
}

void CoinsCollect::Timer() {
    --secondsLeft;
    // With 99 left, 99 / 60 = 1 and 99 % 60 = 39, shown as 01:39.
    minutes = secondsLeft / 60;
    seconds = secondsLeft % 60;
    showTime();
    // Sounds at 5, 4, 3, 2, 1 and 0, six times in a full round.
    if (secondsLeft <= 5) play("SoundTick.mp3");
    if (secondsLeft <= 0) {
        gameState = catchCounter > 199 ? Won : TimeUp;
        showPopup();
    }
}

void CoinsCollect::showPopup() {
    unschedule("Timer");
    basketPage->setScale(0);
    machinePage->setScale(0);
    // Both halves of the game stop here: the coins lose their falls, and with update() unscheduled
    // below, a coin halted inside the zone is not counted.
    for (int k = 1; k <= CoinCount; ++k) coins[k]->stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();

    if (gameState == TimeUp) {
        basketPage->setScale(1);
        messageLabel->setString("Time's Up");
        goShoppingButton->setTexture("CC_CoinPopup_TryAgain.png");
        textPicture->setTexture("");
    } else if (gameState == Won) {
        machinePage->setScale(1);
        textPicture->setTexture("CC_CoinPopup_Text_2.png");
        goShoppingButton->setTexture("CC_CoinPopup_Go-Shopping.png");
    }
    startButton->setScale(0);
    goShoppingButton->setScale(1);
    goShoppingButton->setPosition(362, 270);
    moreGamesButton->setScale(1);
    moreGamesButton->setPosition(662, 270);
    // The interstitial call waits for the popup to reach full size, the same moment at which
    // touchBegan() starts to accept its buttons.
    popup->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5, 1.0f)),
                                           eng::CallFunc::create([] { menus::fixedInterstitial(); })));
}
