#pragma once
// Shows part of a sprite: a bar growing from its midpoint, or a radial sweep.

#include "engine/Node.hpp"
#include "engine/Sprite.hpp"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };
    static ProgressTimer* create(Sprite* sprite);
    const char* kindName() const override { return "ProgressTimer"; }
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // Where a bar starts growing from, in the sprite's unit space.
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    // Which axes a bar grows along (1 grows, 0 stays full).
    void setBarChangeRate(Vec2 r) { changeRate_ = r; }
    Vec2 getBarChangeRate() const { return changeRate_; }
    void setReverseDirection(bool r) { reverse_ = r; }
    bool isReverseDirection() const { return reverse_; }
    void setPercentage(float p) { percentage_ = std::clamp(p, 0.f, 100.f); }
    float getPercentage() const { return percentage_; }
    // The shown part of the sprite for a bar, in the node's space.
    Rect barRect() const;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    bool reverse_ = false;
    float percentage_ = 0;
};

}  // namespace eng
