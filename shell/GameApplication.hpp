#pragma once
// The game's one application object: it launches the game and pauses it with the app, and its static
// operations are the bridge to the host activity (adverts, analytics, screen names, banner squeeze).

#include <string>

#include "engine/Application.hpp"

namespace eng {
class Node;
}

// The literal host class path of the scenes that call the host themselves instead of through AndroidJniPackage.
inline constexpr const char* FixedHostClassPath = "com/Pellomi/Zendrabix/AppActivity";

class GameApplication : public eng::Application {
public:
    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // Sends the "BtnMore" event, then opens the more-games page; each host call is looked up on its own.
    static void ShowMore();
    static void sendLevelEvents(const std::string& event);
    static void ShowInterstitial();
    static void ShowRewardVideo();
    // Squeezes the scene layer vertically to leave room for the host's banner, by "scaleRate" and "banner_pos_top".
    static void GetBannerHeight(eng::Node* layer);
    // Writes "CLASSNAME" and flushes, then reports the screen name to the host.
    static void sendScreenName(const std::string& name);
};
