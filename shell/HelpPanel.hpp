#pragma once
// The help panel of the arcade games and the mall tasks: a picture with an instruction that opens by itself,
// a close target, and reopening from a help button.

#include <functional>
#include <string>

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"

// What one scene's help panel shows and how it moves.
struct HelpPanelStyle {
    std::string picture;
    eng::Vec2 picturePoint{512, 384};
    std::string text;
    std::string font = "GothamMedium_0.ttf";
    float fontSize = 20;
    eng::Size textBox{640, 60};
    eng::Vec2 textPoint{512, 384};
    eng::Color3B textColor{255, 255, 255};
    // The close target: the box of an invisible sprite, or (closeRadius > 0) a circle around closePoint that
    // the 1 x 1 rectangle at the touch must meet.
    std::string closePicture = "GunShoot_Aim.png";
    float closeScale = 1.5f;
    eng::Vec2 closePoint{855, 613};
    float closeRadius = 0;
    // Opening by itself after the delay: the sound (none when empty), the ease-back-out growth, and the spoken
    // instruction when asked.
    float openDelay = 0.5f;
    float openSeconds = 0.5f;
    std::string openSound;
    bool speakText = false;
    // Closing: the sound (none when empty) and the plain shrink.
    float closeSeconds = 0.5f;
    std::string closeSound = "pop_up_close.mp3";
    // Reopening from a help button.
    float reopenSeconds = 0.5f;
    std::string reopenSound = "pop_up_open.mp3";
};

class HelpPanel : public eng::Layer {
public:
    static HelpPanel* create(const HelpPanelStyle& style);
    explicit HelpPanel(HelpPanelStyle style) : style_(std::move(style)) {}
    bool init() override;

    // Grows after the style's delay, as the scene opens.
    void openAtStart();
    // A help button's reopening.
    void reopen();
    // Shrinks to 0, then runs closed (the scene's start step).
    void close(std::function<void()> closed = {});

    // Open for a touch only once its growth has ended: the scale is exactly 1.
    bool isOpen() const { return getScale() == 1.0f; }
    // Shut and not moving.
    bool isShut() const { return getScale() == 0.0f && getNumberOfRunningActions() == 0; }
    // The touch point (in the parent's space) meets the close target.
    bool hitsClose(eng::Vec2 point) const;

    eng::Sprite* panelPicture = nullptr;
    eng::Sprite* helpCloseTarget = nullptr;
    eng::Label* helpText = nullptr;

private:
    HelpPanelStyle style_;
};
