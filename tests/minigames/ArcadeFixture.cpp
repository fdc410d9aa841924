/*
 * Plays the arcade games through synthetic touches, steering by the live state of the running game
 * instead of a recorded script. A test launches with a wallet, opens a game, closes its help and
 * then hands over to one of the players. Each player loops frame by frame: it reads the sprites,
 * picks a target, moves or taps the finger and lets one frame run. The loops count 60 frames as a
 * second and stop early at isGameOver, so a caller that needs the round finished has to check that
 * flag itself.
 */
#include "tests/minigames/ArcadeFixture.hpp"

#include <cmath>

#include "minigames/DuckHuntingPlay.hpp"
#include "minigames/FruitCutPlay.hpp"
#include "minigames/HalloweenBubblePop.hpp"
#include "minigames/RocketShipPlay.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"

void ArcadeFixture::launchWith(int wallet) {
    beforeLaunch("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int " +
                 std::to_string(wallet) + "\n");
    launch();
}

// The tap point is fixed and the strip moves under it: icon 1 gives 0, icon 4 gives -1875.
// LyrXMinigame must be set before the strip scene opens, since the slide ends there.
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
    // A fatal assertion in a helper returns from the helper only; the calling test goes on.
    ASSERT_NE(g, nullptr);
    // Waits up to 120 frames for the panel to open by itself, because a tap before that would not
    // meet an open panel.
    for (int i = 0; i < 120 && !g->helpPanel->isOpen(); ++i) frame();
    tap({855, 613});
    wait(0.6);
}

void ArcadeFixture::hold(eng::Vec2 p, double seconds) {
    down(p.x, p.y);
    wait(seconds);
    up(p.x, p.y);
}

// Gives the lowest-numbered hole that qualifies, or nullptr when no animal of the target kind is
// fully up, so callers must check.
eng::Sprite* ArcadeFixture::raisedShownAnimal(const WhackAMolePlay* g) {
    for (int k = 1; k <= WhackAMoleRules::Holes; ++k) {
        eng::Sprite* a = g->animals[k];
        if (a->getOpacity() == WhackAMoleRules::Raised && a->getTag() == g->targetKind) return a;
    }
    return nullptr;
}

bool ArcadeFixture::exitPopupShown() const {
    ArcadeGame* g = arcade();
    // With no arcade game running the answer is false, so this may be asked after leaving one.
    if (!g) return false;
    for (eng::Node* c : g->getChildren())
        if (dynamic_cast<ExitPopoupView*>(c)) return true;
    return false;
}

// Follows only the lowest faller. If that one is of the unwanted kind the bag waits in the gap
// until it has passed, even when a wanted one hangs higher. With wantCandies false the same loop
// collects the wrong foods.
void ArcadeFixture::steerBag(bool wantCandies, double seconds) {
    auto* g = layer<CatchingGame>();
    ASSERT_NE(g, nullptr);
    const float catchY = g->rules().bagAt.y + g->bagBack->getContentSize().height / 2 - 50;
    float x = g->bagBack->getPositionX();
    down(x, 300);
    for (int frames = 0; frames < seconds * 60 && !g->isGameOver; ++frames) {
        // The lowest faller still above the catch point, and whether it is one to catch.
        eng::Sprite* next = nullptr;
        for (int k = 1; k <= CatchingRules::Fallers; ++k) {
            eng::Sprite* f = g->fallers[k];
            // Fallers more than 45 points below the catch point are past catching and would
            // otherwise stay the lowest.
            if (f->getTag() <= 0 || f->getPositionY() < catchY - 45 || f->getPositionY() > 800) continue;
            if (!next || f->getPositionY() < next->getPositionY()) next = f;
        }
        const bool wanted = next && g->rules().isCandy(next->getTag()) == wantCandies;
        x = wanted ? next->getPositionX() : 250;  // 250 lies between two columns
        move(x, 300);
        frame();
    }
    up(x, 300);
}

int ArcadeFixture::popBubbles(double seconds, int everyFrames) {
    auto* g = layer<HalloweenBubblePop>();
    int popped = 0;
    for (int frames = 0; frames < seconds * 60 && !g->isGameOver; ++frames) {
        if (frames % everyFrames == 0) {
            for (eng::Sprite* b : g->bubbles) {
                // Clear of the back and help buttons and of where the exit popup's buttons would be.
                const eng::Vec2 at = b ? b->getPosition() : eng::Vec2{};
                if (b && b->getScale() == 1 && at.x > 150 && at.x < 900 && at.y > 180 && at.y < 560) {
                    tap(b->getPosition());
                    ++popped;
                    break;
                }
            }
        }
        frame();
    }
    return popped;
}

