/*
 * Makes sprites anchored at their centre; setting a texture also sets the content size, looked up
 * by name or zero without one.
 */
#include "engine/Sprite.hpp"

#include "engine/Engine.hpp"

namespace eng {

Sprite::Sprite() { anchor_ = {0.5f, 0.5f}; }

Sprite* Sprite::create(const std::string& file) {
    auto* s = makeAuto<Sprite>();
    s->setTexture(file);
    return s;
}

Sprite* Sprite::create() { return makeAuto<Sprite>(); }

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    contentSize_ = file.empty() ? Size() : assets().pictureSize(file);
}

}  // namespace eng
