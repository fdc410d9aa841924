/*
 * Implements the node tree, its transforms, and the forwarding of actions, timers and listeners to
 * the director's services. A parent holds one reference to each child, taken in addChild() and
 * given back in detachChild() or the destructor. Entering and exiting spread down the tree through
 * running_, while cleanup() spreads separately, so a node can leave the tree and keep its actions
 * and timers. Methods that forward to a service reach it through director() and so need an
 * installed engine.
 */
#include "engine/Node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

namespace eng {

namespace {
unsigned nextArrival = 0;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}  // namespace

Node* Node::create() { return makeAuto<Node>(); }

Node::Node() = default;

Node::~Node() {
    // A child that something else still holds outlives this node; clearing parent_ keeps it from
    // pointing at a destroyed parent.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    if (services_ && engine() && engine()->director) releaseServices();
}

void Node::releaseServices() {
    Director* d = director();
    // services_ is cleared before the calls, so a nested clean-up of this node finds nothing left
    // to release.
    uint8_t held = services_;
    services_ = 0;
    if (held & ACTIONS) d->actionManager().removeAllActionsFromTarget(this);
    if (held & TIMERS) d->scheduler().unscheduleAll(this);
    if (held & LISTENERS) d->eventDispatcher().removeListenersForNode(this);
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that still has a parent is ignored, not moved; remove it from the old parent before
    // adding it here.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZOrder;
    child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    children_.push_back(child);
    drawOrderValid_ = false;
    // Entering comes last, so an onEnter() override already sees its parent, z and tag.
    if (running_) child->onEnter();
}

void Node::detachChild(size_t index, bool doCleanup) {
    Node* child = children_[index];
    children_.erase(children_.begin() + static_cast<long>(index));
    drawOrderValid_ = false;
    // parent_ stays set through onExit() and cleanup(), so overrides can still reach the parent,
    // though its child list no longer holds this node.
    if (child->running_) child->onExit();
    if (doCleanup) child->cleanup();
    child->parent_ = nullptr;
    // The memory goes at the end of the frame, so a node removed inside its own callback stays valid.
    child->autorelease();
}

void Node::removeChild(Node* child, bool doCleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), doCleanup);
}

void Node::removeAllChildren() {
    while (!children_.empty()) detachChild(children_.size() - 1, true);
}

void Node::removeFromParentAndCleanup(bool doCleanup) {
    if (parent_) parent_->removeChild(this, doCleanup);
}

const std::vector<Node*>& Node::childrenInDrawOrder() const {
    if (drawOrderValid_) return drawOrder_;
    drawOrder_ = children_;
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
        // Arrival numbers break ties: children with z 0 (arrival 5), z 1 (arrival 3) and z 0
        // (arrival 7) are drawn in the arrival order 5, 7, 3.
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    drawOrderValid_ = true;
    return drawOrder_;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    arrival_ = ++nextArrival;
    if (parent_) parent_->drawOrderValid_ = false;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // The root reached may be a plain node, as in a detached subtree, and the cast then gives
    // null.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

Affine Node::getNodeToParentTransform() const {
    Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    float r = rotation_ * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    // Clockwise rotation in a y-up space, then scale, about the anchor.
    Affine m;
    m.a = c * scaleX_;
    m.b = -s * scaleX_;
    m.c = s * scaleY_;
    m.d = c * scaleY_;
    Vec2 pivot = ignoreAnchor_ ? position_ + ap : position_;
    // The translation puts the anchor on the pivot. Without rotation, size 100 x 50, anchor (0.5,
    // 0.5), position (200, 100) and scale 2 give ap (50, 25) and a translation of (100, 50); with
    // ignoreAnchor_ the pivot is (250, 125) and the translation (150, 75).
    m.tx = pivot.x - (m.a * ap.x + m.c * ap.y);
    m.ty = pivot.y - (m.b * ap.x + m.d * ap.y);
    return m;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Nothing is cached: each call walks up to the root, so its cost grows with the node's depth.
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->getNodeToParentTransform());
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// The AR conversions measure from the anchor point instead of the lower-left corner.
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    Vec2 p = convertToNodeSpace(world);
    return p - Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height));
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    director()->actionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() { director()->actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director()->actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { director()->actionManager().removeActionByTag(tag, this); }
int Node::getNumberOfRunningActions() const { return director()->actionManager().numberOfRunningActions(this); }

void Node::scheduleUpdate() { director()->scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { director()->scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, const std::string& key) {
    schedule(std::move(fn), 0, REPEAT_FOREVER, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, REPEAT_FOREVER, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    director()->scheduler().schedule(this, std::move(fn), key, interval, repeat, delay);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { director()->scheduler().unschedule(this, key); }
void Node::unscheduleAllCallbacks() { director()->scheduler().unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const { return director()->scheduler().isScheduled(this, key); }
void Node::update(float) {}

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

void Node::addEventListener(EventListener* listener) { director()->eventDispatcher().addListener(listener, this); }

void Node::onEnter() {
    // Set before the walk: a child added by another child's onEnter() is not in the snapshot
    // below, and addChild() enters it because running_ is already true.
    running_ = true;
    // A handler may detach or enter a sibling during the walk; the parent and running checks keep
    // that sibling from being entered after removal or twice.
    for (Node* c : getChildren())
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (Node* c : getChildren())
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    if (services_) releaseServices();
    // No game code runs here (services only stop), so the children are walked in place: a copy of a layer's
    // thousands of children would be a large block freed inside the frame that leaves the scene.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

}  // namespace eng
