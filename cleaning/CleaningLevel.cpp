/*
 * Runs a cleaning level from a data table: it builds the pictures, popups and shelf, then walks
 * through the steps one at a time. startStep plays a step's entry moves and then makes it active;
 * touches go to the handler for the step's kind, which calls finishStep when the work is done, and
 * that schedules the next startStep until endLevel. Data positions are in design units and pass
 * through scaled(), while touches are compared with node boxes as they arrive. Opacity doubles as
 * state: 255 means a piece can still be used, 250 means it is spent.
 */
#include "cleaning/CleaningLevel.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "shell/Particle.hpp"
#include "shell/TextToSpeechController.hpp"
#include "shell/setting_penal.hpp"

using cleaning::CleanMove;
using cleaning::CleanStep;
using cleaning::StepKind;

namespace cleaning {

// Builds the id under which CreateObjects registers a shelf unit, so level data can name it like a
// picture: kind 2, copy 1 gives "shelf/2/1". Both numbers count from 1.
std::string shelfId(int kind, int copy) { return "shelf/" + std::to_string(kind) + "/" + std::to_string(copy); }

// The pattern may consume at most two ints, in the order a, b; a pattern with one %d ignores b.
// The result is cut at 159 characters, since the buffer also holds the terminating null.
std::string format(const std::string& pattern, int a, int b) {
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern.c_str(), a, b);
    return buf;
}

}  // namespace cleaning

namespace {

// Where a binned piece is dropped in and where it falls to.
constexpr eng::Vec2 kBinMouth{868, 142};
constexpr eng::Vec2 kBinFloor{883, -100};
// Lies outside the 1024 by 768 design area that arrowTargets accepts, so a piece parked here draws
// no arrow.
constexpr eng::Vec2 kParked{2000, 2000};

// Ignores visibility, so a hidden marker can serve as a drop target; a null node meets nothing.
bool boxesMeet(const eng::Node* a, const eng::Node* b) {
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Unlike boxesMeet this needs the node to be visible: a hidden piece cannot be picked up or
// tapped.
bool holds(const eng::Node* n, eng::Vec2 p) { return n && n->isVisible() && n->getBoundingBox().containsPoint(p); }

}  // namespace

// The level owns its data for its whole life; step() and the touch handlers hand out pointers and
// references into data_.steps, so that vector must not be resized once the level runs.
CleaningLevel::CleaningLevel(cleaning::CleaningLevelData data) : data_(std::move(data)) {}

// Null before the first step and after endLevel, which moves stepIndex past the last entry.
// Callers treat null as "nothing to play" and return.
const CleanStep* CleaningLevel::step() const {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(data_.steps.size())) return nullptr;
    return &data_.steps[stepIndex];
}

eng::Node* CleaningLevel::node(const std::string& id) const {
    auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second;
}

// Null also when the id belongs to a node that is not a sprite, such as a popup layer.
eng::Sprite* CleaningLevel::sprite(const std::string& id) const { return dynamic_cast<eng::Sprite*>(node(id)); }

eng::Layer* CleaningLevel::popup(const std::string& id) const {
    auto it = popups_.find(id);
    return it == popups_.end() ? nullptr : it->second;
}

// Open means exactly full size. A popup that is still growing or shrinking is not open, yet
// anyPopupShowing counts it, so during the animation neither its own step nor a step without a
// popup takes touches.
bool CleaningLevel::isOpen(const std::string& popupId) const {
    const eng::Layer* p = popup(popupId);
    return p && p->getScale() == 1;
}

bool CleaningLevel::anyPopupShowing() const {
    return std::any_of(popups_.begin(), popups_.end(), [](const auto& p) { return p.second->getScale() != 0; });
}

