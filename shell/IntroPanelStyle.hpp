#pragma once
// The intro popup the side games and the mall tasks open with: a picture and a spoken title that grow in after
// half a second, and a round close target at the popup's corner.

#include <string>

#include "shell/HelpPanel.hpp"

// The close target: a circle of radius 35 around (850, 575) that the 1 x 1 rectangle at the touch must meet.
inline constexpr eng::Vec2 IntroCloseCentre{850, 575};
inline constexpr float IntroCloseRadius = 35;

// The style of such an intro: its picture, its title in "Heavitas.ttf" at the size, fitted in the box at the point.
HelpPanelStyle introPanelStyle(const std::string& picture, const std::string& title, float fontSize, eng::Size titleBox,
                               eng::Vec2 titlePoint);
