#pragma once
// Scene tests of the arcade games: a game opened from the mini-game strip, then touched, held and dragged.

#include <string>

#include "engine/Types.hpp"
#include "minigames/ArcadeGame.hpp"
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

    ArcadeGame* arcade() const { return layer<ArcadeGame>(); }
    // An exit popup is on screen over the game.
    bool exitPopupShown() const;
};
