#pragma once
// A picture from a file; its content size is the picture's size.

#include <string>

#include "engine/Node.hpp"

namespace eng {

class Sprite : public Node {
public:
    // A sprite of the named picture; a picture that cannot be found still makes a sprite of its listed size.
    static Sprite* create(const std::string& file);
    // No picture and zero size until one is set.
    static Sprite* create();
    Sprite();
    const char* kindName() const override { return "Sprite"; }

    // Resets the content size to the new picture's; an empty name leaves nothing shown and no area.
    void setTexture(const std::string& file);
    const std::string& getTexture() const { return file_; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

private:
    std::string file_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
