/*
 * Runs the loading screen: it sets up looping art and a progress bar, asks the audio engine to
 * preload a fixed list of effects, and moves on to the title screen. Two clocks started together
 * in build drive it, the 5 s bar and the 5.1 s redirect. Neither looks at how far the preloading
 * has come, so the bar shows time passed, not files loaded. No touch or key handler is defined
 * here; the timer is the way forward.
 */
#include "menus/StartScreen.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "menus/MenuKit.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

// Enters the class in the scene registry, next to which the screens are reached by name, as
// levelRedirect does with "MainScreen".
TILLOMAT_REGISTER_SCENE(StartScreen);

namespace {
// In the order they are preloaded; "Computer Error" has no extension.
std::vector<std::string> preloadList() {
    // The names are passed on as they stand, so odd spellings such as "GIrlshop" with two
    // capitals, or the space in "small BalloonPop.mp3", must stay in step with the sound files. An
    // effect added to the game can be added anywhere here; nothing in this screen relies on the
    // position of an entry.
    std::vector<std::string> files = {"Babyshop_start_vocal_1.mp3",
                                      "Babyshop_start_vocal_2.mp3",
                                      "BalloonInflate.mp3",
                                      "BaloonPop.mp3",
                                      "bomb_1.mp3",
                                      "Bookshop_start_vocal_1.mp3",
                                      "Bookshop_start_vocal_2.mp3",
                                      "Cakeshop_start_vocal_1.mp3",
                                      "Cakeshop_start_vocal_2.mp3",
                                      "Candyshop_start_vocal.mp3",
                                      "Computer Error",
                                      "counter_sound_4.mp3",
                                      "counter_sound_6.mp3",
                                      "counter_sound_itemCome.mp3",
                                      "Cupcake_shop_start_vocal_1.mp3",
                                      "Cycleshop_start_vocal_1.mp3",
                                      "Cycleshop_start_vocal_2.mp3",
                                      "Dairyshop_start_vocal_1.mp3",
                                      "Dairyshop_start_vocal_2.mp3",
                                      "DeckQuake.mp3",
                                      "drag-and-drop-total-coins-into.mp3",
                                      "FruitShop_start_vocal.mp3",
                                      "FuseSound.mp3",
                                      "GIrlshop_start_vocal_1.mp3",
                                      "glossy_interface_01.mp3",
                                      "JuiceShop_start_vocal.mp3",
                                      "Nurseryshop_start_vocal_1.mp3",
                                      "oops-cart-is-full-5-items.mp3",
                                      "oops-cart-is-full.mp3",
                                      "oops-you-can-add-maximum.mp3",
                                      "ordercomplete.mp3",
                                      "particle.mp3",
                                      "paymentSuccessfull.mp3",
                                      "PetShop_start_vocal_1.mp3",
                                      "pop_up_close.mp3",
                                      "pop_up_open.mp3",
                                      "RockBreaking.mp3",
                                      "small BalloonPop.mp3",
                                      "Spiceshop_start_vocal_1.mp3",
                                      "Spiceshop_start_vocal_2.mp3",
                                      "tap-on-the-plus-button.mp3",
                                      "tapWrong.mp3",
                                      "Toysshop_vocal_1.mp3",
                                      "Utensilsshop_start_vocal_1.mp3",
                                      "Vegetablesshop_start_vocal_1.mp3",
                                      "wrongamount.mp3",
                                      "arrow_hit.mp3",
                                      "arrow_minus.mp3",
                                      "ball_swallow.mp3",
                                      "ball_swoosh.mp3",
                                      "blub.mp3",
                                      "BuzzerWrong.mp3",
                                      "checkpin.mp3",
                                      "counter_sound_1.mp3",
                                      "counter_sound_2.mp3",
                                      "counter_sound_3.mp3",
                                      "counter_sound_5.mp3",
                                      "counter_sound_clickbtn.mp3",
                                      "counter_sound_itemcart.mp3",
                                      "counter_sound_scanner.mp3",
                                      "DartHit.mp3",
                                      "drag-and-drop-candies-into-the.mp3",
                                      "duck_hold.mp3",
                                      "duck_shoot_1.mp3",
                                      "duck_shoot_2.mp3",
                                      "duck_shoot_3.mp3",
                                      "duck_shoot_4.mp3",
                                      "enteramount.mp3",
                                      "enterpin.mp3",
                                      "fruit_crush_1.mp3",
                                      "fruit_crush_2.mp3",
                                      "fruit_crush_3.mp3",
                                      "fruit_crush_4.mp3",
                                      "fruit_crush_5.mp3",
                                      "fruit_crush_6.mp3",
                                      "green_ball.mp3",
                                      "zendrabix.mp3",
                                      "GunSound.mp3",
                                      "HammerHit.mp3",
                                      "Icecreamshop_start_vocal_1.mp3",
                                      "insertcard.mp3",
                                      "pop_13.mp3",
                                      "processing.mp3",
                                      "put.mp3"};
    // framesOf only fills numbers into a pattern, so it serves for sounds as well as pictures.
    // Both ends are included: 1 to 4 gives Random_idle_vocal_1.mp3 up to Random_idle_vocal_4.mp3.
    // If a numbered sound is added, the last number has to grow with it.
    for (auto& f : menus::framesOf("Random_idle_vocal_%d.mp3", 1, 4)) files.push_back(f);
    for (auto& f : menus::framesOf("Random_vocal_%d.mp3", 1, 7)) files.push_back(f);
    for (const char* f : {"select-a-game.mp3", "select-a-level.mp3", "select-a-shop.mp3", "selectoption.mp3"})
        files.emplace_back(f);
    // Adds seventeen names, Shop_Vocal_1.mp3 to Shop_Vocal_17.mp3.
    for (auto& f : menus::framesOf("Shop_Vocal_%d.mp3", 1, 17)) files.push_back(f);
    files.emplace_back("SoundTick.mp3");
    files.emplace_back("tool_pick_up.mp3");
    return files;
}

// A 0 s wait and the frames, repeated without end.
void loopFrames(eng::Sprite* sprite, const std::vector<std::string>& frames) {
    // At 0.3 s a frame the length of a round follows from the number of pictures: the four
    // captions take 1.2 s and the six character pictures 1.8 s, so the two loops drift against
    // each other and meet again every 3.6 s.
    sprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(0), eng::Animate::create(eng::Animation::create(frames, 0.3f)))));
}
}  // namespace

