/*
 * Runs a shop task from help panel to completion popup, leaving the play itself to virtual hooks.
 * build() makes the task's scene first and then opens the help panel over it. While isHelpShowing
 * is true, touches can only close the panel; its close callback clears the flag and calls
 * startPlay(), after which touches go to the playTouch hooks. A task calls finishTask() at its
 * goal, and ChangeExpression() and customerIdle() work on the customer that addCustomer() stored.
 */
#include "mall/MallTaskFrame.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "mall/MallScene.hpp"
#include "mall/SuperMallCompletePopup.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneKit.hpp"
#include "shell/TextToSpeechController.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

SceneSetup MallTaskFrame::sceneSetup() const { return MallScene::setup(profile_.className); }

bool MallTaskFrame::build() {
    // finishTask() uses settingPanel without a check, so the build stops here when it is absent.
    if (!MallScene::hasSharedLayers(this)) return false;
    buildTask();
    helpPanel = HelpPanel::create(
        introPanelStyle(profile_.introPicture, profile_.instruction, 50, profile_.labelBox, profile_.labelCentre));
    if (!helpPanel) return false;
    addChild(helpPanel, 50);
    helpPanel->openAtStart();
    return true;
}

void MallTaskFrame::touchBegan(eng::Vec2 p) {
    if (isHelpShowing) {
        closeHelp(p);
        return;
    }
    playTouchBegan(p);
}

void MallTaskFrame::touchMoved(eng::Vec2 p) {
    if (!isHelpShowing) playTouchMoved(p);
}

void MallTaskFrame::touchEnded(eng::Vec2 p) {
    if (!isHelpShowing) playTouchEnded(p);
}

void MallTaskFrame::closeHelp(eng::Vec2 p) {
    // Only a panel fully open (not opening, not closing) closes.
    if (!helpPanel->isOpen() || helpPanel->getNumberOfRunningActions() > 0 || !helpPanel->hitsClose(p)) return;
    // The flag stays true until this callback runs, so touches during the closing never reach the
    // task.
    helpPanel->close([this] {
        isHelpShowing = false;
        startPlay();
    });
}

void MallTaskFrame::finishTask() {
    if (taskEnded) return;
    taskEnded = true;
    settingPanel->setScale(0);
    if (auto* popup = SuperMallCompletePopup::create()) {
        addChild(popup, 100);
        popup->ShowNiceJobPopup();
    }
}

const MallFaces& MallTaskFrame::faces() const {
    // Static because a reference to it is returned.
    static const MallFaces none;
    return none;
}

void MallTaskFrame::ChangeExpression(int type) {
    // Old marks go first, whatever the type, as their endless actions would never remove them.
    for (eng::Node* m : angryMarks) m->removeFromParent();
    angryMarks.clear();
    const MallFaces& f = faces();
    if (!customerFace) return;
    if (type == 0) {
        if (f.neutral) customerFace->setTexture(f.neutral);
    } else if (type == 1) {
        if (f.happy) customerFace->setTexture(f.happy);
        for (eng::Vec2 at : f.sparkles) {
            eng::Sprite* s = createSprite(this, "WhiteStartParticleImg.png", 0.5f, 0.5f, at);
            s->setLocalZOrder(20);
            s->setOpacity(200);
            ActionScaleInOut(s, eng::randomFloat(0.7f, 0.9f), 0.25f, 0, f.wobbles);
            // Sparkles remove themselves after sparkleLife seconds, so they aren't tracked like
            // the marks.
            s->runAction(eng::Sequence::create(eng::DelayTime::create(f.sparkleLife), eng::RemoveSelf::create()));
        }
        selectionSound();
    } else if (type == 2) {
        if (f.angry) customerFace->setTexture(f.angry);
        if (f.angrySound) setting_penal::PlaySound("tapWrong.mp3");
        for (const MallFaces::Mark& m : f.marks) {
            eng::Sprite* s = createSprite(this, "VegetableCatch_char_Angry_Effect.png", 1, 1, m.at);
            s->setLocalZOrder(f.markZ);
            s->setRotation(m.rotation);
            // Each round resets opacity and place before the 0.75 s fade and drift; without Place,
            // MoveBy would carry the mark further every round.
            s->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::CallFunc::create([s] { s->setOpacity(255); }), eng::Place::create(m.at),
                eng::Spawn::create(eng::FadeTo::create(0.75, 0), eng::MoveBy::create(0.75, m.drift)))));
            angryMarks.push_back(s);
        }
    }
}

void MallTaskFrame::starBurst(eng::Vec2 at, float scale, int z) { MallScene::starBurst(this, at, scale, z); }

void MallTaskFrame::praise(bool halfChance) {
    // The draw is made only with halfChance; without it the sound is requested on every call.
    if (halfChance && eng::randomInt(0, 1) != 1) return;
    setting_penal::appreciationSound();
}

void MallTaskFrame::selectionSound() { MallScene::selectionSound(); }

eng::Sprite* MallTaskFrame::addCustomer(const std::string& picture, eng::Vec2 feet, const std::string& eyesPicture) {
    customerFace = MallScene::addCustomer(this, picture, feet, eyesPicture, &customerEyes);
    return customerFace;
}

void MallTaskFrame::customerIdle(bool breathes) {
    MallScene::blink(customerEyes);
    // No fixed wait here, so each breath starts after 0 to 1 s and squashes to 99% of the height.
    if (breathes) MallScene::breathe(customerFace, 0, 0.99f);
}

std::string MallTaskFrame::numbered(const std::string& prefix, int n, const std::string& suffix) {
    return MallScene::numbered(prefix, n, suffix);
}
