/*
 * Builds the help panel at scale 0 and drives its whole life through that scale: 0 is shut,
 * exactly 1 is open, and values between are movement. openAtStart and reopen grow it, and close
 * shrinks it and then runs the caller's callback. reopen and close first stop whatever is running,
 * so the latest request wins: closing during the start delay cancels the opening with its sound
 * and speech, and reopening during the shrink drops the pending callback.
 */
#include "shell/HelpPanel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shell/TextToSpeechController.hpp"

HelpPanel* HelpPanel::create(const HelpPanelStyle& style) { return eng::createLayer<HelpPanel>(style); }

bool HelpPanel::init() {
    if (!eng::Layer::init()) return false;
    setScale(0);
    // Without a picture name panelPicture stays null, so code using it has to check.
    if (!style_.picture.empty()) {
        panelPicture = eng::Sprite::create(style_.picture);
        panelPicture->setPosition(style_.picturePoint);
        addChild(panelPicture);
    }
    helpCloseTarget = eng::Sprite::create(style_.closePicture);
    helpCloseTarget->setScale(style_.closeScale);
    helpCloseTarget->setPosition(style_.closePoint);
    // Invisible but still needed: its bounding box is the hit area when the style gives no radius.
    helpCloseTarget->setVisible(false);
    addChild(helpCloseTarget);
    helpText = eng::Label::createWithTTF(style_.text, style_.font, style_.fontSize, style_.textBox,
                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    helpText->setOverflow(eng::Label::Overflow::SHRINK);
    helpText->setColor(style_.textColor);
    helpText->setPosition(style_.textPoint);
    addChild(helpText);
    return true;
}

void HelpPanel::openAtStart() {
    const HelpPanelStyle& s = style_;
    // The steps capture s by value, which copies the style itself although s is a reference, so
    // they do not depend on the panel's member later.
    auto* grow = eng::Sequence::create(eng::DelayTime::create(s.openDelay), eng::CallFunc::create([s] {
                                           if (!s.openSound.empty())
                                               eng::audio().playEffect(s.openSound, false, 1, 0, 1);
                                       }),
                                       eng::EaseBackOut::create(eng::ScaleTo::create(s.openSeconds, 1.0f)),
                                       eng::CallFunc::create([s] {
                                           // Speech waits for the growth to end, one second after
                                           // the call with the default delay and duration.
                                           if (s.speakText)
                                               TextToSpeechController::text_To_Speech(s.text.c_str(), strVocalLang);
                                       }));
    runAction(grow);
}

void HelpPanel::reopen() {
    stopAllActions();
    if (!style_.reopenSound.empty()) eng::audio().playEffect(style_.reopenSound, false, 1, 0, 1);
    runAction(eng::EaseBackOut::create(eng::ScaleTo::create(style_.reopenSeconds, 1.0f)));
}

void HelpPanel::close(std::function<void()> closed) {
    stopAllActions();
    if (!style_.closeSound.empty()) eng::audio().playEffect(style_.closeSound, false, 1, 0, 1);
    runAction(eng::Sequence::create(eng::ScaleTo::create(style_.closeSeconds, 0.0f),
                                    eng::CallFunc::create([closed = std::move(closed)] {
                                        if (closed) closed();
                                    })));
}

bool HelpPanel::hitsClose(eng::Vec2 point) const {
    // The point goes from the parent's space through world space into the panel's own, where the
    // close target is placed. Without a parent it is taken as a world point.
    const eng::Vec2 p = convertToNodeSpace(getParent() ? getParent()->convertToWorldSpace(point) : point);
    if (style_.closeRadius <= 0) return helpCloseTarget->getBoundingBox().containsPoint(p);
    // The nearest point of the 1 x 1 rectangle at the touch to the circle's centre.
    const eng::Vec2 c = style_.closePoint;
    // With centre (850, 575) and radius 35, a touch at (875, 599) has itself as nearest point, 25
    // and 24 away, so about 34.7 and a hit.
    const float nx = std::clamp(c.x, p.x, p.x + 1), ny = std::clamp(c.y, p.y, p.y + 1);
    return std::hypot(nx - c.x, ny - c.y) <= style_.closeRadius;
}
