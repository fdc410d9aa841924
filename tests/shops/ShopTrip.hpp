#pragma once
// Plays a shopping trip in process from inside a shop, through the same driver commands as the headless game.

#include <memory>
#include <string>
#include <vector>

#include "desktop/GameRun.hpp"
#include "engine/Driver.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

class BabyShop;
class CashierView;

class ShopTrip {
public:
    // Launches the game with an empty cart and the given wallet, then enters the scene the maker builds
    // (BabyShop when none is given) and lets its bags come in.
    explicit ShopTrip(int wallet, eng::Scene* (*makeScene)() = nullptr, unsigned long long seed = 1);
    ~ShopTrip();

    // Runs driver commands, one a line; fails the test on a bad command. Returns the answers.
    std::vector<std::string> run(const std::string& script);

    // One touch's phases and game time, for checks while a finger is down (a script run ends every touch).
    void down(float x, float y) { driver_->touchDown({x, y}); }
    void move(float x, float y) { driver_->touchMove({x, y}); }
    void up(float x, float y) { driver_->touchUp({x, y}); }
    void wait(double seconds) { driver_->wait(seconds); }

    // The scene taking input and its game layer, once any fade has ended.
    std::string sceneName() const;
    eng::Layer* layer() const;
    BabyShop* shop() const;
    CashierView* receipt() const;

    // A drag of the first unit of a kind from its shelf home to a point, in driver commands.
    static std::string dragKind(int kind, float toX, float toY, float seconds = 0.3f);
    // The point where the shop's drop target rests.
    static constexpr float BagX = 394, BagY = 144;

    int storedWallet() const;
    std::string storePath;

private:
    std::unique_ptr<desktop::GameRun> session_;
    std::unique_ptr<eng::Driver> driver_;
};