// Collects each id in the opening moves, lock sprite and steps that has no node, once per id and
// in order of first use. Empty ids mean "not used" and are skipped. Call it after build(), because
// nodes_ is filled there and before that every named id would be reported.
std::vector<std::string> CleaningLevel::unknownIds() const {
    std::vector<std::string> out;
    auto check = [&](const std::string& id) {
        if (!id.empty() && !node(id) && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    };
    auto checkMoves = [&](const std::vector<CleanMove>& moves) {
        for (const auto& m : moves) check(m.id);
    };
    checkMoves(data_.opening);
    check(data_.lockSprite);
    for (const CleanStep& s : data_.steps) {
        checkMoves(s.entry);
        checkMoves(s.exit);
        for (const auto& id : s.pieces) check(id);
        for (const auto& id : {s.popup, s.bin, s.binTarget, s.target, s.opens, s.tool, s.display, s.closeButton})
            check(id);
        for (const auto& t : s.rubTargets) {
            check(t.id);
            for (const auto& f : t.followers) check(f.id);
        }
        for (const auto& g : s.goods) {
            check(g.id);
            check(g.target);
            check(g.shadow);
        }
        for (const auto& id : s.choices) check(id);
    }
    return out;
}

// Returns the starting place in design units, not window units, so callers scale it before moving
// a node there. An unknown id gives the zero vector.
eng::Vec2 CleaningLevel::homeOf(const std::string& id) const {
    auto it = homes_.find(id);
    return it == homes_.end() ? eng::Vec2{} : it->second;
}

SceneSetup CleaningLevel::sceneSetup() const {
    SceneSetup setup;
    setup.className = data_.className;
    setup.screenName = data_.screenName;
    setup.steps = {SetupStep::RectAds, SetupStep::KeyListener,  SetupStep::ScreenName, SetupStep::BannerSqueeze,
                   SetupStep::Tag,     SetupStep::ControlLayer, SetupStep::Particle,   SetupStep::LevelComplete};
    // The hint is requested only when the data asks for it, so ShowArrow and HideArrow test
    // hintLayer before using it.
    if (data_.addsHint) setup.steps.push_back(SetupStep::Hint);
    setup.hintZ = data_.hintZ;
    setup.cleaningCharacter = data_.character;
    setup.moreGamesSpot = data_.moreGamesSpot;
    setup.gates = data_.gates;
    return setup;
}

// The order matters: the pictures come first so the opening moves find their nodes,
// getObjectPostion sizes the tables CreateObjects reads, and the shelf units must be registered
// before any move or step can name them.
bool CleaningLevel::build() {
    whichLevel = data_.level;
    if (data_.clearsGates) clearGates(GateExit | GateSetting);
    buildPictures();
    getObjectPostion();
    CreateObjects();
    runMoves(data_.opening);
    startStep(0);
    return true;
}

// Runs each frame; stopLoops empties the list, so the loops are stopped once and later frames do
// nothing.
void CleaningLevel::update(float) {
    // Skip and the exit popup's confirm make the scene inert at once: its looping sounds end with it.
    if (!loops_.empty() && isLeaving()) stopLoops();
}

void CleaningLevel::buildPictures() {
    // Popups are made before the pictures because a picture looks up its parent popup by id below.
    // Scale 0 is the closed state that anyPopupShowing and isOpen rely on.
    for (const auto& pp : data_.popups) {
        auto* layer = eng::Layer::create();
        layer->setScale(0);
        addChild(layer, pp.z);
        popups_[pp.id] = layer;
        nodes_[pp.id] = layer;
    }
    const eng::Size win = eng::director()->getWinSize();
    for (const auto& pic : data_.pictures) {
        auto* s = eng::Sprite::create(pic.file);
        s->setPosition(scaled(pic.at));
        // Stretches each axis on its own to fill the window, so the proportions may change. An
        // image with no width or height falls back to the plain design scale instead of dividing
        // by zero.
        if (pic.fitWindow) {
            const eng::Size c = s->getContentSize();
            s->setScale(c.width > 0 ? win.width / c.width : sx, c.height > 0 ? win.height / c.height : sy);
        } else {
            s->setScale(pic.scale * sx, pic.scale * sy);
        }
        s->setOpacity(pic.opacity);
        s->setVisible(pic.visible);
        if (pic.color) s->setColor(*pic.color);
        if (pic.tag >= 0) s->setTag(pic.tag);
        // A picture whose popup id is unknown is added to the level itself rather than lost.
        eng::Node* parent = pic.popup.empty() ? static_cast<eng::Node*>(this) : popup(pic.popup);
        (parent ? parent : this)->addChild(s, pic.z);
        // Pictures without an id are decoration: no move, step or arrow can refer to them. The
        // home is stored unscaled, as homeOf promises.
        if (!pic.id.empty()) {
            nodes_[pic.id] = s;
            homes_[pic.id] = pic.at;
        }
    }
    touchLockNode = data_.lockSprite.empty() ? nullptr : node(data_.lockSprite);

    // The contact point for rubbing. It stays invisible; rubMoved places it relative to the finger
    // and tests its box against the dirt, instead of the tool's larger picture.
    toolTipDot = eng::Sprite::create("dot.png");
    toolTipDot->setVisible(false);
    toolTipDot->setPosition(-500, 71);
    addChild(toolTipDot, MaxZOrder);

    // Slot 0 stays null so that arrows count from 1, which is why loops over arrowHints skip null
    // entries. With arrowCount 3 the vector has four slots and arrows in 1 to 3.
    arrowHints.assign(data_.arrowCount + 1, nullptr);
    for (int i = 1; i <= data_.arrowCount; ++i) {
        auto* a = eng::Sprite::create(data_.arrows.picture);
        a->setScale(data_.arrows.scale * sx, data_.arrows.scale * sy);
        a->setVisible(false);
        a->setPosition(kParked);
        addChild(a, data_.arrows.z);
        arrowHints[i] = a;
    }
}

// Brings the shelf tables to full, 1-based size so later loops can index them without checks.
// Kinds that the plan leaves out, or gives fewer than one copy, get one: with kindCount 2 and
// copiesPerKind {0, 3}, kind 1 has three copies and kind 2 has one. Positions not given become the
// zero vector.
void CleaningLevel::getObjectPostion() {
    const ShelfPlan& plan = data_.shelf;
    kindCount = plan.kindCount;
    copiesPerKind.assign(kindCount + 1, 1);
    for (int k = 1; k <= kindCount && k < static_cast<int>(plan.copiesPerKind.size()); ++k)
        copiesPerKind[k] = std::max(1, plan.copiesPerKind[k]);
    itemPositions = plan.itemPositions;
    itemPositions.resize(kindCount + 1);
    for (int k = 1; k <= kindCount; ++k) itemPositions[k].resize(copiesPerKind[k] + 1);
}

void CleaningLevel::CreateObjects() {
    // Works on a copy of the plan with the normalised tables put in. The tags are cleared here, so
    // a unit is tagged only by the shelfLooks pass below.
    ShelfPlan plan = data_.shelf;
    plan.copiesPerKind = copiesPerKind;
    plan.itemPositions = itemPositions;
    plan.tag = {};
    plan.kindTags.clear();
    shelf.build(plan, data_.level, this, {sx, sy});
    for (int k = 1; k <= kindCount; ++k)
        for (int j = 1; j <= shelf.copies(k); ++j) {
            eng::Sprite* unit = shelf.unit(k, j);
            // Scale 0 hides the copy while leaving its visible flag on; arrowTargets skips nodes
            // at scale 0.
            if (j > 1 && data_.laterCopiesHidden) unit->setScale(0);
            nodes_[cleaning::shelfId(k, j)] = unit;
            homes_[cleaning::shelfId(k, j)] = itemPositions[k][j];
        }
    // Applied after all units exist, so a look overrides what the shelf build set. Texture and tag
    // change on each copy of the kind; opacity can be limited to the first copy.
    for (const auto& look : data_.shelfLooks) {
        for (int j = 1; j <= shelf.copies(look.kind); ++j) {
            eng::Sprite* unit = shelf.unit(look.kind, j);
            if (!look.file.empty()) unit->setTexture(look.file);
            if (look.tag >= 0) unit->setTag(look.tag);
            if (j == 1 || !look.onlyFirstCopy) unit->setOpacity(look.opacity);
        }
    }
}

// Starts all moves at once and returns when the last one ends, so startStep knows how long to
// wait. Moves of 0.5 s delay plus 1 s and of no delay plus 0.8 s give 1.5. An empty list gives 0;
// unknown ids are skipped and add no time.
float CleaningLevel::runMoves(const std::vector<CleanMove>& moves) {
    float longest = 0;
    for (const CleanMove& m : moves) {
        eng::Node* n = node(m.id);
        if (!n) continue;
        std::vector<eng::Action*> parts;
        if (m.to) {
            eng::ActionInterval* move = eng::MoveTo::create(m.seconds, scaled(*m.to));
            parts.push_back(m.easeBackOut ? static_cast<eng::Action*>(eng::EaseBackOut::create(move)) : move);
        }
        if (m.opacity) parts.push_back(eng::FadeTo::create(m.seconds, *m.opacity));
        // A move with neither place nor opacity still lasts its time, so a show or hide can be
        // timed: the node appears after the delay and is hidden after the given seconds.
        if (parts.empty()) parts.push_back(eng::DelayTime::create(m.seconds));
        std::vector<eng::Action*> seq{eng::DelayTime::create(m.delay)};
        if (m.show) seq.push_back(eng::Show::create());
        // At most two parts can exist here, a movement and a fade, and they run side by side.
        seq.push_back(parts.size() == 1 ? parts.front() : eng::Spawn::create(parts[0], parts[1]));
        if (m.hide) seq.push_back(eng::Hide::create());
        n->runAction(eng::Sequence::createWithList(seq));
        longest = std::max(longest, m.delay + m.seconds);
    }
    return longest;
}

// The timer is an action on the level node itself, so stopping the level's actions would also drop
// a pending step change and leave the level stuck.
void CleaningLevel::after(float seconds, std::function<void()> fn) {
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(fn))));
}

