#pragma once
// What one arcade game hands the arcade frame: its number, names, clock, help panel, coin display and the
// places where it departs from the frame's defaults.

#include "engine/Types.hpp"
#include "shell/HelpPanel.hpp"

// The reasons a round ends; they title the result popup.
enum GameEndReason : int { GameOver = 1, TimesUp = 2, LivesOver = 3, NoShotsRemaining = 4 };

// The arcade help panel: the picture at the centre, the instruction in white, the close target top right.
inline HelpPanelStyle arcadeHelp(const char* picture, const char* text, float fontSize, eng::Vec2 textPoint,
                                 eng::Size textBox = {640, 60}) {
    HelpPanelStyle style;
    style.picture = picture;
    style.text = text;
    style.fontSize = fontSize;
    style.textPoint = textPoint;
    style.textBox = textBox;
    return style;
}

struct ArcadeProfile {
    int gameId = 0;              // MiniGameId
    const char* className = "";  // the registered scene class
    const char* screenName = "";
    // Seconds of play of a timed game; 0 for a game limited by a count, which has no countdown.
    int seconds = 0;
    // The reason shown when the round ends without a more specific one; 0 when the game sets it only at its end.
    int startReason = GameOver;

    // Help: the button that reopens it, and the panel (picture, instruction, close target).
    const char* helpButtonPicture = "MiniGame_Help.png";
    eng::Vec2 helpButtonAt{};
    int helpButtonZ = 0;
    HelpPanelStyle help;
    // The panel counts as open from creation on, before it has grown (play touches wait for its close target).
    bool helpOpenAtStart = false;
    // The back button is tested before the help panel, so it works while the panel is open.
    bool backBeforeHelp = false;

    // The coin panel and the "%04d" coin label beside it (a game showing a score of its own has none).
    bool hasCoinPanel = true;
    eng::Vec2 coinPanelAt{940, 590};
    eng::Vec2 coinLabelAt{970, 590};

    // Timed games: the clock and the seconds shown on it (by default its centre moved 25 left).
    const char* clockPicture = "WhackAMole_Clock.png";
    eng::Vec2 clockAt{};
    int clockZ = 0;
    const char* clockFont = "tt0144m_.ttf";
    float clockFontSize = 40;
    eng::Color3B clockColor{255, 255, 255};
    eng::Vec2 clockTextOffset{-25, 0};

    // Seconds between the end of play and the result popup.
    float endDelay = 2;
    int settingPanelZ = 50;
    // Where the control layer's more-games button stands in this game.
    eng::Vec2 moreGamesSpot{160, 620};
    bool hasViewScale = true;
    bool hasParticleLayer = true;
    // A hint layer at this z; 0 for none.
    int hintZ = 0;
};
