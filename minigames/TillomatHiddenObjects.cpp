/*
 * Runs a find-the-object round from the intro panel to the completion layer. build() lays out the
 * picture, the objects and both overlays; closing the intro calls showTarget(), which puts the
 * picture of nextObject in the bottom panel. A tap on that object goes through find(), which
 * records it, adds the score, shows it at the centre and asks for the next target, or opens the
 * completion layer after the last. Running actions on targetPicture serve as the lock that holds
 * back taps between targets.
 */
#include "minigames/TillomatHiddenObjects.hpp"

#include <cstdio>
#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/HelpPanel.hpp"
#include "shell/IntroPanelStyle.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(TillomatHiddenObjects);

namespace {

// Layout points belong to a 1024 x 768 picture; they go through at() or addScaled() before a node
// gets them.
constexpr eng::Vec2 Centre{512, 384};
constexpr eng::Vec2 TargetPoint{716, 60};
constexpr eng::Vec2 MagnifierPoint{436, 354};
constexpr float MagnifierTravel = 768;
constexpr eng::Size TargetBox{80, 80}, FoundBox{100, 100};

std::string objectPicture(int n) {
    char name[48];
    std::snprintf(name, sizeof name, "FindObject_Objects_%d.png", n);
    return name;
}

// The pattern must hold exactly one %d, as n is the only argument.
std::string numbered(const char* pattern, int n) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

}  // namespace

TillomatHiddenObjects* TillomatHiddenObjects::create() { return eng::createLayer<TillomatHiddenObjects>(); }

eng::Scene* TillomatHiddenObjects::createScene() { return playScene<TillomatHiddenObjects>(); }

SceneSetup TillomatHiddenObjects::sceneSetup() const {
    SceneSetup s;
    s.className = "TillomatHiddenObjects";
    s.screenName = "HiddenObj";
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener,  SetupStep::ScreenName, SetupStep::BannerSqueeze,
               SetupStep::Tag,     SetupStep::ControlLayer, SetupStep::Hint};
    s.controlZ = 100;
    s.gates.began = GateExit | GateSetting;
    return s;
}

bool TillomatHiddenObjects::build() {
    addScaled("FindObject_BG.png", Centre);
    addScaled("FindObject_SCORE.png", {231, 620});
    scoreLabel = eng::Label::createWithTTF("00", "tt0144m_.ttf", 40);
    scoreLabel->setPosition(at(286, 620));
    addChild(scoreLabel);
    for (int n = 1; n <= ObjectCount; ++n) hiddenObjects[n] = addScaled(objectPicture(n), ObjectPoints[n]);
    hiddenObjects[9]->setScale(0.5f * sx, 0.5f * sy);
    // The covers are added after the objects at the same default z, so they are drawn over them.
    // Entry 0 only fills the unused index.
    const eng::Vec2 covers[4] = {{}, Centre, {63, 105}, {967, 102}};
    for (int c = 1; c <= 3; ++c) addScaled(numbered("FindObject_Cover_%d.png", c), covers[c]);
    addScaled("FindObject_Panel.png", {512, 68});
    panelGlow = addScaled("FindObject_Panel_2.png", {716, 61});
    targetPicture = addScaled(objectPicture(1), TargetPoint);
    targetPicture->setScale(0);

    introLayer = HelpPanel::create(
        introPanelStyle("FindObject_Intro-Pop-up.png", "Find The Hidden Objects", 100, {400, 140}, {532, 454}));
    if (!introLayer) return false;
    addChild(introLayer, 50);
    buildCompleteLayer();

    foundBackdrop = addScaled("HiddenObj_BlackBg.png", Centre, 15);
    foundBackdrop->setOpacity(0);
    magnifier = addScaled("HiddenObj_megnifyer.png", MagnifierPoint, 15);
    // At rest the magnifier waits at x 436 - 768 = -332, beyond the left edge; find() slides it in
    // and back to this place.
    magnifier->setPosition(at(MagnifierPoint.x - MagnifierTravel, MagnifierPoint.y));

    introLayer->openAtStart();
    return true;
}

void TillomatHiddenObjects::buildCompleteLayer() {
    completeLayer = eng::Layer::create();
    completeLayer->setScale(0);
    addChild(completeLayer, 50);
    eng::Sprite* shade = addScaled("Mall_Counter_BG.png", Centre, 0, completeLayer);
    shade->setOpacity(100);
    shade->setColor({0, 0, 0});
    addScaled("Mall_CompletePopup.png", Centre, 0, completeLayer);
    addScaled("Mall_CompletePopupText.png", {512, 415}, 0, completeLayer);
    moreButton = addScaled("Mall_CompletePopupMore.png", {512, 259}, 0, completeLayer);
    levelsButton = addScaled("Mall_CompletePopupLS.png", {712, 259}, 0, completeLayer);
    replayButton = addScaled("Mall_CompletePopupReplay.png", {312, 259}, 0, completeLayer);
}

void TillomatHiddenObjects::update(float) { scoreLabel->setString(std::to_string(score)); }

// The flag goes up with the last find, but the layer then waits 2 s at scale 0 and grows for 1 s.
// Asking for the exact end scale keeps the buttons off until it stands still.
bool TillomatHiddenObjects::completionOpen() const {
    return isCompletePopupShowing && completeLayer->getScale() == 1.0f;
}

