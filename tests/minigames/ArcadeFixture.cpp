#include "tests/minigames/ArcadeFixture.hpp"

#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"

void ArcadeFixture::launchWith(int wallet) {
    beforeLaunch("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int " +
                 std::to_string(wallet) + "\n");
    launch();
}

void ArcadeFixture::openFromStrip(int icon) {
    // Icon k stands 625 points right of icon k - 1; the strip slides to the place it remembers.
    LyrXMinigame = -625.0f * static_cast<float>(icon - 1);
    open("MiniGamesLevelScreen");
    wait(2.1);
    tap({500, 404});
    wait(1.2);
}

void ArcadeFixture::closeHelp() {
    ArcadeGame* g = arcade();
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 120 && !g->helpPanel->isOpen(); ++i) frame();
    tap({855, 613});
    wait(0.6);
}

void ArcadeFixture::hold(eng::Vec2 p, double seconds) {
    down(p.x, p.y);
    wait(seconds);
    up(p.x, p.y);
}

eng::Sprite* ArcadeFixture::raisedShownAnimal(const WhackAMolePlay* g) {
    for (int k = 1; k <= WhackAMoleRules::Holes; ++k) {
        eng::Sprite* a = g->animals[k];
        if (a->getOpacity() == WhackAMoleRules::Raised && a->getTag() == g->targetKind) return a;
    }
    return nullptr;
}

bool ArcadeFixture::exitPopupShown() const {
    ArcadeGame* g = arcade();
    if (!g) return false;
    for (eng::Node* c : g->getChildren())
        if (dynamic_cast<ExitPopoupView*>(c)) return true;
    return false;
}
