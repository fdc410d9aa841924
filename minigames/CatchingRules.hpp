#pragma once
// The catching games: twelve foods falling in fixed columns on fixed rhythms, the bag that catches them, and what
// a candy or another food does to the score (and the lives, where there are any).

#include <string>

#include "engine/Types.hpp"

struct CatchingRules {
    static constexpr int Fallers = 12;
    static constexpr float StartHeight = 1300;
    static constexpr float BottomY = -100;
    static constexpr float FallSeconds = 6;
    static constexpr float BagMinX = 100, BagMaxX = 960;
    // The countdown starts this long after creation, whether or not the help is open.
    static constexpr float CountdownStart = 6.5f;

    // A faller's column, the height it jumps back to after each fall, and its start delays (until its first
    // catch, and from then on).
    struct Faller {
        float x, restartY, firstDelay, afterCatchDelay;
    };
    static constexpr Faller Table[Fallers] = {
        {329, 1431, 2, 2}, {931, 1360, 2.5f, 2.5f}, {622, 1261, 4, 3},       {763, 1486, 4.5f, 2.5f},
        {887, 1237, 3, 3}, {440, 1300, 3.5f, 3.5f}, {561, 1489, 5.5f, 2.5f}, {134, 1317, 5, 2},
        {887, 1237, 6, 2}, {440, 1300, 7, 2},       {561, 1489, 6.5f, 2},    {134, 1317, 7, 2},
    };

    // One game's numbers and pictures.
    const char* fallerPicture;  // "...%d.png" of the kind
    int kinds;                  // kinds 1..kinds; 1..lastCandy are candies
    int lastCandy;
    // Kinds of the first falls: 0 gives faller k the kind k; otherwise random 1 to this.
    int firstKinds;
    int lives;  // 0: no lives, a wrong food costs a point instead
    const char* bagBack;
    const char* bagFront;
    eng::Vec2 bagAt;
    // The score panel and its label.
    const char* scorePanel;
    eng::Vec2 scorePanelAt;
    int scorePanelZ;
    const char* scoreFormat;  // printf format of the score
    const char* scoreFont;
    float scoreFontSize;
    eng::Color3B scoreColor;
    eng::Vec2 scoreOffset;  // from the panel's centre
    // The life panel and its icons (games with lives).
    const char* lifePanel = nullptr;
    eng::Vec2 lifePanelAt{};
    eng::Vec2 lifeIconsAt[3] = {};

    bool isCandy(int kind) const { return kind >= 1 && kind <= lastCandy; }
    // The score after a catch: a candy adds 1; in a game without lives another food takes 1, never below 0.
    int scoreAfter(int score, int kind) const {
        if (isCandy(kind)) return score + 1;
        return lives > 0 || score == 0 ? score : score - 1;
    }
    std::string scoreText(int score) const;
};