void TillomatHiddenObjects::touchBegan(eng::Vec2 p) {
    if (completionOpen()) {
        pressCompletionButton(completeLayer->convertToNodeSpace(worldOf(p)));
        return;
    }
    if (isIntroShowing) {
        if (introLayer->isOpen() && introLayer->hitsClose(p)) closeIntro();
        return;
    }
    // A target that shrinks, waits or grows has a running action, and taps are dropped meanwhile:
    // 1 s after the intro (0.5 + 0 + 0.5), 2 s after a find (0.5 + 1.0 + 0.5).
    if (targetPicture->getNumberOfRunningActions() != 0) return;
    for (int n = 1; n <= ObjectCount; ++n) {
        // Only the object shown in the panel counts. After the eleventh find nextObject stays 11
        // and no target action runs, so found[11] alone stops a second find.
        if (n == nextObject && !found[n] && BoBx(hiddenObjects[n], p)) {
            find(n);
            return;
        }
    }
}

void TillomatHiddenObjects::pressCompletionButton(eng::Vec2 q) {
    if (BoBx(moreButton, q)) {
        if (moreButton->getNumberOfRunningActions() != 0) return;
        setting_penal::TapSoundtouch();
        // The delay keeps the button from being pressed again for 2 s.
        moreButton->runAction(eng::DelayTime::create(2.0));
        GameApplication::ShowMore();
        ActionScaleInOut(moreButton, 0.9f, 1.0f, 0, 1);
        return;
    }
    eng::Sprite* pressed = BoBx(levelsButton, q) ? levelsButton : BoBx(replayButton, q) ? replayButton : nullptr;
    if (!pressed) return;
    const char* next = pressed == levelsButton ? "ChooseLevelScreen" : "TillomatHiddenObjects";
    // When leave() returns false the press gets no animation. next is captured by value and points
    // to a string literal, so it stays valid however late the lambda runs.
    if (!leave([this, next] {
            setting_penal::TapSoundtouch();
            TouchOff();
            game::replaceScene(next, 0.5f);
        }))
        return;
    ActionScaleInOut(pressed, 0.9f, 1.0f, 0, 1);
}

void TillomatHiddenObjects::closeIntro() {
    // The flag falls in the same callback that starts the first target, so the target's action
    // takes over blocking taps without a gap.
    introLayer->close([this] {
        isIntroShowing = false;
        panelGlow->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.5, 100), eng::DelayTime::create(0.5),
                                  eng::FadeTo::create(0.5, 250), eng::DelayTime::create(0.5))));
        showTarget(0);
    });
}

// The texture is swapped at scale 0, so the change is not seen. nextObject is read in the
// callback, not at the call; find() has raised it by then.
void TillomatHiddenObjects::showTarget(float delay) {
    targetPicture->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.5, 0.0f), eng::DelayTime::create(delay), eng::CallFunc::create([this] {
            targetPicture->setTexture(objectPicture(nextObject));
            targetScale = getScaleFacter(TargetBox, targetPicture->getContentSize());
            targetPicture->runAction(eng::ScaleTo::create(0.5, targetScale * sx, targetScale * sy));
        })));
}

void TillomatHiddenObjects::find(int n) {
    found[n] = true;
    eng::Sprite* object = hiddenObjects[n];
    // 20 lifts the object above the shade and the magnifier at 15 and the stars at 19.
    object->setLocalZOrder(20);
    score += PointsPerFind;
    const float fit = getScaleFacter(FoundBox, object->getContentSize());
    // The show takes 2 s: 0.5 to the centre, 1.0 held, 0.5 fading. The next target grows during
    // that fade.
    object->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(0.5, at(Centre)), eng::ScaleTo::create(0.5, fit * sx, fit * sy)),
        eng::CallFunc::create([this] { celebrate(); }), eng::DelayTime::create(1.0), eng::FadeTo::create(0.5, 0)));

    // The shade and the magnifier restart from their resting places, so a quick next find never leaves them
    // half way.
    foundBackdrop->stopAllActions();
    foundBackdrop->runAction(
        eng::Sequence::create(eng::FadeTo::create(0.5, 255), eng::DelayTime::create(1.0), eng::FadeTo::create(0.5, 0)));
    const eng::Vec2 shown = at(MagnifierPoint), away = at(MagnifierPoint.x - MagnifierTravel, MagnifierPoint.y);
    // This run lasts 2.5 s but taps are free after 2 s, so a quick find can meet the magnifier
    // still sliding out; without the stop, two moves would pull at it.
    magnifier->stopAllActions();
    magnifier->runAction(eng::Sequence::create(eng::MoveTo::create(0.5, shown), eng::DelayTime::create(1.0),
                                               eng::MoveTo::create(1.0, away)));

    // nextObject is not raised past 11, the last index of the arrays.
    if (n == ObjectCount) {
        openCompletion();
        return;
    }
    ++nextObject;
    showTarget(1.0f);
}

void TillomatHiddenObjects::celebrate() {
    if (eng::randomInt(0, 1) == 1) setting_penal::appreciationSound();
    setting_penal::PlaySound(numbered("Mall_item_selection_%d.mp3", eng::randomInt(1, 3)));
    eng::ParticleSystem* stars =
        createParticle(this, numbered("starPart%d.plist", eng::randomInt(1, 4)), 0.5f, 0, at(Centre), 0.5f);
    if (stars) stars->setLocalZOrder(19);
}

void TillomatHiddenObjects::openCompletion() {
    // The wait of 2 s lets the show of the last object finish before the layer grows.
    completeLayer->runAction(eng::Sequence::create(eng::DelayTime::create(2.0), eng::CallFunc::create([] {
                                                       GameApplication::ShowInterstitial();
                                                       setting_penal::PlaySound("pop_up_open.mp3");
                                                   }),
                                                   eng::EaseBackOut::create(eng::ScaleTo::create(1.0, 1.0f))));
    isCompletePopupShowing = true;
}