// The lock sprite serves as a timer: touches count as locked while any action runs on it.
// Overlapping locks do not add up; the one that ends last decides. A level without a lock sprite
// is never locked.
void CleaningLevel::lockTouches(float seconds) {
    if (touchLockNode) touchLockNode->runAction(eng::DelayTime::create(seconds));
}

bool CleaningLevel::touchesLocked() const { return touchLockNode && touchLockNode->getNumberOfRunningActions() > 0; }

// The id is kept so that stopLoops can end the sound when the level is left; a loop started
// another way would not be found there.
unsigned CleaningLevel::playLoop(const std::string& file) {
    const unsigned id = eng::audio().playEffect(file, true);
    loops_.push_back(id);
    return id;
}

void CleaningLevel::stopLoop(unsigned id) {
    eng::audio().stopEffect(id);
    loops_.erase(std::remove(loops_.begin(), loops_.end(), id), loops_.end());
}

void CleaningLevel::stopLoops() {
    for (unsigned id : loops_) eng::audio().stopEffect(id);
    loops_.clear();
}

void CleaningLevel::speak(const std::string& text) {
    if (!text.empty() && !isLeaving()) TextToSpeechController::text_To_Speech(text.c_str(), strVocalLang);
}

// Ends the current rub sound and lets the next one start. It runs from the timer in playRubSound
// and also early, on release or at the end of a step, so it removes the timer too; otherwise that
// timer could cut off a newer sound.
void CleaningLevel::resetSnd() {
    rubSoundBusy = false;
    eng::audio().stopEffect(rubSoundId);
    unschedule("resetSnd");
}

