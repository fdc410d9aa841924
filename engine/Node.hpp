#pragma once
// The scene-graph node: geometry, tree, and the entry to its actions, timers and listeners.

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

namespace eng {

class Action;
class Scene;
class EventListener;

// Repeat count meaning "without end" for timers.
inline constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;

    // The engine kind shown by tools ("Node", "Sprite", "Label", ...).
    virtual const char* kindName() const { return "Node"; }
    // The game class this node stands for, when it has one ("BabyShop").
    const std::string& getClassName() const { return className_; }
    void setClassName(std::string n) { className_ = std::move(n); }

    // Geometry.
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(const Vec2& a) { anchor_ = a; }
    // Layers and scenes are placed by their lower-left corner but scale and rotate about their anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    // The uniform scale; with unequal scales it is the x scale.
    float getScale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, clockwise positive.
    float getRotation() const { return rotation_; }
    void setRotation(float r) { rotation_ = r; }

    // Appearance.
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int getOpacity() const { return opacity_; }
    void setOpacity(int o) { opacity_ = static_cast<uint8_t>(std::clamp(o, 0, 255)); }
    const Color3B& getColor() const { return color_; }
    void setColor(const Color3B& c) { color_ = c; }

    // Identity.
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }

    // Tree. Removal detaches at once; the memory goes at the end of the frame.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren();
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getParent() const { return parent_; }
    // A snapshot: safe to iterate while children are added or removed.
    std::vector<Node*> getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // Children in drawing order: by z, equal z in order of adding.
    std::vector<Node*> sortedChildren() const { return childrenInDrawOrder(); }
    // The same order without a copy, kept until a child comes, goes or changes its z: not for use while the
    // children change.
    const std::vector<Node*>& childrenInDrawOrder() const;
    int getLocalZOrder() const { return localZ_; }
    // A node whose z changes goes above the siblings of equal z, as if newly added.
    void setLocalZOrder(int z);
    unsigned getOrderOfArrival() const { return arrival_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The scene this node hangs in, or null.
    Scene* getScene() const;

    // Transforms and boxes.
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // The node's own content rectangle in its parent's space (children and ancestors not included).
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    // Unfinished actions, paused ones included.
    int getNumberOfRunningActions() const;

    // Timers. Re-scheduling a key that is scheduled changes its interval and keeps its elapsed time.
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(std::function<void(float)> fn, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    virtual void update(float dt);

    // Pausing stops this node's actions and timers (not its children's); paused actions still count.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // In the running scene tree (entered and not exited).
    bool isRunning() const { return running_; }
    // Actions and timers advance only when running and not paused.
    bool isActive() const { return running_ && !paused_; }

    // Listeners attached to this node live and die with it.
    void addEventListener(EventListener* listener);

    virtual void onEnter();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its children.
    virtual void cleanup();

protected:
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    std::string name_;
    std::string className_;

private:
    friend class ActionManager;
    friend class Scheduler;
    friend class EventDispatcher;
    // Which of the director's services hold something of this node, so that clean-up and destruction skip
    // the others (most nodes have no timer and no listener).
    enum Service : uint8_t { ACTIONS = 1, TIMERS = 2, LISTENERS = 4 };
    uint8_t services_ = 0;
    // Where the action manager keeps this node's actions: a place in its list, not a lookup.
    size_t actionEntry_ = static_cast<size_t>(-1);
    void releaseServices();
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderValid_ = true;
    int localZ_ = 0;
    unsigned arrival_ = 0;
    bool running_ = false;
    bool paused_ = false;
    void detachChild(size_t index, bool cleanup);
};

}  // namespace eng
