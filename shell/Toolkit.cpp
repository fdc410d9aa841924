/*
 * Builds nodes, tests them, and animates them for the scenes, and wraps the key-value store.
 * Factories configure a node before attaching it, and a null parent leaves it unattached for the
 * caller to place. Checks treat a null node as a failed test, and setters and action starters
 * ignore one. Hit and overlap tests build on bounding boxes and can be narrowed by a numeric
 * selector that compares opacity, tag or scale. The delayed actions put a wait and the effect in
 * one sequence, so each call runs independently of actions already on the node.
 */
#include "shell/Toolkit.hpp"

#include <cmath>
#include <cstdio>

#include "engine/Engine.hpp"

namespace {
// Shared by the label factories. An empty font name gives null before anything is created, so
// callers must check the result.
eng::Label* makeLabel(eng::Node* parent, const std::string& fontFile, float fontSize, const std::string& text,
                      eng::Vec2 position) {
    if (fontFile.empty()) return nullptr;
    auto* label = eng::Label::createWithTTF(text, fontFile, fontSize);
    label->setPosition(position);
    label->setScale(1, 1);
    if (parent) parent->addChild(label);
    return label;
}

// Numbers other than 1 and 2 fall back to left; the vertical counterpart falls back to top.
eng::TextHAlignment hAlignOf(int v) {
    return v == 1 ? eng::TextHAlignment::CENTER : v == 2 ? eng::TextHAlignment::RIGHT : eng::TextHAlignment::LEFT;
}

eng::TextVAlignment vAlignOf(int v) {
    return v == 1 ? eng::TextVAlignment::CENTER : v == 2 ? eng::TextVAlignment::BOTTOM : eng::TextVAlignment::TOP;
}

// Arrays are read from index 1, so a count of 3 needs four slots and looks at 1, 2 and 3. The
// count is tested before the pointer: a null array passes with count 0 but fails with count 1. The
// first null entry or failed comparison ends the loop with false.
template <class T>
bool checkAll(T* const* nodes, int count, int selector, float value) {
    if (count <= 0) return true;
    if (!nodes) return false;
    for (int i = 1; i <= count; ++i)
        if (!nodes[i] || !CheckNodeValue(nodes[i], selector, value)) return false;
    return true;
}
}  // namespace

eng::Sprite* createSprite(eng::Node* parent, std::string file, float scaleX, float scaleY, eng::Vec2 position) {
    // An empty file name gives a sprite without a picture, not a null result.
    auto* sprite = file.empty() ? eng::Sprite::create() : eng::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    if (parent) parent->addChild(sprite);
    return sprite;
}