// Called on many touch moves, so the busy flag keeps copies of the sound from piling up. With
// soundSeconds 1, a continuous rub restarts it about once a second.
void CleaningLevel::playRubSound(const CleanStep& s) {
    if (rubSoundBusy || s.sound.empty()) return;
    rubSoundBusy = true;
    rubSoundId = eng::audio().playEffect(s.sound);
    scheduleOnce([this](float) { resetSnd(); }, s.soundSeconds, "resetSnd");
}

void CleaningLevel::burst(eng::Vec2 design, float delay) {
    if (particleLayer) particleLayer->showParticle(scaled(design), false, delay);
}

// Step machine.

void CleaningLevel::startStep(int index) {
    // A level on its way out (skip, the exit popup's confirm) starts nothing more: no end page, no advert.
    if (isLeaving()) return;
    // Running past the last step is the normal end of the level; a level with no steps ends here
    // at once.
    if (index >= static_cast<int>(data_.steps.size())) return endLevel();
    stepIndex = index;
    const CleanStep& s = data_.steps[index];
    cleaningStep = s.number;
    cleaningSubStep = 0;
    stepActive = false;
    doneCount = 0;
    heldIndex = -1;
    isHolding = false;
    // A step uses just one of the three lists, so the longest gives enough flags for whichever it
    // is.
    targetDone.assign(std::max({s.pieces.size(), s.rubTargets.size(), s.goods.size()}), false);
    if (s.onStart) s.onStart(*this);
    if (s.speakAtStart) speak(s.instruction);
    const float entry = runMoves(s.entry);
    // Touches are ignored until the entry moves end, because stepActive is still false. The
    // callback carries the index and does nothing if the level has moved to another step
    // meanwhile.
    after(entry, [this, index] {
        if (stepIndex != index) return;
        const CleanStep& now = data_.steps[index];
        stepActive = true;
        cleaningSubStep = now.subStep;
        if (!now.speakAtStart) speak(now.instruction);
        ShowArrow();
    });
}

// Does nothing unless the step is active, so a second call cannot skip a step. The active and held
// state is cleared first, which makes the rest of the current touch go unheard.
void CleaningLevel::finishStep() {
    const CleanStep* s = step();
    if (!s || !stepActive) return;
    stepActive = false;
    isHolding = false;
    heldIndex = -1;
    HideArrow();
    runMoves(s->exit);
    // The popup keeps a scale other than 0 until this ends, so a following step outside any popup
    // takes no touches before then.
    if (s->closesPopup) {
        if (eng::Layer* p = popup(s->popup))
            p->runAction(eng::Sequence::create(eng::DelayTime::create(s->closeDelay),
                                               eng::EaseBackIn::create(eng::ScaleTo::create(s->closeSeconds, 0))));
    }
    if (s->onDone) s->onDone(*this);
    const int next = stepIndex + 1;
    // Only nextAfter sets the gap to the next step; the length of the exit moves is not waited
    // for, so longer ones overlap the next step's entry.
    after(s->nextAfter, [this, next] { startStep(next); });
}

void CleaningLevel::endLevel() {
    cleaningStep = data_.steps.empty() ? 0 : data_.steps.back().number + 1;
    cleaningSubStep = 0;
    // Past the last index, so step() returns null and later touches find nothing to act on.
    stepIndex = static_cast<int>(data_.steps.size());
    stepActive = false;
    isHolding = false;
    HideArrow();
    resetSnd();
    if (data_.endBurstAt && particleLayer)
        particleLayer->showParticle(scaled(*data_.endBurstAt), true, data_.endBurstDelay);
    if (settingPanel && settingPanel->skipButton) {
        settingPanel->skipButton->stopAllActions();
        settingPanel->skipButton->setScale(0);
    }
    if (completePopup) completePopup->CompletePopupFunc();
}

// Arrows.

std::vector<eng::Vec2> CleaningLevel::arrowTargets(const CleanStep& s) const {
    if (s.arrowsAt) return s.arrowsAt(*this);
    if (!s.arrowPoints.empty()) return s.arrowPoints;
    std::vector<eng::Vec2> out;
    auto add = [&](const std::string& id) {
        const eng::Node* n = node(id);
        if (!n || !n->isVisible() || n->getScale() == 0) return;
        const eng::Vec2 at{n->getPositionX() / sx, n->getPositionY() / sy};
        if (at.x < 0 || at.x > 1024 || at.y < 0 || at.y > 768) return;
        out.push_back(at);
    };
    switch (s.kind) {
        case StepKind::Bin:
            for (const auto& id : s.pieces)
                if (const eng::Node* n = node(id); n && n->getOpacity() == 255) add(id);
            break;
        case StepKind::Tap:
            if (const eng::Node* n = node(s.target); n && n->getOpacity() == 255) add(s.target);
            break;
        case StepKind::Rub:
            for (size_t i = 0; i < s.rubTargets.size(); ++i)
                if (i >= targetDone.size() || !targetDone[i]) add(s.rubTargets[i].id);
            break;
        case StepKind::Place:
            for (size_t i = 0; i < s.goods.size(); ++i) {
                const eng::Node* n = node(s.goods[i].id);
                if (!n || n->getOpacity() != 255 || (i < targetDone.size() && targetDone[i])) continue;
                // Places are often hidden markers: the arrow goes where the good settles.
                if (s.arrowsAtTargets)
                    out.push_back(s.goods[i].spot ? *s.goods[i].spot : homeOf(s.goods[i].target));
                else
                    add(s.goods[i].id);
            }
            break;
        case StepKind::Choose:
        case StepKind::Custom:
            break;
    }
    return out;
}

