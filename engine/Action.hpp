/*
 * Defines the actions that change a node and the contract that lets them be nested. An action is
 * bound with startWithTarget and then stepped until it returns a leftover of zero or more;
 * containers treat their parts in the same way. Instants work in execute and give the whole step
 * back, plain intervals work in update with a fraction of their duration, and containers replace
 * step itself. An object holds the progress of a single run, so it can't serve two nodes at the
 * same time. Containers and eases hold their parts through RefPtr.
 */
#pragma once
// Actions: small step objects that change a node over time and end exactly on their targets.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

namespace eng {

class Node;

// Base of the instants and intervals. The target is a plain pointer, so an action doesn't keep its
// node alive, and a start must come before the first step because actions such as MoveTo use the
// target without a check.
class Action : public Ref {
public:
    // Binds to a node and reads its start values; called again by repeats for each run.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt; returns the time left over when the action finished in this step, or a negative value.
    virtual double step(double dt) = 0;
    // For runs that are cut short; containers don't call it on a part that has finished. Override
    // it where a half-done run would leave the node in a passing state, as Blink does.
    virtual void stop() {}
    virtual double getDuration() const { return 0; }
    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return original_; }
    // Kept apart from the target: startWithTarget doesn't set it, and startPart doesn't hand it to
    // parts.
    void setOriginalTarget(Node* n) { original_ = n; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // Shared by an action and all its parts; set when the action is stopped, so a part's callback that stops
    // its own action ends the whole chain at once.
    void setCancelToken(std::shared_ptr<bool> t) { cancel_ = std::move(t); }
    const std::shared_ptr<bool>& cancelToken() const { return cancel_; }
    // Without a token this is false, so an action run on its own pointer alone never counts as
    // cancelled.
    bool cancelled() const { return cancel_ && *cancel_; }
    // The flag is set before stop(), so whatever stop() sets off already finds the action
    // cancelled. A container in the middle of a step notices it when its part returns.
    void cancel() {
        if (cancel_) *cancel_ = true;
        stop();
    }

protected:
    std::shared_ptr<bool> cancel_;
    // Hands this action's token to a part and starts it.
    void startPart(Action* part) {
        // The token goes first, because a part that is itself a Spawn starts its own parts inside
        // startWithTarget and passes its token on to them there.
        part->setCancelToken(cancel_);
        part->startWithTarget(target_);
    }
    Node* target_ = nullptr;
    Node* original_ = nullptr;
    int tag_ = -1;
};

// Runs once on its first step and uses no time.
class ActionInstant : public Action {
public:
    // Giving back the whole step lets a sequence go on to its next part within the same frame.
    double step(double dt) override {
        execute();
        return dt;
    }
    virtual void execute() = 0;
};

// Runs over a duration; update(t) gets t in [0, 1] and is given exactly 1 on the last step.
class ActionInterval : public Action {
public:
    // A negative duration counts as 0, which finishes on the first step.
    explicit ActionInterval(double duration) : duration_(duration < 0 ? 0 : duration) {}
    // Overrides call this before their own work: it sets target_ and rewinds the clock. Without
    // the rewind a repeated run would begin at its end and finish at once.
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
    }
    double step(double dt) override;
    double getDuration() const override { return duration_; }
    // Containers replace step and don't touch the clock, so for them this stays 0.
    double getElapsed() const { return elapsed_; }
    virtual void update(float t) = 0;

protected:
    // Containers pass 0 to the constructor and fill this in from their parts.
    double duration_;
    double elapsed_ = 0;
};

using ActionList = std::vector<RefPtr<Action>>;

