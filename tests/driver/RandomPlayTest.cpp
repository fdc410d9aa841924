// A child hammering the game: taps (most of them on something a touch can hit), drags, the back key and the app
// leaving and coming back, at random; after every command the books and the gates must still hold.

#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Sprite.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "tests/support/Books.hpp"
#include "tests/support/SceneFixture.hpp"

namespace {

// Centres of the sprites of the input scene a touch can hit, on the screen; only the game's invisible drop
// targets ("dot.png") when asked.
std::vector<eng::Vec2> targets(bool dropTargets = false) {
    std::vector<eng::Vec2> out;
    std::function<void(eng::Node*, bool)> walk = [&](eng::Node* n, bool hittable) {
        hittable = hittable && n->isVisible() && n->getScaleX() != 0 && n->getScaleY() != 0;
        if (!hittable) return;
        auto* sprite = dynamic_cast<eng::Sprite*>(n);
        if (sprite && (!dropTargets || sprite->getTexture() == "dot.png")) {
            const eng::Size s = n->getContentSize();
            const eng::Vec2 c = n->convertToWorldSpace({s.width / 2, s.height / 2});
            if (c.x >= 0 && c.x <= 1024 && c.y >= 0 && c.y <= 768) out.push_back(c);
        }
        for (eng::Node* child : n->getChildren()) walk(child, hittable);
    };
    if (eng::Scene* s = eng::director()->inputScene()) walk(s, true);
    return out;
}

class RandomPlayTest : public SceneFixture {
protected:
    std::mt19937 r;
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); }
    std::string point(bool drop = false) {
        std::vector<eng::Vec2> t = targets(drop);
        std::ostringstream s;
        if (!t.empty() && pick(0, 9) < 8) {
            const eng::Vec2 p = t[pick(0, static_cast<int>(t.size()) - 1)];
            s << static_cast<int>(p.x) << ' ' << static_cast<int>(p.y);
        } else {
            s << pick(0, 1023) << ' ' << pick(0, 767);
        }
        return s.str();
    }
    std::string command() {
        const int k = pick(0, 99);
        if (k < 55) return "tap " + point();
        if (k < 78) return "drag " + point() + " " + point(pick(0, 9) < 4) + " 0." + std::to_string(pick(1, 8));
        if (k < 80) return "key back";
        if (k < 81) return "background\nwait 0.5\nforeground";
        return "wait " + std::to_string(pick(1, 25) / 10.0);
    }

    using Books = testing_support::Books;
    static Books books() { return Books::now(); }
    static bool explained(const Books& before, const Books& after) { return Books::explained(before, after); }
};

TEST_F(RandomPlayTest, TheBooksAndTheGatesHoldAfterEveryCommand) {
    std::set<std::string> reached;
    for (unsigned seed : {11u, 15u, 17u, 20u}) {
        SCOPED_TRACE(seed);
        if (seed != 11u) {
            TearDown();
            SetUp();
        }
        r.seed(seed);
        beforeLaunch("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int " +
                     std::to_string(pick(0, 3) * 150));
        launch();
        Books last = books();
        double offSince = -1;
        for (int i = 0; i < 1500 && !HasFailure(); ++i) {
            const std::string line = command();
            SCOPED_TRACE(line);
            run(line);
            // The title screen's back key ends the app: the child opens it again.
            if (eng::director()->isEnded()) {
                relaunch();
                EXPECT_EQ(TotalBalance, last.total) << "the wallet comes back from the store";
            }
            reached.insert(sceneName());
            const Books now = books();
            EXPECT_TRUE(explained(last, now)) << "wallet + unpaid went from " << last.total << " to " << now.total;
            EXPECT_EQ(CurrShopTotal, CoinLedger::cartValue()) << "the unpaid visit is what the carts are worth";
            EXPECT_EQ(storedWallet(), now.total) << "the saved wallet is wallet + unpaid visit";
            if (isExitShow) {
                EXPECT_GT(countNodes<ExitPopoupView>(eng::director()->inputScene()), 0);
            }
            // Touches may rest off for a moment (the payment's slide), never for good while no fade runs.
            const bool off = !eng::director()->eventDispatcher().isEnabled() && !fading();
            const double now_s = eng::director()->time();
            if (!off) {
                offSince = -1;
            } else if (offSince < 0) {
                offSince = now_s;
            } else {
                EXPECT_LT(now_s - offSince, 2.5) << "touches left off in " << sceneName();
            }
            last = now;
        }
    }
    EXPECT_GE(reached.size(), 6u) << "the runs get past the first screens";
}

}  // namespace