void CleaningLevel::ShowArrow() {
    HideArrow();
    const CleanStep* s = step();
    if (!s || !stepActive || !s->showsArrows) return;
    // The hand takes the place of the arrows while nothing is held. Once the tool is picked up the
    // same call falls through and points at the targets instead.
    if (s->handAt && hintLayer && !isHolding) return hintLayer->pressHint(0, scaled(*s->handAt));
    const cleaning::ArrowStyle& style = data_.arrows;
    const std::vector<eng::Vec2> points = arrowTargets(*s);
    const float rise = arrowRise(*s);
    // Points beyond the number of arrows are dropped: with three arrows and five points, the first
    // three are marked.
    for (size_t i = 0; i < points.size() && i + 1 < arrowHints.size(); ++i) {
        eng::Sprite* a = arrowHints[i + 1];
        const eng::Vec2 at = scaled(points[i] + eng::Vec2{0, rise});
        a->setPosition(at);
        a->setVisible(true);
        a->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(style.seconds, at + eng::Vec2{0, style.bob * sy}),
                                  eng::MoveTo::create(style.seconds, at))));
    }
}

void CleaningLevel::HideArrow() {
    if (hintLayer) hintLayer->HideHandHint();
    for (eng::Sprite* a : arrowHints) {
        if (!a) continue;
        // The endless bobbing must stop before the arrow is parked, or it would carry the arrow
        // back.
        a->stopAllActions();
        a->setVisible(false);
        a->setPosition(kParked);
    }
}

// Touches.

void CleaningLevel::touchBegan(eng::Vec2 p) {
    // Done before any step check, so a touch silences the voice even while the level is not
    // accepting input.
    if (data_.silenceVoiceOnTouch) {
        if (settingPanel) settingPanel->unscheduleIdleVocals();
        eng::audio().stopEffect(static_cast<unsigned>(AudioID));
    }
    const CleanStep* s = step();
    // While a piece is held, a second finger is ignored, so heldIndex and heldZ keep belonging to
    // the first piece.
    if (!s || !stepActive || isHolding) return;
    // A step without a popup needs all popups fully closed; a step inside one needs that popup
    // fully open.
    if (s->popup.empty() ? anyPopupShowing() : !isOpen(s->popup)) return;
    switch (s->kind) {
        case StepKind::Bin:
            return binBegan(*s, p);
        case StepKind::Tap:
            return tapBegan(*s, p);
        case StepKind::Rub:
            return rubBegan(*s, p);
        case StepKind::Place:
            return placeBegan(*s, p);
        case StepKind::Choose:
            return chooseBegan(*s, p);
        case StepKind::Custom:
            if (s->customBegan) s->customBegan(*this, p);
            return;
    }
}

void CleaningLevel::touchMoved(eng::Vec2 p) {
    const CleanStep* s = step();
    if (!s || !stepActive) return;
    // Custom steps are served before the isHolding test because they keep track of their own
    // dragging.
    if (s->kind == StepKind::Custom) {
        if (s->customMoved) s->customMoved(*this, p);
        return;
    }
    if (!isHolding || heldIndex < 0) return;
    switch (s->kind) {
        case StepKind::Bin:
            if (eng::Node* n = node(s->pieces[heldIndex])) n->setPosition(p);
            return;
        case StepKind::Rub:
            return rubMoved(*s, p);
        case StepKind::Place:
            return placeMoved(*s, p);
        default:
            return;
    }
}

void CleaningLevel::touchEnded(eng::Vec2 p) {
    const CleanStep* s = step();
    if (!s || !stepActive) return;
    if (s->kind == StepKind::Custom) {
        if (s->customEnded) s->customEnded(*this, p);
        return;
    }
    if (!isHolding || heldIndex < 0) return;
    switch (s->kind) {
        case StepKind::Bin:
            return binEnded(*s);
        case StepKind::Rub:
            return rubEnded(*s);
        case StepKind::Place:
            return placeEnded(*s);
        default:
            return;
    }
}

void CleaningLevel::backKey() {
    // At most the sounds stop: the step's pending call-backs stay, so the level can always be finished.
    if (data_.backKeyStopsSounds) eng::audio().stopAllEffects();
}

// Binning.