eng::Sprite* createSprite(eng::Node* parent, std::string file, float scaleX, float scaleY, float x, float y, int z,
                          int tag, std::string name) {
    auto* sprite = file.empty() ? eng::Sprite::create() : eng::Sprite::create(file);
    sprite->setPosition(x, y);
    sprite->setScale(scaleX, scaleY);
    // Tags of 0 or below are not applied, so the sprite keeps its default tag.
    if (tag > 0) sprite->setTag(tag);
    // Without a name the sprite is named after its picture file, so it can still be found by name.
    sprite->setName(name.empty() ? file : name);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

eng::Label* createLabel(eng::Node* parent, std::string fontFile, float fontSize, std::string text, eng::Vec2 position) {
    return makeLabel(parent, fontFile, fontSize, text, position);
}

eng::Label* createLabelWithDimension(eng::Node* parent, std::string fontFile, float fontSize, std::string text,
                                     eng::Size dimensions, eng::TextHAlignment hAlign, eng::TextVAlignment vAlign,
                                     eng::Vec2 position) {
    eng::Label* label = makeLabel(parent, fontFile, fontSize, text, position);
    if (!label) return nullptr;
    label->setDimensions(dimensions.width, dimensions.height);
    // Shrinking works against the dimensions set just above: text too long for the box is drawn
    // smaller instead of spilling out.
    label->setOverflow(eng::Label::Overflow::SHRINK);
    label->setAlignment(hAlign, vAlign);
    return label;
}

eng::Label* createLabelWithDimension(eng::Node* parent, std::string fontFile, float fontSize, std::string text,
                                     eng::Size dimensions, int hAlign, int vAlign, eng::Vec2 position) {
    return createLabelWithDimension(parent, std::move(fontFile), fontSize, std::move(text), dimensions,
                                    hAlignOf(hAlign), vAlignOf(vAlign), position);
}

eng::ParticleSystem* createParticle(eng::Node* parent, std::string name, float scale, float rotation,
                                    eng::Vec2 position, float durationSeconds) {
    // The suffix is looked for anywhere in the name: "smoke" becomes "smoke.plist", while
    // "smoke.plist" stays as it is.
    if (name.find(".plist") == std::string::npos) name += ".plist";
    auto* emitter = eng::ParticleSystem::create(name);
    if (!emitter) return nullptr;
    emitter->setScale(scale);
    emitter->setRotation(rotation);
    emitter->setPosition(position);
    emitter->setDuration(durationSeconds);
    if (parent) parent->addChild(emitter);
    return emitter;
}

// Presets 1 to 8 pick an edge or corner; another number gives the centre, 0.5 by 0.5. The last
// parameter has no effect.
void setNodeAnchorPoint(eng::Node* node, int anchor, bool) {
    if (!node) return;
    eng::Vec2 a(0.5f, 0.5f);
    switch (anchor) {
        case 1:
            a = {0.5f, 0};
            break;
        case 2:
            a = {0, 0};
            break;
        case 3:
            a = {0, 0.5f};
            break;
        case 4:
            a = {0, 1};
            break;
        case 5:
            a = {0.5f, 1};
            break;
        case 6:
            a = {1, 0};
            break;
        case 7:
            a = {1, 0.5f};
            break;
        case 8:
            a = {1, 0};
            break;
        default:
            break;
    }
    node->setAnchorPoint(a);
}

void setNodeAnchorPoint(eng::Node* node, eng::Vec2 anchor, bool) {
    if (node) node->setAnchorPoint(anchor);
}

// Position and scale are always overwritten. A z of 0, a tag of 0 or below and an empty name mean
// "leave as is", so this call cannot reset a z order to 0.
void setSpriteValues(eng::Node* node, float x, float y, float scaleX, float scaleY, int z, int tag, std::string name) {
    if (!node) return;
    node->setPosition(x, y);
    node->setScale(scaleX, scaleY);
    if (z != 0) node->setLocalZOrder(z);
    if (tag > 0) node->setTag(tag);
    if (!name.empty()) node->setName(name);
}

float getScaleFacter(eng::Size outer, eng::Size inner) {
    // A picture with no area (an empty or missing one) keeps its scale rather than dividing by zero.
    if (!(inner.width > 0) || !(inner.height > 0)) return 1;
    // The smaller ratio keeps both sides inside: outer 300 by 100 and inner 100 by 50 give ratios
    // 3 and 2, so the result is 2.
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

float getScaleFacter(float a, float b) { return a / b; }

// Visibility is not consulted here, so hiding a node does not by itself exclude it from this test.
// The point must be in the space of the node's parent.
bool BoBx(eng::Node* node, eng::Vec2 point) { return node && node->getBoundingBox().containsPoint(point); }

// A node still running an action is refused, which keeps a touch from hitting it in mid-animation.
bool BoBxWithRnActionZro(eng::Node* node, eng::Vec2 point) {
    return BoBx(node, point) && node->getNumberOfRunningActions() == 0;
}

bool BoBxWithNodeValue(eng::Node* node, eng::Vec2 point, int selector, float value) {
    return BoBx(node, point) && CheckNodeValue(node, selector, value);
}

// The selector picks both property and comparison: each property owns four numbers, in the order
// equal, not equal, less, greater. Selector 10 is in the scale group, and 10 - 8 = 2 means less.
bool CheckNodeValue(eng::Node* node, int selector, float value) {
    if (!node) return false;
    auto compare = [value](float actual, int kind) {
        switch (kind) {
            case 0:
                // Exact float comparison: a scale reached by arithmetic may miss a value that
                // looks the same.
                return actual == value;
            case 1:
                return actual != value;
            case 2:
                return actual < value;
            default:
                return actual > value;
        }
    };
    if (selector >= 0 && selector <= 3) return compare(static_cast<float>(node->getOpacity()), selector);
    if (selector >= 4 && selector <= 7) {
        // Tags are compared as integers, so the value loses its fraction: 2.9 is tested as 2.
        int v = static_cast<int>(value);
        int tag = node->getTag();
        switch (selector - 4) {
            case 0:
                return tag == v;
            case 1:
                return tag != v;
            case 2:
                return tag < v;
            default:
                return tag > v;
        }
    }
    if (selector >= 8 && selector <= 11) return compare(node->getScale(), selector - 8);
    // Selectors outside 0 to 11 read nothing from the node: odd ones give true, even ones false.
    return selector % 2 != 0;
}

bool CheckNodeValue(eng::Sprite* const* sprites, int count, int selector, float value) {
    return checkAll(sprites, count, selector, value);
}

bool CheckNodeValue(eng::Node* const* nodes, int count, int selector, float value) {
    return checkAll(nodes, count, selector, value);
}

bool CheckNodeValue(eng::Label* const* labels, int count, int selector, float value) {
    return checkAll(labels, count, selector, value);
}

// Compares the two nodes with each other instead of with a fixed value; an unknown selector gives
// false.
bool CheckNodeValue(eng::Node* a, eng::Node* b, int selector) {
    if (!a || !b) return false;
    switch (selector) {
        case 50:
            return a->getOpacity() == b->getOpacity();
        case 51:
            return a->getTag() == b->getTag();
        case 52:
            return a->getScale() == b->getScale();
        default:
            return false;
    }
}

// Each box is in its own parent's space, so the result is meaningful only for nodes whose parents
// share a coordinate space.
bool IntersectTwoNode(eng::Node* a, eng::Node* b) {
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

bool IntersectTwoNodeCompare(eng::Node* a, eng::Node* b, int selector) {
    if (!IntersectTwoNode(a, b)) return false;
    // Outside 50 to 52 the overlap alone decides. Calling CheckNodeValue there would turn every
    // such overlap into false.
    return selector >= 50 && selector <= 52 ? CheckNodeValue(a, b, selector) : true;
}

// Centres a box of the given size on the node's position, ignoring its anchor and own size.
// Position (100, 50) with 40 by 20 gives origin (80, 40). A null node centres it on (0, 0).
eng::Rect rectBounds(eng::Node* node, float width, float height) {
    eng::Vec2 p = node ? node->getPosition() : eng::Vec2();
    return {p.x - width / 2, p.y - height / 2, width, height};
}

void ActionScaleInOut(eng::Node* node, float factor, float duration, float delay, int times) {
    if (!node) return;
    // Scales are read at the call, not after the delay. Started while another scaling runs, the
    // node would return to that in-between size. From scale 0.5 with factor 1.2 it goes to 0.6 and
    // back to 0.5, taking twice the duration per round.
    float sx = node->getScaleX(), sy = node->getScaleY();
    auto* once = eng::Sequence::create(eng::ScaleTo::create(duration, factor * sx, factor * sy),
                                       eng::ScaleTo::create(duration, sx, sy));
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eng::Repeat::create(once, times > 0 ? static_cast<uint64_t>(times) : 0)));
}

namespace {
eng::Action* animateFrames(std::vector<std::string> files, float secondsPerFrame, int loops) {
    // Endless repetition needs at least one frame and a positive frame time; otherwise a negative
    // loop count plays once, as 0 does.
    bool timed = !files.empty() && secondsPerFrame > 0;
    auto* animation = eng::Animation::create(files, secondsPerFrame, loops > 0 ? static_cast<unsigned>(loops) : 1);
    auto* animate = eng::Animate::create(animation);
    // An animation that takes no time is never repeated without end.
    if (loops < 0 && timed) return eng::RepeatForever::create(animate);
    return animate;
}
}  // namespace

eng::Action* rActionAnimate(std::string prefix, int frameCount, float secondsPerFrame, int loops) {
    std::vector<std::string> files;
    // Numbers start at 1 and are not zero-padded: prefix "walk" with 2 frames gives walk1.png and
    // walk2.png.
    for (int i = 1; i <= frameCount; ++i) files.push_back(prefix + std::to_string(i) + ".png");
    return animateFrames(std::move(files), secondsPerFrame, loops);
}

eng::Action* rActionAnimate(const std::vector<std::string>& frames, int count, float secondsPerFrame, int loops) {
    std::vector<std::string> files;
    // Entry 0 is skipped, and the list's size caps the count: four entries with a count of 10 give
    // frames 1, 2 and 3.
    for (int i = 1; i <= count && i < static_cast<int>(frames.size()); ++i) files.push_back(frames[i]);
    return animateFrames(std::move(files), secondsPerFrame, loops);
}

void ActionOpacity(eng::Node* node, int opacity, float duration, float delay) {
    if (node)
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(duration, opacity)));
}

