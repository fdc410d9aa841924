#pragma once
// Touches, keys and the listeners that receive them.

#include <functional>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Types.hpp"

namespace eng {

class Node;

// Engine key codes the game tests.
namespace KeyCode {
inline constexpr int BACK = 6;
inline constexpr int MENU = 15;
inline constexpr int KEY_28 = 28;
}  // namespace KeyCode

class Touch {
public:
    Touch(int id, Vec2 at) : id_(id), start_(at), previous_(at), location_(at) {}
    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(Vec2 p) { previous_ = location_; location_ = p; }

private:
    int id_;
    Vec2 start_, previous_, location_;
};

class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

using Touches = std::vector<Touch*>;

class EventListener : public Ref {
public:
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    unsigned serial_ = 0;
};

// Touches delivered all at once; a cancelled touch reaches onTouchesEnded unless onTouchesCancelled is set.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create() { return makeAuto<EventListenerTouchAllAtOnce>(); }
    std::function<void(const Touches&, Event*)> onTouchesBegan;
    std::function<void(const Touches&, Event*)> onTouchesMoved;
    std::function<void(const Touches&, Event*)> onTouchesEnded;
    std::function<void(const Touches&, Event*)> onTouchesCancelled;
};

// Key releases (and presses, which the game does not use).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create() { return makeAuto<EventListenerKeyboard>(); }
    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;
};

}  // namespace eng
