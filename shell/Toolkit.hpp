#pragma once
// Free functions the scenes build with: sprite, label and particle factories, node checks and action builders.

#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Label.hpp"
#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"

// Anchor presets of setNodeAnchorPoint.
enum NodeAnchor : int {
    NodeAnchorBottomCenter = 1,
    NodeAnchorBottomLeft = 2,
    NodeAnchorLeftMiddle = 3,
    NodeAnchorTopLeft = 4,
    NodeAnchorTopCenter = 5,
    NodeAnchorBottomRightAlt = 6,
    NodeAnchorRightMiddle = 7,
    NodeAnchorBottomRight = 8,
};

// Selectors of CheckNodeValue: opacity, tag or scale, each equal, not equal, less, greater.
enum NodeValueSelector : int {
    OpacityEqual = 0,
    OpacityNotEqual,
    OpacityLess,
    OpacityGreater,
    TagEqual = 4,
    TagNotEqual,
    TagLess,
    TagGreater,
    ScaleEqual = 8,
    ScaleNotEqual,
    ScaleLess,
    ScaleGreater,
};

// Factories: each adds the new node to the parent at the default z and returns it.
eng::Sprite* createSprite(eng::Node* parent, std::string file, float scaleX, float scaleY, eng::Vec2 position);
eng::Sprite* createSprite(eng::Node* parent, std::string file, float scaleX, float scaleY, float x, float y, int z,
                          int tag, std::string name);
// Nothing when the font name is empty.
eng::Label* createLabel(eng::Node* parent, std::string fontFile, float fontSize, std::string text, eng::Vec2 position);
eng::Label* createLabelWithDimension(eng::Node* parent, std::string fontFile, float fontSize, std::string text,
                                     eng::Size dimensions, eng::TextHAlignment hAlign, eng::TextVAlignment vAlign,
                                     eng::Vec2 position);
// Alignments as numbers: 0 left/top, 1 centre, 2 right/bottom.
eng::Label* createLabelWithDimension(eng::Node* parent, std::string fontFile, float fontSize, std::string text,
                                     eng::Size dimensions, int hAlign, int vAlign, eng::Vec2 position);
// ".plist" is appended when the name lacks it; a duration of -1 emits without end.
eng::ParticleSystem* createParticle(eng::Node* parent, std::string name, float scale, float rotation,
                                    eng::Vec2 position, float durationSeconds);

// Node checks and settings.
void setNodeAnchorPoint(eng::Node* node, int anchor, bool unused = false);
void setNodeAnchorPoint(eng::Node* node, eng::Vec2 anchor, bool unused = false);
void setSpriteValues(eng::Node* node, float x, float y, float scaleX, float scaleY, int z, int tag, std::string name);
// The uniform scale at which inner fits inside outer; 1 when inner has no area.
float getScaleFacter(eng::Size outer, eng::Size inner);
float getScaleFacter(float a, float b);
// The node's box in its parent's space holds the point, edges included.
bool BoBx(eng::Node* node, eng::Vec2 point);
bool BoBxWithRnActionZro(eng::Node* node, eng::Vec2 point);
bool BoBxWithNodeValue(eng::Node* node, eng::Vec2 point, int selector, float value);
bool CheckNodeValue(eng::Node* node, int selector, float value);
// Examines positions 1..count (position 0 is not used); true when count <= 0.
bool CheckNodeValue(eng::Sprite* const* sprites, int count, int selector, float value);
bool CheckNodeValue(eng::Node* const* nodes, int count, int selector, float value);
bool CheckNodeValue(eng::Label* const* labels, int count, int selector, float value);
// 50 equal opacities, 51 equal tags, 52 equal scales.
bool CheckNodeValue(eng::Node* a, eng::Node* b, int selector);
bool IntersectTwoNode(eng::Node* a, eng::Node* b);
bool IntersectTwoNodeCompare(eng::Node* a, eng::Node* b, int selector);
eng::Rect rectBounds(eng::Node* node, float width, float height);

// Action builders: the r-prefixed ones return the action, the others run it on the node at once.
// After the delay, `times` times: scale to factor x the scales the node has now, then back.
void ActionScaleInOut(eng::Node* node, float factor, float duration, float delay, int times);
// Frames "<prefix>1.png" .. "<prefix><frameCount>.png"; loops -1 repeats without end.
eng::Action* rActionAnimate(std::string prefix, int frameCount, float secondsPerFrame, int loops);
// Frames at positions 1..count of the array.
eng::Action* rActionAnimate(const std::vector<std::string>& frames, int count, float secondsPerFrame, int loops);
void ActionOpacity(eng::Node* node, int opacity, float duration, float delay);
void ActionScale(eng::Node* node, float factor, float duration, float delay);
void ActionMoveBy(eng::Node* node, float dx, float dy, float duration, float delay);
void ActionMoveTo(eng::Node* node, float x, float y, float duration, float delay);
void ActionRotation(eng::Node* node, float angle, float duration, float delay);
void NodeStopAction(eng::Node* node);
void HideNode(eng::Node* node);
void ShowNode(eng::Node* node);

// Thin store wrappers: a set flushes.
void setSharedPreferencesInt(const std::string& key, int value);
void setSharedPreferencesBool(const std::string& key, bool value);
void setSharedPreferencesFloat(const std::string& key, float value);
void setSharedPreferencesString(const std::string& key, const std::string& value);
int getSharedPreferencesInt(const std::string& key);
bool getSharedPreferencesBool(const std::string& key);
float getSharedPreferencesFloat(const std::string& key);
std::string getSharedPreferencesString(const std::string& key);
