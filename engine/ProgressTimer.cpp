#include "engine/ProgressTimer.hpp"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = makeAuto<ProgressTimer>();
    p->sprite_ = sprite;
    p->anchor_ = {0.5f, 0.5f};
    if (sprite) p->contentSize_ = sprite->getContentSize();
    return p;
}

Rect ProgressTimer::barRect() const {
    // A bar grows from its midpoint along the axes whose change rate is 1.
    float f = percentage_ / 100.0f;
    float w = contentSize_.width, h = contentSize_.height;
    float sw = changeRate_.x > 0 ? w * f : w;
    float sh = changeRate_.y > 0 ? h * f : h;
    float x = (w - sw) * midpoint_.x;
    float y = (h - sh) * midpoint_.y;
    return {x, y, sw, sh};
}

}  // namespace eng
