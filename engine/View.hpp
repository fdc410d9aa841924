#pragma once
// The view as plain data: its name, frame and design sizes, the fit policy and the GL context attributes.

#include <string>

#include "engine/Types.hpp"

namespace eng {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

class View {
public:
    explicit View(std::string name, Size frame = {1024, 768}) : name_(std::move(name)), frame_(frame) {}
    const std::string& getViewName() const { return name_; }
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size s) { frame_ = s; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy p) { design_ = {w, h}; policy_ = p; }
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Window pixels (y down) to design points (y up), each axis scaled on its own.
    Vec2 frameToDesign(Vec2 px) const {
        return {px.x * design_.width / frame_.width, design_.height - px.y * design_.height / frame_.height};
    }

    static void setGLContextAttrs(const GLContextAttrs& a) { attrs_ = a; }
    static GLContextAttrs getGLContextAttrs() { return attrs_; }

private:
    std::string name_;
    Size frame_;
    Size design_{1024, 768};
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
    static inline GLContextAttrs attrs_{};
};

}  // namespace eng