void CleaningLevel::binBegan(const CleanStep& s, eng::Vec2 p) {
    if (touchesLocked()) return;
    int picked = -1;
    // The loop does not stop at a match, so where pieces overlap the last one in the list is
    // taken.
    for (size_t i = 0; i < s.pieces.size(); ++i) {
        const eng::Node* n = node(s.pieces[i]);
        if (n && n->getOpacity() == 255 && holds(n, p)) picked = static_cast<int>(i);
    }
    if (picked < 0) return;
    eng::Node* piece = node(s.pieces[picked]);
    // Ends a flight home from an earlier miss, which would otherwise pull the piece away from the
    // finger.
    piece->stopAllActions();
    HideArrow();
    // While a piece is held, the first arrow shows where to drop it rather than what to pick up.
    if (arrowHints.size() > 1) {
        eng::Sprite* a = arrowHints[1];
        const eng::Vec2 at = scaled(s.binArrowAt + eng::Vec2{0, arrowRise(s)});
        a->setPosition(at);
        a->setVisible(true);
        a->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(data_.arrows.seconds, at + eng::Vec2{0, data_.arrows.bob * sy}),
                                  eng::MoveTo::create(data_.arrows.seconds, at))));
    }
    eng::audio().playEffect("tool_pick_up.mp3");
    // Remembered so that a miss can put the piece back at its old depth.
    heldZ = piece->getLocalZOrder();
    piece->setLocalZOrder(s.pickZ);
    heldIndex = picked;
    isHolding = true;
}

void CleaningLevel::binEnded(const CleanStep& s) {
    // A piece let go while the exit popup is up goes home, so nothing stays held behind it.
    const int index = heldIndex;
    eng::Node* piece = node(s.pieces[index]);
    isHolding = false;
    heldIndex = -1;
    HideArrow();
    const eng::Rect pieceBox = piece->getBoundingBox();
    // An explicit bin area wins over the box of a target node; it is in design units and has to be
    // scaled to match the piece's box.
    eng::Rect binBox;
    if (s.binRect)
        binBox = {scaled(s.binRect->origin), {s.binRect->size.width * sx, s.binRect->size.height * sy}};
    else if (const eng::Node* t = node(s.binTarget))
        binBox = t->getBoundingBox();
    const eng::Vec2 home = scaled(homeOf(s.pieces[index]));
    if (isExitShow || !pieceBox.intersectsRect(binBox)) {
        piece->setLocalZOrder(heldZ);
        lockTouches(s.missLock);
        piece->runAction(
            eng::Sequence::create(eng::MoveTo::create(0.5, home), eng::CallFunc::create([this] { ShowArrow(); })));
        return;
    }
    // Counted and used in the same step: a second touch while it falls cannot take it again.
    piece->setOpacity(250);
    targetDone[index] = true;
    ++doneCount;
    piece->setLocalZOrder(0);
    piece->setPosition(scaled(kBinMouth));
    const eng::Vec2 after = s.backToShelfHidden ? home : scaled(kParked);
    // The sound waits on the lock sprite, so this action also counts as a touch lock; it ends
    // within the 0.3 s lock set below.
    if (touchLockNode) {
        touchLockNode->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1), eng::CallFunc::create([] { eng::audio().playEffect("in dust bin.mp3"); })));
    } else {
        eng::audio().playEffect("in dust bin.mp3");
    }
    lockTouches(0.3f);
    // Decided now, because the fall goes on after finishStep has run; its callback must not bring
    // arrows back for the last piece.
    const bool last = doneCount >= static_cast<int>(s.pieces.size());
    piece->runAction(eng::Sequence::create(eng::JumpTo::create(0.3, scaled(kBinFloor), 100, 1), eng::Hide::create(),
                                           eng::Place::create(after), eng::CallFunc::create([this, last] {
                                               if (!last) ShowArrow();
                                           })));
    // The delay equals the 0.3 s jump, so the burst appears as the piece lands.
    if (const eng::Node* bin = node(s.bin)) burst({bin->getPositionX() / sx, bin->getPositionY() / sy}, 0.3f);
    if (last) finishStep();
}

// Tapping.

void CleaningLevel::tapBegan(const CleanStep& s, eng::Vec2 p) {
    eng::Node* t = node(s.target);
    if (s.tapRect) {
        const eng::Rect r{scaled(s.tapRect->origin), {s.tapRect->size.width * sx, s.tapRect->size.height * sy}};
        if (!r.containsPoint(p) || (t && t->getNumberOfRunningActions() > 0)) return;
    } else {
        if (!t || t->getOpacity() != 255 || !holds(t, p)) return;
        t->setOpacity(s.markOpacity);
    }
    if (!s.tapSound.empty()) eng::audio().playEffect(s.tapSound);
    // The popup grows while the next step is being prepared; that step's touches wait until its
    // scale is exactly 1.
    if (eng::Layer* pop = popup(s.opens)) {
        eng::ActionInterval* grow = eng::ScaleTo::create(s.openSeconds, 1);
        pop->runAction(eng::Sequence::create(
            eng::DelayTime::create(s.openDelay),
            s.openEaseBackOut ? static_cast<eng::Action*>(eng::EaseBackOut::create(grow)) : grow));
    }
    finishStep();
}

// Rubbing.

