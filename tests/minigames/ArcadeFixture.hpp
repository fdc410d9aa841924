#pragma once
// Scene tests of the arcade games: a game opened from the mini-game strip, then touched, held and dragged.

#include <string>

#include "engine/Types.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/CatchingGame.hpp"
#include "minigames/WhackAMolePlay.hpp"
#include "tests/support/SceneFixture.hpp"

class ArcadeFixture : public SceneFixture {
protected:
    // A later launch with this wallet.
    void launchWith(int wallet);
    // The strip slid to the game's icon, the icon tapped, the game's scene shown.
    void openFromStrip(int icon);
    // Waits for the help panel that opens by itself and closes it with its close target.
    void closeHelp();

    void tap(eng::Vec2 p) { SceneFixture::tap(p.x, p.y); }
    void hold(eng::Vec2 p, double seconds);
    void fling(eng::Vec2 from, eng::Vec2 to) { drag(from, to, 0.2f); }

    // A raised animal of the shown kind, or null.
    static eng::Sprite* raisedShownAnimal(const WhackAMolePlay* g);

    // A finger held on the screen slides the bag of a catching game under the next falling food it wants
    // (candies, or the other foods) and parks it between the columns otherwise, until the round ends or the
    // seconds have passed.
    void steerBag(bool wantCandies, double seconds = 60);
    void catchCandies() { steerBag(true); }

    // Taps a bubble that has grown back, every so many frames, until the round ends or the seconds have passed;
    // the bubbles popped.
    int popBubbles(double seconds = 60, int everyFrames = 20);
    void popUntilTheEnd() { popBubbles(); }

    // Presses Play, then drags the rocket under the lowest coin (or meteorite) falling towards it, until the
    // round ends or the seconds have passed.
    void flyRocket(bool wantCoins, double seconds = 60);
    void flyToCoins() { flyRocket(true); }

    // Taps each fruit flying on screen; bombs only once the fruit seconds have passed (and never before), until
    // the round ends or the seconds have passed.
    void strikeFruits(double fruitSeconds, double seconds = 90);
    void cutThenBombs() { strikeFruits(10); }

    // Holds the arrow that brings the crane's hook nearer the nearest duck's head, lifting the finger while a
    // catch is carried, until the round ends, so many ducks are caught or the seconds have passed.
    void craneDucks(int ducks = 10, double seconds = 60);
    void catchAllDucks() { craneDucks(); }

    ArcadeGame* arcade() const { return layer<ArcadeGame>(); }
    // An exit popup is on screen over the game.
    bool exitPopupShown() const;
};