// Plays its parts one after another. Null entries are left out, and the duration is the sum of the
// rest.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<Action*> actions);
    // Casts each pointer to Action*, so that different action types fit into one list; the braces
    // then select the overload above.
    template <class... A>
    static Sequence* create(A*... actions) { return create({static_cast<Action*>(actions)...}); }
    static Sequence* createWithList(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    // Does nothing because the work is in step; ActionInterval requires the method.
    void update(float) override {}

private:
    explicit Sequence(const std::vector<Action*>& actions);
    ActionList actions_;
    // The part whose turn it is; equal to the number of parts once the sequence has finished.
    size_t index_ = 0;
    // Tells a part that is running from one whose turn has come but which hasn't yet read its
    // start values.
    bool currentStarted_ = false;
};

// Plays its parts side by side. Each one gets the full step, and the whole ends with the part that
// finishes last.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<Action*> actions);
    template <class... A>
    static Spawn* create(A*... actions) { return create({static_cast<Action*>(actions)...}); }
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    void update(float) override {}

private:
    explicit Spawn(const std::vector<Action*>& actions);
    ActionList actions_;
    // One flag for each part, sized and cleared at every start. A finished part is neither stepped
    // nor stopped again.
    std::vector<bool> done_;
};

// Runs its action a number of times; counts are unsigned 64-bit so 4294967295 stays huge.
class Repeat : public ActionInterval {
public:
    static Repeat* create(Action* action, uint64_t times);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    void update(float) override {}
    uint64_t getTimes() const { return times_; }

private:
    Repeat(Action* action, uint64_t times);
    RefPtr<Action> inner_;
    uint64_t times_;
    // Finished runs since the last start, not a total over the object's life.
    uint64_t done_ = 0;
    // Cleared after each finished run, which makes the next run bind the inner action again.
    bool innerStarted_ = false;
};

// Ends only from outside, through cancel() or by no longer being stepped. In a Sequence, no part
// after it gets its turn.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(Action* action);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    void update(float) override {}

private:
    explicit RepeatForever(Action* action);
    RefPtr<Action> inner_;
    bool innerStarted_ = false;
};

// Changes nothing on the node; it only takes up time, for example between two parts of a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double d) { return makeAuto<DelayTime>(d); }
    explicit DelayTime(double d) : ActionInterval(d) {}
    void update(float) override {}
};

// Reads the position once at the start and writes absolute positions from it, so it overwrites
// whatever else moves the node during the run.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(double d, Vec2 to) { return makeAuto<MoveTo>(d, to); }
    MoveTo(double d, Vec2 to) : ActionInterval(d), end_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_, end_;
};

class MoveBy : public MoveTo {
public:
    static MoveBy* create(double d, Vec2 by) { return makeAuto<MoveBy>(d, by); }
    // MoveTo gets the distance as its end only for the time being; each start replaces it with
    // start plus delta_.
    MoveBy(double d, Vec2 by) : MoveTo(d, by), delta_(by) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 delta_;
};

// The two axes run independently, each from the scale the node has at the start.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double d, float s) { return makeAuto<ScaleTo>(d, s, s); }
    static ScaleTo* create(double d, float sx, float sy) { return makeAuto<ScaleTo>(d, sx, sy); }
    ScaleTo(double d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double d, float s) { return makeAuto<ScaleBy>(d, s, s); }
    static ScaleBy* create(double d, float sx, float sy) { return makeAuto<ScaleBy>(d, sx, sy); }
    // The factors also fill the end values until the first start multiplies them by the node's
    // scale.
    ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    void startWithTarget(Node* target) override;

private:
    float byX_, byY_;
};

// Takes the shortest way from the start (read modulo 360) with one ±360 correction, so "to 720" turns once a run.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(double d, float angle) { return makeAuto<RotateTo>(d, angle); }
    RotateTo(double d, float angle) : ActionInterval(d), dst_(angle) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // dst_ keeps the angle as given, while end_ is that angle after the correction. Each start
    // works out end_ from dst_ again, so corrections don't pile up over repeats.
    float dst_, start_ = 0, diff_ = 0, end_ = 0;
};