void CleaningLevel::rubBegan(const CleanStep& s, eng::Vec2 p) {
    eng::Node* tool = node(s.tool);
    if (touchesLocked() || !tool || tool->getOpacity() != 255 || !holds(tool, p)) return;
    // With idleToolOnly the tool cannot be caught while it is still gliding home or in.
    if (s.idleToolOnly && tool->getNumberOfRunningActions() > 0) return;
    tool->stopAllActions();
    eng::audio().playEffect("tool_pick_up.mp3");
    cleaningSubStep = s.subStep;
    // There is only one tool, so 0 serves merely to pass the heldIndex test in touchMoved and
    // touchEnded.
    heldIndex = 0;
    isHolding = true;
    if (s.handAt) ShowArrow();
}

// Each move event in contact with a target shifts its opacity by the rule's delta, so progress
// follows the number of events, not the distance. With a delta of -15, a stain at 255 goes to 240
// on the first. The event that finds the limit reached completes the target, so one more contact
// is needed after the last shift.
void CleaningLevel::rubMoved(const CleanStep& s, eng::Vec2 p) {
    if (eng::Node* tool = node(s.tool)) tool->setPosition(p + scaled(s.toolAt));
    toolTipDot->setPosition(p + scaled(s.dotAt));
    toolTipDot->setScale(s.dotScale * sx, s.dotScale * sy);
    if (!s.soundOnlyOnTarget) playRubSound(s);
    for (size_t i = 0; i < s.rubTargets.size(); ++i) {
        const cleaning::RubTarget& t = s.rubTargets[i];
        eng::Node* n = node(t.id);
        // boxesMeet is false for a missing node, so n can be used without a check from here on.
        if (targetDone[i] || !boxesMeet(toolTipDot, n)) continue;
        if (s.soundOnlyOnTarget) playRubSound(s);
        if (!t.rule.reached(n->getOpacity())) {
            n->setOpacity(n->getOpacity() + t.rule.delta);
            for (const auto& f : t.followers)
                if (eng::Node* fn = node(f.id)) fn->setOpacity(fn->getOpacity() + f.delta);
            continue;
        }
        targetDone[i] = true;
        ++doneCount;
        // Snaps to the clean end state whatever opacity the steps arrived at: a fading stain
        // vanishes, a picture being revealed becomes fully opaque. Followers go by the sign of
        // their own delta, so one may appear while the stain fades.
        auto finish = [](eng::Node* target, int delta) {
            if (delta < 0) {
                target->setOpacity(0);
                target->setScale(0);
            } else {
                target->setOpacity(255);
            }
        };
        finish(n, t.rule.delta);
        for (const auto& f : t.followers)
            if (eng::Node* fn = node(f.id)) finish(fn, f.delta);
        if (t.burst) burst(homeOf(t.id), 0);
        ShowArrow();
    }
    // Finishing in mid-rub clears the hold, so rubEnded does not run for this touch and the tool
    // stays where it is unless the exit moves or onDone carry it away. A step with no targets ends
    // on the first move.
    if (doneCount < static_cast<int>(s.rubTargets.size())) return;
    resetSnd();
    cleaningSubStep = 0;
    lockTouches(1);
    finishStep();
}

void CleaningLevel::rubEnded(const CleanStep& s) {
    isHolding = false;
    heldIndex = -1;
    cleaningSubStep = 0;
    resetSnd();
    // Covers the pause before the tool starts home; after that it can be caught again on the way
    // unless idleToolOnly is set.
    lockTouches(s.releaseDelay);
    if (eng::Node* tool = node(s.tool))
        tool->runAction(eng::Sequence::create(eng::DelayTime::create(s.releaseDelay),
                                              eng::MoveTo::create(0.5, scaled(s.toolHome)),
                                              eng::CallFunc::create([this, &s] {
                                                  // The step may have finished before the tool gets
                                                  // home, so the pointer is compared with the current
                                                  // step before the hint returns.
                                                  if (s.handAt && step() == &s) ShowArrow();
                                              })));
}

// Restocking.

void CleaningLevel::placeBegan(const CleanStep& s, eng::Vec2 p) {
    if (touchesLocked()) return;
    // Here the first match wins, so goods earlier in the list take precedence where they overlap.
    for (size_t i = 0; i < s.goods.size(); ++i) {
        eng::Node* g = node(s.goods[i].id);
        if (targetDone[i] || !g || g->getOpacity() != 255 || !holds(g, p)) continue;
        g->stopAllActions();
        HideArrow();
        if (!s.pickSound.empty()) eng::audio().playEffect(s.pickSound);
        // Shows the shadow half-transparent as a preview of the place. One already visible at 255
        // is left alone, and the value 150 is how placeEnded later recognises a preview.
        if (eng::Node* shadow = node(s.goods[i].shadow);
            shadow && (!shadow->isVisible() || shadow->getOpacity() != 255)) {
            shadow->setVisible(true);
            shadow->setOpacity(150);
        }
        heldZ = g->getLocalZOrder();
        g->setLocalZOrder(s.pickZ);
        heldIndex = static_cast<int>(i);
        isHolding = true;
        return;
    }
}

void CleaningLevel::placeMoved(const CleanStep& s, eng::Vec2 p) {
    eng::Node* g = node(s.goods[heldIndex].id);
    if (!g) return;
    g->setPosition(p);
    // In this mode touching the target is enough and no release is needed. place() clears the
    // hold, so later moves of the same touch are ignored.
    if (s.placeWhileMoving && boxesMeet(g, node(s.goods[heldIndex].target))) place(s, heldIndex);
}

