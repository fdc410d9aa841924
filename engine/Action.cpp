/*
 * Advances the engine's actions: a step takes the time passed and returns what the action did not
 * use, or a negative value while it is still running. Sequence and the two repeats pass that
 * leftover on to the next part or run, so their timing doesn't depend on where frames fall. Plain
 * intervals turn elapsed time into a fraction for update, where exactly 1 is treated apart so that
 * rounding can't spoil the end value. Sequence, Spawn and the repeats start parts through
 * startPart and look at the shared cancel token after each part's step, because a callback may
 * have stopped the whole chain.
 */
#include "engine/Action.hpp"

#include <cmath>
#include <limits>

#include "engine/Node.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Sprite.hpp"

namespace eng {

namespace {
// Slack for summed frame times: ten steps of 0.1 add up to slightly less than 1 in double and must
// still finish an action of length 1.
constexpr double kEpsilon = 1e-7;

template <class T>
T lerp(T a, T b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// With a duration of 1 and 0.9 elapsed, a step of 0.3 updates with 1 and returns about 0.2. A
// duration of 0 finishes on the first step and so never reaches the division.
double ActionInterval::step(double dt) {
    elapsed_ += dt;
    if (elapsed_ + kEpsilon >= duration_) {
        double left = elapsed_ - duration_;
        elapsed_ = duration_;
        update(1.0f);
        // The slack can end an action a hair early. A negative rest would read as still running,
        // so it becomes 0.
        return left < 0 ? 0 : left;
    }
    update(static_cast<float>(elapsed_ / duration_));
    return -1;
}

// Sequence

Sequence::Sequence(const std::vector<Action*>& actions) : ActionInterval(0) {
    for (Action* a : actions) {
        if (!a) continue;
        actions_.emplace_back(a);
        duration_ += a->getDuration();
    }
}

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return createWithList(std::vector<Action*>(actions));
}

Sequence* Sequence::createWithList(const std::vector<Action*>& actions) {
    auto* s = new Sequence(actions);
    s->autorelease();
    return s;
}

// Starts no part yet: each is started when its turn comes, so that it reads the values the earlier
// parts left on the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    index_ = 0;
    currentStarted_ = false;
}

// With delays of 1 and 2, a step of 1.5 finishes the first and gives the leftover 0.5 to the
// second. An empty sequence returns the whole step.
double Sequence::step(double dt) {
    double remaining = dt;
    RefPtr<Action> self(this);  // a callback may stop this sequence
    while (index_ < actions_.size()) {
        Action* a = actions_[index_].get();
        if (!currentStarted_) {
            startPart(a);
            currentStarted_ = true;
        }
        double left = a->step(remaining);
        // Checked before index_ moves on, so no further part starts once the chain is cancelled.
        if (cancelled()) return -1;
        if (left < 0) return -1;
        remaining = left;
        ++index_;
        currentStarted_ = false;
    }
    return remaining;
}

// Only the running part is stopped; a part still waiting has not read its start values for this
// run.
void Sequence::stop() {
    if (index_ < actions_.size() && currentStarted_) actions_[index_]->stop();
}

// Spawn

Spawn::Spawn(const std::vector<Action*>& actions) : ActionInterval(0) {
    for (Action* a : actions) {
        if (!a) continue;
        actions_.emplace_back(a);
        duration_ = std::max(duration_, a->getDuration());
    }
}

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    auto* s = new Spawn(std::vector<Action*>(actions));
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_.assign(actions_.size(), false);
    // Every part reads its start values before any of them has stepped.
    for (auto& a : actions_) startPart(a.get());
}

