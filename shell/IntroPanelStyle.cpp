/*
 * Builds a help panel style from the caller's picture and title and fixes the font, sounds, timing
 * and round close target, while fields it does not set, such as those for reopening, keep the
 * struct's defaults.
 */
#include "shell/IntroPanelStyle.hpp"

HelpPanelStyle introPanelStyle(const std::string& picture, const std::string& title, float fontSize, eng::Size titleBox,
                               eng::Vec2 titlePoint) {
    HelpPanelStyle s;
    s.picture = picture;
    s.text = title;
    s.font = "Heavitas.ttf";
    s.fontSize = fontSize;
    s.textBox = titleBox;
    s.textPoint = titlePoint;
    s.closePoint = IntroCloseCentre;
    s.closeRadius = IntroCloseRadius;
    s.openDelay = 0.5f;
    s.openSeconds = 1;
    s.openSound = "pop_up_open.mp3";
    s.speakText = true;
    s.closeSeconds = 1;
    s.closeSound = "pop_up_close.mp3";
    return s;
}