// With placeWhileMoving a hit has already been handled during the move, so a release that gets
// here is always a miss.
void CleaningLevel::placeEnded(const CleanStep& s) {
    const int index = heldIndex;
    const cleaning::PlaceGood& good = s.goods[index];
    eng::Node* g = node(good.id);
    // A good let go while the exit popup is up goes home, so nothing stays held behind it.
    if (!s.placeWhileMoving && !isExitShow && boxesMeet(g, node(good.target))) return place(s, index);
    isHolding = false;
    heldIndex = -1;
    // Only a preview is taken down. Its opacity goes back to 255 while hidden, and the next
    // pick-up shows it at 150 again.
    if (eng::Node* shadow = node(good.shadow); shadow && s.hideShadowOnMiss && shadow->getOpacity() == 150) {
        shadow->setVisible(false);
        shadow->setOpacity(255);
    }
    g->setLocalZOrder(heldZ);
    // The good stays where it was dropped and can be picked up from there; the exit popup
    // overrides this and sends it home.
    if (s.missStaysPut && !isExitShow) return ShowArrow();
    lockTouches(s.missLock);
    g->runAction(eng::Sequence::create(eng::MoveTo::create(0.5, scaled(good.home)),
                                       eng::CallFunc::create([this] { ShowArrow(); })));
}

void CleaningLevel::place(const CleanStep& s, int index) {
    const cleaning::PlaceGood& good = s.goods[index];
    eng::Node* g = node(good.id);
    isHolding = false;
    heldIndex = -1;
    // Counted and used in the same step: a second touch while it settles cannot take it again.
    g->setOpacity(250);
    targetDone[index] = true;
    ++doneCount;
    eng::audio().playEffect("put.mp3");
    const eng::Node* target = node(good.target);
    // An explicit spot wins, then the target's current position, then the good's own home. All are
    // in design units, hence the division by the scale.
    const eng::Vec2 spot = good.spot ? *good.spot
                           : target  ? eng::Vec2{target->getPositionX() / sx, target->getPositionY() / sy}
                                     : good.home;
    eng::Node* shadow = node(good.shadow);
    // The good jumps and disappears while its shadow, now fully opaque, appears after the same 0.3
    // s, so the shadow stands in for the good from then on. In the other mode the good itself
    // slides into place and the shadow is removed.
    if (s.settle == cleaning::Settle::JumpOntoShadow) {
        if (shadow) {
            shadow->setVisible(false);
            shadow->setOpacity(255);
            shadow->runAction(eng::Sequence::create(eng::DelayTime::create(0.3), eng::Show::create()));
        }
        g->runAction(eng::Sequence::create(eng::JumpTo::create(0.3, scaled(spot), 100, 1), eng::Hide::create(),
                                           eng::ScaleTo::create(0, 0.0f)));
    } else {
        if (shadow) {
            shadow->setVisible(false);
            shadow->setOpacity(0);
        }
        g->setLocalZOrder(heldZ);
        g->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.3),
            eng::Spawn::create(eng::MoveTo::create(0.5, scaled(spot)), eng::FadeTo::create(0.5, 250))));
    }
    if (s.burstOnPlace) burst(s.burstAt ? *s.burstAt : spot, s.burstDelay);
    const bool last = doneCount >= static_cast<int>(s.goods.size());
    if (!last) ShowArrow();
    // Runs after the good has been counted but before the step finishes, so the hook still sees
    // this step as active.
    if (s.onPlaced) s.onPlaced(*this, index);
    if (last) finishStep();
}

// Choosing.

void CleaningLevel::chooseBegan(const CleanStep& s, eng::Vec2 p) {
    eng::Node* close = node(s.closeButton);
    if (close && close->getScale() != 0 && close->getOpacity() == 255 && holds(close, p)) {
        eng::audio().playEffect("pop_13.mp3");
        // 250 marks the button as used, so it cannot be pressed again; stopping its actions ends
        // the pulsing before the closing bounce.
        close->setOpacity(250);
        close->stopAllActions();
        close->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.1, 0.8f * sx, 0.8f * sy), eng::ScaleTo::create(0.1, sx, sy)));
        return finishStep();
    }
    for (size_t i = 0; i < s.choices.size(); ++i) {
        if (!holds(node(s.choices[i]), p)) continue;
        eng::audio().playEffect("pop_13.mp3");
        // Counts from 1 to match the picture names: the third choice has index 2 and puts 3 into
        // choicePattern.
        lastChoice = static_cast<int>(i) + 1;
        if (eng::Sprite* shown = sprite(s.display)) {
            shown->setTexture(cleaning::format(s.choicePattern, lastChoice));
            burst(homeOf(s.display), 0);
        }
        // The first choice starts the button pulsing; the check for running actions keeps later
        // choices from stacking more pulses on it.
        if (close && close->getNumberOfRunningActions() == 0)
            close->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::ScaleTo::create(0.5, 0.8f * sx, 0.8f * sy), eng::ScaleTo::create(0.5, sx, sy))));
        return;
    }
}