// Takes no shortest way: an angle of 720 makes two full turns in one run.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double d, float angle) { return makeAuto<RotateBy>(d, angle); }
    RotateBy(double d, float angle) : ActionInterval(d), delta_(angle) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double d, int opacity) { return makeAuto<FadeTo>(d, opacity); }
    // Opacity runs from 0 to 255, and a target outside that range is clamped, so 300 becomes 255.
    FadeTo(double d, int opacity) : ActionInterval(d), to_(std::clamp(opacity, 0, 255)) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    int from_ = 255, to_;
};

// Starts from the opacity the node has, not from 0, so a node already at 255 doesn't change.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double d) { return makeAuto<FadeIn>(d); }
    explicit FadeIn(double d) : FadeTo(d, 255) {}
};

// Leaves the node at opacity 0 but doesn't call setVisible or remove it.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double d) { return makeAuto<FadeOut>(d); }
    explicit FadeOut(double d) : FadeTo(d, 0) {}
};

// Hops along a line; a negative height dips.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(double d, Vec2 delta, float height, int jumps) {
        return makeAuto<JumpBy>(d, delta, height, jumps);
    }
    // Fewer than one jump is raised to 1; with 0 the hop fraction would stay 0 and there would be
    // no arc.
    JumpBy(double d, Vec2 delta, float height, int jumps)
        : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_, delta_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(double d, Vec2 to, float height, int jumps) {
        return makeAuto<JumpTo>(d, to, height, jumps);
    }
    // The point stands in for JumpBy's distance only until the start works out the real one.
    JumpTo(double d, Vec2 to, float height, int jumps) : JumpBy(d, to, height, jumps), to_(to) {}
    void startWithTarget(Node* target) override;
    // Lands exactly on the point: start + (to - start) can miss it by a rounding step.
    void update(float t) override;

private:
    Vec2 to_;
};

// Toggles visibility; the node ends as visible as it started.
class Blink : public ActionInterval {
public:
    static Blink* create(double d, int blinks) { return makeAuto<Blink>(d, blinks); }
    // At least one blink, because update divides by this count.
    Blink(double d, int blinks) : ActionInterval(d), blinks_(blinks < 1 ? 1 : blinks) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int blinks_;
    bool originalVisible_ = true;
};

// Percentage of a progress timer.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(double d, float from, float to) { return makeAuto<ProgressFromTo>(d, from, to); }
    ProgressFromTo(double d, float from, float to) : ActionInterval(d), from_(from), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float from_, to_;
    // When set, each start takes from_ from the timer and drops the value given to the
    // constructor.
    bool readStart_ = false;
};

// Runs from the percentage the timer has at the start; the 0 passed as the beginning is used only
// if the target is not a ProgressTimer, where update does nothing anyway.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(double d, float to) { return makeAuto<ProgressTo>(d, to); }
    ProgressTo(double d, float to) : ProgressFromTo(d, 0, to) { readStart_ = true; }
};

// Frames from a list of picture files with a fixed delay each; the sprite keeps the last frame shown.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<std::string>& files, float delayPerFrame, unsigned loops = 1) {
        return makeAuto<Animation>(files, delayPerFrame, loops);
    }
    Animation(std::vector<std::string> files, float delay, unsigned loops)
        : files_(std::move(files)), delay_(delay), loops_(loops < 1 ? 1 : loops) {}
    // An Animate works out its duration when it is made, so files, delay and loops should be
    // settled before that; later changes don't alter its length.
    void addSpriteFrameWithFile(const std::string& f) { files_.push_back(f); }
    void setDelayPerUnit(float d) { delay_ = d; }
    void setLoops(unsigned l) { loops_ = l < 1 ? 1 : l; }
    const std::vector<std::string>& files() const { return files_; }
    float delay() const { return delay_; }
    unsigned loops() const { return loops_; }

private:
    std::vector<std::string> files_;
    float delay_;
    unsigned loops_;
};