// Parts of 1 and 3 given a step of 4 leave 3 and 1, so 1 is returned. A part that finished in an
// earlier step is skipped and has no say in the leftover.
double Spawn::step(double dt) {
    RefPtr<Action> self(this);
    // Lasts as long as its longest part: the leftover is that of the part that finished last.
    double leftover = dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        double left = actions_[i]->step(dt);
        if (cancelled()) return -1;
        if (left < 0) {
            all = false;
        } else {
            done_[i] = true;
            leftover = std::min(leftover, left);
        }
    }
    return all ? leftover : -1;
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!done_[i]) actions_[i]->stop();
}

// Repeat

Repeat::Repeat(Action* action, uint64_t times) : ActionInterval(0), inner_(action), times_(times) {
    duration_ = action ? action->getDuration() * static_cast<double>(times) : 0;
}

Repeat* Repeat::create(Action* action, uint64_t times) {
    auto* r = new Repeat(action, times);
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerStarted_ = false;
}

double Repeat::step(double dt) {
    // No action or zero times finishes at once and uses no time.
    if (!inner_ || done_ >= times_) return dt;
    RefPtr<Action> self(this);
    double remaining = dt;
    // An inner action of length 1 given a step of 2.5 finishes two runs and stands at 0.5 in the
    // third.
    while (done_ < times_) {
        if (!innerStarted_) {
            startPart(inner_.get());  // each run reads its start values again
            innerStarted_ = true;
        }
        double left = inner_->step(remaining);
        if (cancelled() || left < 0) return -1;
        ++done_;
        innerStarted_ = false;
        // Tested before the check for a run without progress, so an instant action finishes in the
        // very step of its last run.
        if (done_ >= times_) return left;
        // A run that took no time repeats once a frame, so an instant inner action cannot spin.
        if (left >= remaining) return -1;
        remaining = left;
    }
    return remaining;
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
}

// RepeatForever

RepeatForever::RepeatForever(Action* action) : ActionInterval(0), inner_(action) {
    // Makes the total of a Sequence or Spawn that holds this action infinite as well.
    duration_ = std::numeric_limits<double>::infinity();
}

RepeatForever* RepeatForever::create(Action* action) {
    auto* r = new RepeatForever(action);
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerStarted_ = false;
}

// A leftover goes straight into the next run, so a loop doesn't lose part of a frame at each turn.
// Each way out returns a negative value, also when there is no inner action.
double RepeatForever::step(double dt) {
    if (!inner_) return -1;
    RefPtr<Action> self(this);
    double remaining = dt;
    for (;;) {
        if (!innerStarted_) {
            startPart(inner_.get());
            innerStarted_ = true;
        }
        double left = inner_->step(remaining);
        if (cancelled() || left < 0) return -1;
        innerStarted_ = false;
        // An instant inner action gives the step back whole; without this exit the loop would
        // never end.
        if (left >= remaining) return -1;
        remaining = left;
    }
}

void RepeatForever::stop() {
    if (innerStarted_ && inner_) inner_->stop();
}

// Interval actions

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (t == 1.0f) {
        target_->setPosition(end_);
        return;
    }
    // Interpolate in double: far-away targets (about 1e10) must not overflow or lose the start.
    double x = start_.x + (static_cast<double>(end_.x) - start_.x) * t;
    double y = start_.y + (static_cast<double>(end_.y) - start_.y) * t;
    target_->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Worked out anew at each start, so a repeated move goes on from where the last run ended.
    end_ = start_ + delta_;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (t == 1.0f) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factor applies to the scale found at the start: 2 by 1.5 ends at 3, and a second run
    // ends at 4.5.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = dst_ - start_;
    end_ = dst_;
    // From 10 to 350 the difference 340 becomes -20 and the end -10. From 0 to 720 one correction
    // leaves 360, a full turn, and the next run reads that 360 as 0 again.
    if (diff_ > 180) {
        diff_ -= 360;
        end_ -= 360;
    }
    if (diff_ < -180) {
        diff_ += 360;
        end_ += 360;
    }
}