void ActionScale(eng::Node* node, float factor, float duration, float delay) {
    if (!node) return;
    float sx = node->getScaleX(), sy = node->getScaleY();
    // Multiplying a scale of 0 would leave the node invisible, so when both scales are 0 the
    // factor itself becomes the target. Scale 0 with factor 1 grows to 1; scale 0.5 with factor 2
    // also ends at 1.
    eng::ScaleTo* to = (sx == 0 && sy == 0) ? eng::ScaleTo::create(duration, factor)
                                            : eng::ScaleTo::create(duration, factor * sx, factor * sy);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), to));
}

// The offset is relative, so repeated calls add up, whereas ActionMoveTo ends at a fixed position
// in the parent's space.
void ActionMoveBy(eng::Node* node, float dx, float dy, float duration, float delay) {
    if (node)
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveBy::create(duration, {dx, dy})));
}

void ActionMoveTo(eng::Node* node, float x, float y, float duration, float delay) {
    if (node)
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveTo::create(duration, {x, y})));
}

// The angle is the final rotation in degrees, not an amount added to the present one.
void ActionRotation(eng::Node* node, float angle, float duration, float delay) {
    if (node)
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::RotateTo::create(duration, angle)));
}

// Stops everything running on the node, including actions started elsewhere. The node stays at
// whatever scale, opacity or position it had reached.
void NodeStopAction(eng::Node* node) {
    if (node) node->stopAllActions();
}

void HideNode(eng::Node* node) {
    if (node) node->setVisible(false);
}

void ShowNode(eng::Node* node) {
    if (node) node->setVisible(true);
}

// Like the other setters, this flushes after each write, so saving many keys in a row costs one
// flush per key.
void setSharedPreferencesInt(const std::string& key, int value) {
    eng::store().setIntegerForKey(key, value);
    eng::store().flush();
}

void setSharedPreferencesBool(const std::string& key, bool value) {
    eng::store().setBoolForKey(key, value);
    eng::store().flush();
}

void setSharedPreferencesFloat(const std::string& key, float value) {
    eng::store().setFloatForKey(key, value);
    eng::store().flush();
}

void setSharedPreferencesString(const std::string& key, const std::string& value) {
    eng::store().setStringForKey(key, value);
    eng::store().flush();
}

int getSharedPreferencesInt(const std::string& key) { return eng::store().getIntegerForKey(key); }

bool getSharedPreferencesBool(const std::string& key) { return eng::store().getBoolForKey(key); }

float getSharedPreferencesFloat(const std::string& key) { return eng::store().getFloatForKey(key); }

std::string getSharedPreferencesString(const std::string& key) { return eng::store().getStringForKey(key); }
