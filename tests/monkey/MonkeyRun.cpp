/*
 * Feeds events to a headless game and judges it after each one. next() reads the scene that takes
 * input and makes up driver lines, and play() runs them as one script between two snapshots of the
 * coin books. play() then takes look(), a text picture of the game, to tell whether anything
 * changed, and hands over to check() for the standing rules. The quiet and touches-off clocks live
 * in the object and run on game time, so events have to be played in order on one instance. The
 * first failure leaves its reason in why.
 */
#include "tests/monkey/MonkeyRun.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Audio.hpp"
#include "engine/Host.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/Store.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "tests/support/Books.hpp"

namespace monkey {

namespace {

constexpr float kWidth = 1024, kHeight = 768;
// A scene that changes nothing for this much game time of touches, with no fade or timer running, is stuck.
constexpr double kStuckSeconds = 30;
// Touches may be off without a fade only this long: the card machine processes for six seconds.
constexpr double kTouchesOffSeconds = 10;
// How often the store file is read back.
constexpr int kStoreEvery = 25;

struct Box {
    float x0, y0, x1, y1;
};

// A touch can hit the node: it and all its ancestors are visible and none is scaled to 0.
bool hittable(const eng::Node* n) {
    // One hidden or zero-scaled ancestor is enough to rule a node out, so the loop climbs to the
    // root before it says yes.
    for (; n; n = n->getParent())
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) return false;
    return true;
}

// Parents come before their children, in sorted order. look() joins what it meets into one string,
// so two looks can only be compared because this order is steady.
void walk(const eng::Node* n, const std::function<void(const eng::Node*)>& fn) {
    fn(n);
    for (eng::Node* c : n->sortedChildren()) walk(c, fn);
}

// The boxes of the nodes a touch can hit, on screen; screen-sized ones (backgrounds) left out.
std::vector<Box> targets(const eng::Scene* scene) {
    // With no scene the list stays empty, and next() then aims at any point of the screen.
    std::vector<Box> out;
    if (!scene) return out;
    walk(scene, [&](const eng::Node* n) {
        eng::Size s = n->getContentSize();
        if (n == scene || s.width < 2 || s.height < 2 || !hittable(n)) return;
        // All four corners are converted because a node or an ancestor may be turned or mirrored.
        // The box is the upright rectangle around them, so a point in it can still miss a turned
        // node.
        eng::Vec2 c[4] = {n->convertToWorldSpace({0, 0}), n->convertToWorldSpace({s.width, 0}),
                          n->convertToWorldSpace({0, s.height}), n->convertToWorldSpace({s.width, s.height})};
        Box b{c[0].x, c[0].y, c[0].x, c[0].y};
        for (auto& p : c) {
            b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
        }
        b.x0 = std::max(b.x0, 0.f), b.y0 = std::max(b.y0, 0.f);
        b.x1 = std::min(b.x1, kWidth - 1), b.y1 = std::min(b.y1, kHeight - 1);
        // Clipping crosses the edges of a box that lies off screen: x from 1100 to 1200 becomes
        // 1100 to 1023 and is dropped here. The negated form also drops a box whose edges are not
        // numbers.
        if (!(b.x1 > b.x0 && b.y1 > b.y0)) return;
        // The limit is about 471,859 square units, measured after clipping: a 1000 by 480 panel is
        // left out, a 1000 by 460 one stays a target.
        if ((b.x1 - b.x0) * (b.y1 - b.y0) > 0.6f * kWidth * kHeight) return;
        out.push_back(b);
    });
    return out;
}

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// Counts in frames of a sixtieth of a second: 3 gives 0.0500 and 120 gives 2.0000.
std::string seconds(int frames) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", frames / 60.0);
    return buf;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

MonkeyRun::MonkeyRun(const std::string& storePath, unsigned long long seed) : storePath_(storePath) {
    // The game's state is global and outlives any one run, so it is reset before the game is built
    // and again after it is gone.
    resetGameState();
    run_ = std::make_unique<desktop::GameRun>(desktop::headlessOptions(storePath, TILLOMAT_ASSETS, seed), false);
    driver_ = std::make_unique<eng::Driver>(run_->engine(), run_->recordingAudio(), run_->recordingHost(),
                                            run_->driverHooks());
}

MonkeyRun::~MonkeyRun() {
    // The driver lets go of its touch at the end of a script.
    std::istringstream none;
    std::ostringstream out, err;
    driver_->run(none, out, err);
    // The driver was built on the run's engine and recorders, so it has to go first.
    driver_.reset();
    run_.reset();
    resetGameState();
}

bool MonkeyRun::ended() const { return run_->engine().director->isEnded(); }

double MonkeyRun::gameTime() const { return run_->engine().director->time(); }

bool MonkeyRun::play(const Event& event, std::string& why) {
    std::string script;
    for (auto& l : event) script += l + "\n";
    std::istringstream in(script);
    std::ostringstream out, err;
    // Taken right around the driver call, so a difference in the books belongs to this event
    // alone.
    const testing_support::Books before = testing_support::Books::now();
    try {
        if (driver_->run(in, out, err) != 0) {
            why = "the driver refused the event: " + err.str();
            return false;
        }
    } catch (const std::exception& e) {
        why = std::string("exception: ") + e.what();
        return false;
    } catch (...) {
        why = "an exception that is no std::exception";
        return false;
    }
    ++events_;
    const testing_support::Books after = testing_support::Books::now();
    // The first event is exempt because its pref lines may fill the wallet, say with 450 coins,
    // without any payment or reward.
    if (events_ > 1 && !ended() && !testing_support::Books::explained(before, after)) {
        why = "wallet + unpaid visit went from " + std::to_string(before.total) + " to " + std::to_string(after.total) +
              " with no payment, pay-out or reward";
        return false;
    }
    // Only the first line decides: waits and trips to the background ask nothing of the scene, so
    // they never count as ignored touches.
    bool touched = !event.empty() && event[0].rfind("wait", 0) != 0 && event[0].rfind("background", 0) != 0;
    bool back = !event.empty() && event[0] == "key back";
    std::string now = look();
    auto* d = run_->engine().director.get();
    if (d->inputScene()) seen_.insert(d->inputScene()->sceneClassName());
    bool busy = d->isInTransition() || d->scheduler().timerCount() > 0;
    // A change, a fade or a live timer restarts the quiet stretch. The negative start value makes
    // the first event do so too.
    if (now != lastLook_ || busy || quietSince_ < 0) {
        quietSince_ = d->time();
        quietTouches_ = 0;
        quietBacks_ = 0;
    } else if (touched) {
        ++quietTouches_;
        quietBacks_ += back ? 1 : 0;
    }
    lastLook_ = now;
    return check(why);
}

// Positions are rounded to whole units and scales to hundredths, so smaller drifts do not pass for
// a reaction.
std::string MonkeyRun::look() const {
    auto* d = run_->engine().director.get();
    const eng::Scene* s = d->inputScene();
    std::string out = s ? s->sceneClassName() : "";
    out += run_->engine().store->toJson();
    // Sound and host records are counted in, so a touch answered without any visible change can
    // still alter the look.
    out += std::to_string(run_->recordingAudio().take().size()) + "/" +
           std::to_string(run_->recordingHost().take().size());
    if (s) {
        walk(s, [&](const eng::Node* n) {
            if (!n->isVisible()) return;
            eng::Vec2 p = n->getPosition();
            out += "|" + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + "," +
                   std::to_string(std::lround(n->getScaleX() * 100)) + "," + std::to_string(n->getOpacity());
            if (auto* sp = dynamic_cast<const eng::Sprite*>(n)) out += sp->getTexture();
            if (auto* lb = dynamic_cast<const eng::Label*>(n)) out += lb->getString();
        });
    }
    return out;
}

bool MonkeyRun::check(std::string& why) {
    auto* d = run_->engine().director.get();
    if (d->isEnded()) return true;
    auto& st = *run_->engine().store;
    // The books: coins move only between the wallet and the unpaid visit, which is what the carts are worth,
    // and the saved wallet counts both.
    if (TotalBalance < 0 || CurrShopTotal < 0) {
        why = "the wallet (" + std::to_string(TotalBalance) + ") or the unpaid visit (" +
              std::to_string(CurrShopTotal) + ") is below 0";
        return false;
    }
    // This and the next rule work together: with 30 in the carts and 450 saved, the unpaid visit
    // must be 30 and the wallet 420.
    if (CurrShopTotal != CoinLedger::cartValue()) {
        why = "the unpaid visit (" + std::to_string(CurrShopTotal) + ") is not what the carts are worth (" +
              std::to_string(CoinLedger::cartValue()) + ")";
        return false;
    }
    // A fresh store has no such key yet, and then there is nothing to compare.
    if (st.hasKey("BOOL_coins") && st.getIntegerForKey("BOOL_coins") != TotalBalance + CurrShopTotal) {
        why = "the saved wallet (" + std::to_string(st.getIntegerForKey("BOOL_coins")) + ") is not wallet " +
              std::to_string(TotalBalance) + " + unpaid visit " + std::to_string(CurrShopTotal);
        return false;
    }
    // Checked one way only: the flag demands a popup that a touch can hit, while a popup without
    // the flag passes.
    if (isExitShow) {
        bool shown = false;
        if (const eng::Scene* s = d->inputScene())
            walk(s,
                 [&](const eng::Node* n) { shown = shown || (dynamic_cast<const ExitPopoupView*>(n) && hittable(n)); });
        if (!shown) {
            why = "isExitShow is set with no exit popup on screen";
            return false;
        }
    }
    if (!d->eventDispatcher().isEnabled() && !d->isInTransition() && d->isAnimating()) {
        // The clock starts at the first check that finds touches off and is cleared by the first
        // that does not. Seen off at 12 s, they fail a check after 22 s.
        if (offSince_ < 0) offSince_ = d->time();
        if (d->time() - offSince_ > kTouchesOffSeconds) {
            why = "touches have been off for " + num(d->time() - offSince_) + " s with no fade running";
            return false;
        }
    } else {
        offSince_ = -1;
    }
    // Stuck: touches and the back key alike change nothing. (A helper the game never shows answers nothing by
    // its definition.)
    bool inert = d->inputScene() && d->inputScene()->sceneClassName() == "TextToSpeechController";
    // The back key counts in both tallies, so four taps and one back key are enough once more than
    // 30 s have passed.
    if (!inert && quietTouches_ >= 5 && quietBacks_ >= 1 && d->time() - quietSince_ > kStuckSeconds) {
        why = "the scene " + std::string(d->inputScene() ? d->inputScene()->sceneClassName() : "") +
              " has ignored every touch for " + num(d->time() - quietSince_) +
              " s of game time with no fade or timer running";
        return false;
    }
    if (events_ % kStoreEvery == 0) {
        // The store is synced first so that the file is current. Both sides go through the same
        // writer, which leaves only differences in content.
        st.sync();
        auto c = eng::KeyValueStore::read(slurp(storePath_));
        if (!c.clean() || eng::KeyValueStore::write(c.values) != eng::KeyValueStore::write(st.values())) {
            why = "the store file does not read back as the store";
            return false;
        }
    }
    return true;
}

// Choices depend on the seed and on the scene as it stands, and the standard does not fix what its
// distributions return. A failure is therefore replayed from logged lines, not from the seed
// alone.
Event MonkeyRun::next(std::mt19937_64& r) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); };
    auto* d = run_->engine().director.get();
    std::vector<Box> boxes = targets(d->inputScene());
    auto anyPoint = [&] { return num(pick(0, 1023)) + " " + num(pick(0, 767)); };
    auto target = [&] {
        // One aim in five ignores the boxes, so bare areas get touches too.
        if (boxes.empty() || pick(0, 99) < 20) return anyPoint();
        const Box& b = boxes[static_cast<size_t>(pick(0, static_cast<int>(boxes.size()) - 1))];
        std::uniform_real_distribution<float> x(b.x0, b.x1), y(b.y0, b.y1);
        return num(x(r)) + " " + num(y(r));
    };
    // Out of 100: 50 taps, 15 drags, 5 two-finger events, 4 back keys, 3 background trips and 23
    // waits.
    int k = pick(0, 99);
    if (k < 50) return {"tap " + target()};
    if (k < 65) return {"drag " + target() + " " + (pick(0, 1) ? target() : anyPoint()) + " " + seconds(pick(3, 60))};
    if (k < 70) {
        // Two fingers: the second comes down while the first is held, and either may lift first.
        std::string a = target(), b = target();
        Event e = {"down " + a, "wait " + seconds(pick(0, 10)), "down " + b + " 2", "move " + target() + " 2",
                   "wait " + seconds(pick(0, 10))};
        if (pick(0, 1)) {
            e.push_back("up " + b + " 2");
            e.push_back("up " + a);
        } else {
            e.push_back("up " + a);
            e.push_back("up " + b + " 2");
        }
        return e;
    }
    if (k < 74) return {"key back"};
    if (k < 77) return {"background", "wait " + seconds(pick(0, 120)), "foreground"};
    return {"wait " + seconds(pick(0, 120))};
}

}  // namespace monkey