void RotateTo::update(float t) { target_->setRotation(t == 1.0f ? end_ : start_ + diff_ * t); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) { target_->setRotation(t == 1.0f ? start_ + delta_ : start_ + delta_ * t); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (t == 1.0f) {
        target_->setOpacity(to_);
        return;
    }
    // Rounded to the nearest step: halfway from 255 to 0 is 127.5, which lround makes 128.
    target_->setOpacity(static_cast<int>(std::lround(from_ + (to_ - from_) * static_cast<double>(t))));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (t == 1.0f) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // The place within the current hop. With 2 jumps, t of 0.25 is the middle of the first hop,
    // where 4 * 0.5 * 0.5 gives the full height.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float y = height_ * 4 * frac * (1 - frac);
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + y);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the target point that the constructor stored here with the real distance, which
    // JumpBy's arithmetic expects.
    delta_ = to_ - start_;
}

void JumpTo::update(float t) {
    if (t == 1.0f) {
        target_->setPosition(to_);
        return;
    }
    JumpBy::update(t);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t == 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // With 2 blinks a slice is 0.5 long: at 0.1 the node shows the opposite of its first state, at
    // 0.3 that state again.
    float slice = 1.0f / static_cast<float>(blinks_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2 ? originalVisible_ : !originalVisible_);
}

// A blink cut short in its flipped half would otherwise leave the node that way.
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (readStart_)
        if (auto* p = dynamic_cast<ProgressTimer*>(target)) from_ = p->getPercentage();
}

void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(t == 1.0f ? to_ : lerp(from_, to_, t));
}

Animate* Animate::create(Animation* animation) { return makeAuto<Animate>(animation); }

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->delay() * animation->files().size() * animation->loops() : 0),
      animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Forgets the last frame, so a new run sets its first picture even if the previous run ended
    // on the same index.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->files().empty()) return;
    const auto& files = animation_->files();
    size_t n = files.size();
    double total = static_cast<double>(n) * animation_->loops();
    // Four files and 2 loops make 8 frames; at 0.6 that is 4.8, so frame 4, which wraps to the
    // first file. The small addend keeps a frame border from rounding down into the frame before,
    // and at the end the last file stays instead of wrapping.
    size_t index = t >= 1 ? n - 1 : static_cast<size_t>(std::floor(t * total + 1e-6)) % n;
    if (static_cast<int>(index) != shown_) {
        shown_ = static_cast<int>(index);
        sprite->setTexture(files[index]);
    }
}

// Eases

namespace {
constexpr float kBack = 1.70158f;
}  // namespace

// Dips below 0 first, about -0.088 at half time, so the inner action starts by moving backwards.
float easeBackIn(float t) { return t >= 1 ? 1 : t * t * ((kBack + 1) * t - kBack); }

// The mirror of easeBackIn: about 1.088 at half time, then back to 1.
float easeBackOut(float t) {
    if (t >= 1) return 1;
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}

// Each half of the time runs its own curve; they meet at 0.5, where both give one half.
float easeBackInOut(float t) {
    if (t >= 1) return 1;
    const float k = kBack * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((k + 1) * t - k)) / 2;
    t -= 2;
    return (t * t * ((k + 1) * t + k)) / 2 + 1;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Gives the inner action its target and start values. Its own step is never called from here,
    // so its clock stays at 0.
    startPart(inner_.get());
}

// Instants

void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }
void ToggleVisibility::execute() { target_->setVisible(!target_->isVisible()); }
void FlipX::execute() {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(flip_);
}
void FlipY::execute() {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedY(flip_);
}
void Place::execute() { target_->setPosition(at_); }
// An empty function is allowed and does nothing.
void CallFunc::execute() {
    if (fn_) fn_();
}
void CallFuncN::execute() {
    if (fn_) fn_(target_);
}
// The removal may release the target; the step afterwards only returns its time and doesn't touch
// the node.
void RemoveSelf::execute() { target_->removeFromParentAndCleanup(cleanup_); }

}  // namespace eng