void ArcadeFixture::flyRocket(bool wantCoins, double seconds) {
    auto* g = layer<RocketShipPlay>();
    ASSERT_NE(g, nullptr);
    if (!g->isTimerStarted()) {
        tap({512, 384});
        wait(1.1);
    }
    // A meteorite close to the rocket's height near x (none counts when meteorites are wanted).
    auto danger = [&](float x) {
        // With wantCoins false the loop never runs, so no column is dangerous and the rocket may
        // steer into meteorites.
        for (int n = 1; n <= RocketShipRules::Slots && wantCoins; ++n) {
            eng::Sprite* s = g->fallingObjects[n];
            // A meteorite 100 points high at scale 1 blocks 44 + 50 + 12 = 106 points to either
            // side.
            const float reach = 44 + s->getContentSize().height / 2 * s->getScaleY() + 12;
            if (s->getTag() == RocketShipRules::Meteor && s->getPositionY() > 0 && s->getPositionY() < 320 &&
                std::abs(s->getPositionX() - x) < reach)
                return true;
        }
        return false;
    };
    float x = g->rocket->getPositionX();
    down(x, RocketShipRules::RocketY);
    for (int frames = 0; frames < seconds * 60 && !g->isGameOver; ++frames) {
        eng::Sprite* next = nullptr;
        for (int n = 1; n <= RocketShipRules::Slots; ++n) {
            eng::Sprite* s = g->fallingObjects[n];
            const int wanted = wantCoins ? RocketShipRules::Coin : RocketShipRules::Meteor;
            if (s->getTag() != wanted || s->getScaleY() == 0 || s->getPositionY() < 60 || s->getPositionY() > 500 ||
                danger(s->getPositionX()))
                continue;
            if (!next || s->getPositionY() < next->getPositionY()) next = s;
        }
        if (next) {
            x = next->getPositionX();
        } else if (danger(x)) {
            // Searches outwards in steps of 16, left before right, for the nearest free column on
            // the screen; if there is none, x stays.
            for (float d = 16; d < 1024; d += 16) {
                if (x - d > 0 && !danger(x - d)) {
                    x -= d;
                    break;
                }
                if (x + d < 1024 && !danger(x + d)) {
                    x += d;
                    break;
                }
            }
        }
        move(x, RocketShipRules::RocketY);
        frame();
    }
    up(x, RocketShipRules::RocketY);
}

// Cuts fruits for the first fruitSeconds and strikes only bombs after that, one tap a frame. With
// fruitSeconds 10 the change comes at frame 600.
void ArcadeFixture::strikeFruits(double fruitSeconds, double seconds) {
    auto* g = layer<FruitCutPlay>();
    ASSERT_NE(g, nullptr);
    for (int frames = 0; frames < seconds * 60 && !g->isGameOver; ++frames) {
        const bool bombs = frames >= fruitSeconds * 60;
        for (eng::Sprite* f : g->fruits) {
            const eng::Vec2 p = f->getPosition();
            // Clear of the back and help buttons and of where the exit popup's buttons would be.
            if (f->getOpacity() != 255 || p.y < 180 || p.y > 560 || p.x < 150 || p.x > 900) continue;
            if ((f->getTag() == FruitCutRules::Bomb) != bombs) continue;
            tap(p);
            break;
        }
        frame();
    }
}

void ArcadeFixture::craneDucks(int wanted, double seconds) {
    auto* g = layer<DuckHuntingPlay>();
    ASSERT_NE(g, nullptr);
    const eng::Vec2 arrows[4] = {{600, 185}, {710, 185}, {350, 185}, {475, 185}};  // left, right, up, down
    auto caught = [&] {
        int n = 0;
        for (int k = 1; k <= DuckHuntingRules::Ducks; ++k) n += g->ducks[k]->getTag() == DuckHuntingRules::Caught;
        return n;
    };
    // Index of the arrow under the finger, -1 while the finger is up.
    int held = -1;
    for (int frames = 0; frames < seconds * 60 && !g->isGameOver && caught() < wanted; ++frames) {
        // The arrow is let go during a catch, and the next target is chosen afresh afterwards.
        if (g->isCatching) {
            if (held >= 0) up(arrows[held].x, arrows[held].y);
            held = -1;
            frame();
            continue;
        }
        const eng::Vec2 hook = g->hook->getPosition();
        eng::Sprite* head = nullptr;
        for (int k = 1; k <= g->activeDucks; ++k) {
            if (g->ducks[k]->getTag() == DuckHuntingRules::Caught) continue;
            if (!head || g->duckHeads[k]->getPosition().distance(hook) < head->getPosition().distance(hook))
                head = g->duckHeads[k];
        }
        if (head) {
            const eng::Vec2 d = head->getPosition() - hook;
            // Lines up sideways first, to within 6 points, then goes up or down: an offset of
            // (-40, 25) presses left, (4, 25) up and (4, -25) down.
            const int way = std::abs(d.x) > 6 ? (d.x < 0 ? 0 : 1) : (d.y > 0 ? 2 : 3);
            // One finger stays down and slides between arrows; a new touch starts only after a
            // release.
            if (held < 0)
                down(arrows[way].x, arrows[way].y);
            else if (way != held)
                move(arrows[way].x, arrows[way].y);
            held = way;
        }
        frame();
    }
    // The loop can end with an arrow still pressed, which would carry over into the test's next
    // touches.
    if (held >= 0) up(arrows[held].x, arrows[held].y);
}