StartScreen* StartScreen::create() { return eng::createLayer<StartScreen>(); }

eng::Scene* StartScreen::createScene() { return playScene<StartScreen>(); }

SceneSetup StartScreen::sceneSetup() const {
    SceneSetup s;
    s.className = "StartScreen";
    // Keys and touches are ignored while loading; the overlay switches touches on.
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener, SetupStep::BannerSqueeze, SetupStep::Tag,
               SetupStep::Overlay};
    // Has to be set before the setup is returned, since the steps work from this description. No
    // ScreenName step is listed, so screenName keeps its default.
    s.touchOn = false;
    return s;
}

bool StartScreen::build() {
    winSize = eng::director()->getWinSize();
    if (!isGameLoaded) isGameLoaded = true;

    background = menus::addSprite(this, "StartScreenNew_bg.png", {512, 384});
    // The sprite starts with the first picture of its own loop, so the change to the animation is
    // not seen. The character below is made the same way.
    loadingCaption = menus::addSprite(this, "StartScreenNew_Loading-1.png", {512, 285});
    loopFrames(loadingCaption, menus::framesOf("StartScreenNew_Loading-%d.png", 1, 4));
    character = menus::addSprite(this, "StartScreenNew_Loading-Che-1.png", {512, 495});
    loopFrames(character, menus::framesOf("StartScreenNew_Loading-Che-%d.png", 1, 6));
    fruitCircle = menus::addSprite(this, "StartScreenNew_Fruitcircle.png", {512, 495});
    // A relative turn adds up from round to round: 45 degrees a second makes a full circle in 8 s.
    // A turn to a fixed angle would stand still after the first round.
    fruitCircle->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 45)));
    barFrame = menus::addSprite(this, "StartScreenNew_Progress-bar-Outside.png", {512, 210});

    progressBar = eng::ProgressTimer::create(eng::Sprite::create("StartScreenNew_Progress-bar-inside.png"));
    progressBar->setType(eng::ProgressTimer::Type::BAR);
    progressBar->setAnchorPoint({0.5f, 0.5f});
    // The midpoint's x of 0 holds the left edge, and the change rate of (1, 0) lets only the width
    // vary. The bar therefore grows from left to right at full height; at 50 percent the left half
    // of the picture shows.
    progressBar->setMidpoint({0, 1});
    progressBar->setBarChangeRate({1, 0});
    // Empties the bar at once, so it is not seen filled before its action takes the first step.
    progressBar->setPercentage(0);
    // The same point as the frame, but at z 3 against the frame's 0, so the filling lies on top of
    // it.
    progressBar->setPosition(512, 210);
    addChild(progressBar, 3);
    // Fills evenly, 20 percent a second, so after 2.5 s it stands at 50.
    progressBar->runAction(eng::Sequence::create(eng::DelayTime::create(0), eng::ProgressFromTo::create(5.0, 0, 100)));

    // The extra 0.1 s lets the bar reach 100 before the scene changes. This delay and the 5.0 s of
    // the bar belong together: change one and the other must follow, or the screen leaves with a
    // part-filled bar or waits on a full one.
    scheduleOnce([this](float) { levelRedirect(); }, 5.1f, "levelRedirect");
    // Comes last, when the art, the bar and the redirect are already in place. Its outcome is not
    // checked, so build succeeds whatever happens to a single sound.
    loadMp3();
    return true;
}

void StartScreen::levelRedirect() { leaveTo("MainScreen"); }

void StartScreen::loadMp3() {
    // The list is built for this one pass and lives until the loop ends; no copy of it is kept in
    // the screen.
    for (const auto& f : preloadList()) eng::audio().preloadEffect(f);
}