// Needs a Sprite as its target. On another node the time passes but no picture is set.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RefPtr<Animation> animation_;
    // Index of the file last set, or -1 for none; it saves setting the same texture again on every
    // frame.
    int shown_ = -1;
};

// An ease wraps an interval action and bends its time; every ease gives exactly 1 at the end.
class EaseAction : public ActionInterval {
public:
    using Curve = float (*)(float);
    // The inner action must not be null, since its duration is read here. It should do its work in
    // update: a Sequence or Spawn works in step, so an ease would not advance its parts.
    EaseAction(ActionInterval* inner, Curve curve)
        : ActionInterval(inner->getDuration()), inner_(inner), curve_(curve) {}
    void startWithTarget(Node* target) override;
    // At 1 the curve isn't asked, so its rounding can't keep the inner action from its exact end.
    // Before that, the value passed on may lie below 0 or above 1.
    void update(float t) override { inner_->update(t == 1.0f ? 1.0f : curve_(t)); }
    void stop() override { inner_->stop(); }

private:
    RefPtr<ActionInterval> inner_;
    Curve curve_;
};

float easeBackIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);

// The inner action runs past its end and comes back to it.
class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(ActionInterval* inner) { return makeAuto<EaseBackOut>(inner); }
    explicit EaseBackOut(ActionInterval* inner) : EaseAction(inner, &easeBackOut) {}
};

// The inner action first pulls back behind its start, then runs to its end without overshooting.
class EaseBackIn : public EaseAction {
public:
    static EaseBackIn* create(ActionInterval* inner) { return makeAuto<EaseBackIn>(inner); }
    explicit EaseBackIn(ActionInterval* inner) : EaseAction(inner, &easeBackIn) {}
};

// Pulls back at the start and overshoots near the end.
class EaseBackInOut : public EaseAction {
public:
    static EaseBackInOut* create(ActionInterval* inner) { return makeAuto<EaseBackInOut>(inner); }
    explicit EaseBackInOut(ActionInterval* inner) : EaseAction(inner, &easeBackInOut) {}
};

class Show : public ActionInstant {
public:
    static Show* create() { return makeAuto<Show>(); }
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return makeAuto<Hide>(); }
    void execute() override;
};

// Depends on the state it finds, so two runs cancel out, unlike Show and Hide, which can be
// repeated freely.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return makeAuto<ToggleVisibility>(); }
    void execute() override;
};

// Sets the flip instead of toggling it, so false turns it off again. A target that isn't a Sprite
// is left alone.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool x) { return makeAuto<FlipX>(x); }
    explicit FlipX(bool x) : flip_(x) {}
    void execute() override;

private:
    bool flip_;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool y) { return makeAuto<FlipY>(y); }
    explicit FlipY(bool y) : flip_(y) {}
    void execute() override;

private:
    bool flip_;
};

// Moves the node in no time, so a following MoveBy in a Sequence starts from this point.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 p) { return makeAuto<Place>(p); }
    explicit Place(Vec2 p) : at_(p) {}
    void execute() override;

private:
    Vec2 at_;
};

// Calls a closure; it may stop actions, remove nodes, replace the scene or switch the dispatcher.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) { return makeAuto<CallFunc>(std::move(fn)); }
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;

private:
    // Kept as long as the action itself, so whatever the closure captures by value lives that long
    // too.
    std::function<void()> fn_;
};

// Calls a closure with the action's target.
class CallFuncN : public ActionInstant {
public:
    // The closure gets target_, the node the action was started on, not the original target.
    static CallFuncN* create(std::function<void(Node*)> fn) { return makeAuto<CallFuncN>(std::move(fn)); }
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

class RemoveSelf : public ActionInstant {
public:
    // Asks for cleanup unless the caller says otherwise; the flag goes unchanged to
    // removeFromParentAndCleanup.
    static RemoveSelf* create(bool cleanup = true) { return makeAuto<RemoveSelf>(cleanup); }
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void execute() override;

private:
    bool cleanup_;
};

}  // namespace eng
