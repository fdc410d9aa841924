/*
 * Starts the game in-process on a headless engine and checks what the launch sets up and which
 * host calls the shell operations then produce. The launch helper gives the engine a recording
 * host that knows chosen classes, installs that engine globally, runs the application start and
 * empties the call record. The calls helper drains the same record into plain strings, so each
 * comparison covers just the steps since the previous look. The engine is installed before the
 * application is created and goes away after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/View.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Launch.hpp"
#include "shell/TextToSpeechController.hpp"

namespace {

const char* const kFixedClass = "com/Pellomi/Zendrabix/AppActivity";

// Launches the game in-process on a headless engine whose host knows the given classes.
class HostBridgeTest : public ::testing::Test {
protected:
    // A null packagePath stores no preference at all, while "" stores an empty one. The preference
    // goes in before the application starts because the class path is formed during the launch.
    // The helper returns void, as ASSERT_TRUE needs, and a failed assertion leaves only this
    // helper.
    void launch(const char* packagePath, std::set<std::string> classes = {kFixedClass}) {
        e = eng::Engine::headless();
        auto h = std::make_unique<eng::RecordingHost>(std::move(classes));
        // The raw pointer is taken before ownership moves into the engine, so it is valid only as
        // long as that engine lives.
        host = h.get();
        e->host = std::move(h);
        eng::installEngine(e.get());
        if (packagePath) e->store->setStringForKey(eng::HOST_PACKAGE_KEY, packagePath);
        app = game::createApplication();
        app->initGLContextAttrs();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
        // Drops the calls made during the launch, so the first look in a test starts from an empty
        // record.
        host->take();
    }
    // The order matters: scenes are purged while the application and engine still exist, and the
    // application goes before the engine because its destructor still ends the audio. The null
    // checks cover a test that stopped before creating an engine.
    void TearDown() override {
        if (e && e->director) e->director->purge();
        app.reset();
        e.reset();
        eng::installEngine(nullptr);
    }
    // "class method arg" of every host call since the last look.
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        // Looking empties the record. An argument is added in quotes only if the call had one, so
        // an empty string shows as '' and a call without an argument ends at its signature.
        for (auto& c : host->take())
            out.push_back(c.classPath + " " + c.method + " " + c.signature + (c.arg ? " '" + *c.arg + "'" : ""));
        return out;
    }
    // Declared before app, so member destruction also takes the application down first.
    std::unique_ptr<eng::Engine> e;
    eng::RecordingHost* host = nullptr;
    std::unique_ptr<eng::Application> app;
};

using Calls = std::vector<std::string>;

}  // namespace

// Sets the engine up by hand instead of with launch, because the search path has to be in place
// before the start.
TEST_F(HostBridgeTest, LaunchPreparesTheEngineAndTheApplicationEndsTheAudio) {
    e = eng::Engine::headless();
    eng::installEngine(e.get());
    // One path is there beforehand, so the list below shows that the launch appends its folders
    // after it instead of replacing it.
    e->assets->setSearchPaths({"base"});
    app = game::createApplication();
    app->initGLContextAttrs();
    ASSERT_TRUE(app->applicationDidFinishLaunching());

    auto attrs = eng::View::getGLContextAttrs();
    // Only the sum of the four channels is checked, so another split adding up to 32 would pass
    // too.
    EXPECT_EQ(attrs.red + attrs.green + attrs.blue + attrs.alpha, 32);
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
    EXPECT_EQ(attrs.multisamples, 0);
    auto* director = eng::director();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "TillomatKorvella");
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().width, 1024);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().height, 768);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), eng::ResolutionPolicy::EXACT_FIT);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 60, 1e-7);
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->sceneClassName(), "StartScreen");

    // The vectors are compared element by element, so the order of the folders counts as well as
    // their presence.
    const std::vector<std::string> paths = {"base",
                                            "VI Panel Objects",
                                            "Update6Res",
                                            "2022",
                                            "2022/HiddenObjectsView",
                                            "2022/Level ScreenChanges",
                                            "2022/ClothChange",
                                            "2022/PaymentView",
                                            "2022/ToolsView",
                                            "2022/VegetableCatch",
                                            "2022/BakeryView",
                                            "2022/CandyView",
                                            "2022/SuperMallView",
                                            "2022/StartScreenNew",
                                            "2022/New Sound Tillomat",
                                            "2022/CoinNewPop"};
    EXPECT_EQ(e->assets->getSearchPaths(), paths);
    EXPECT_EQ(AndroidJniPackage, "/AppActivity") << "no package path stored";

    int mainLines = 0;
    // rfind with position 0 matches only at the start of the line, and the resulting bool adds 0
    // or 1 to the count.
    for (auto& l : e->logLines) mainLines += l.rfind("main: ", 0) == 0;
    EXPECT_EQ(mainLines, 1);

    // The reference stays usable after app.reset() because the engine, not the application, owns
    // the audio.
    auto& audio = static_cast<eng::RecordingAudio&>(*e->audio);
    EXPECT_FALSE(audio.ended);
    director->purge();
    app.reset();
    EXPECT_TRUE(audio.ended) << "the destructor ends the audio engine";
}

// Both classes are known to the host, so an operation that went to the fixed path by mistake would
// be recorded and fail the comparison.
TEST_F(HostBridgeTest, OperationsCallTheFormedClassPath) {
    launch("org/other", {kFixedClass, "org/other/AppActivity"});
    const std::string c = "org/other/AppActivity ";
    GameApplication::ShowInterstitial();
    EXPECT_EQ(calls(), Calls{c + "showInterstitial ()V"});
    GameApplication::ShowRewardVideo();
    EXPECT_EQ(calls(), Calls{c + "ShowRewardedVideo ()V"});
    GameApplication::sendLevelEvents("ExitY");
    EXPECT_EQ(calls(), Calls{c + "sendLevelEvents (Ljava/lang/String;)V 'ExitY'"});
    GameApplication::ShowMore();
    // ShowMore reports its button before it opens the page, and that order is part of the check.
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(calls(), (Calls{c + "sendLevelEvents (Ljava/lang/String;)V 'BtnMore'", c + "showMore ()V"}));
    GameApplication::sendScreenName("CashierView");
    EXPECT_EQ(calls(), Calls{c + "storeScreenName (Ljava/lang/String;)V 'CashierView'"});
    // Besides the host call, the screen name is written to the store.
    EXPECT_EQ(e->store->getStringForKey("CLASSNAME"), "CashierView");
    TextToSpeechController::text_To_Speech("Wipe the table", strVocalLang);
    EXPECT_EQ(calls(),
              (Calls{c + "StopTextToSpeech ()V", c + "PlayTextToSpeech (Ljava/lang/String;)V 'Wipe the table'"}));

    // The scenes that use the fixed class path still reach the host there.
    EXPECT_TRUE(eng::callHost(kFixedClass, "showInterstitial", "()V"));
    EXPECT_EQ(calls(), Calls{std::string(kFixedClass) + " showInterstitial ()V"});
}

TEST_F(HostBridgeTest, WithoutAPackagePathOnlyTheFixedPathIsAnswered) {
    // The host knows only the fixed class here, so nothing answers at "/AppActivity".
    launch("");
    EXPECT_EQ(AndroidJniPackage, "/AppActivity");
    GameApplication::ShowInterstitial();
    GameApplication::ShowMore();
    GameApplication::sendLevelEvents("BtnBack");
    GameApplication::sendScreenName("LevelScreen");
    TextToSpeechController::text_To_Speech("Hello", strVocalLang);
    TextToSpeechController::stopSpeech();
    EXPECT_EQ(calls(), Calls{}) << "every call through the formed path is skipped";
    EXPECT_EQ(e->store->getStringForKey("CLASSNAME"), "LevelScreen") << "the screen name is stored all the same";
    EXPECT_TRUE(eng::callHost(kFixedClass, "ShowRewardedVideo", "()V"));
    EXPECT_EQ(calls().size(), 1u);
}

// Methods are removed one by one from a class that is otherwise known, so each operation must
// carry on with its remaining steps: the page opens, the name is stored and the text is spoken.
TEST_F(HostBridgeTest, AMissingMethodSkipsOnlyThatCall) {
    launch(eng::HOST_PACKAGE);
    const std::string c = std::string(kFixedClass) + " ";
    host->removeMethod(kFixedClass, "sendLevelEvents");
    host->removeMethod(kFixedClass, "storeScreenName");
    host->removeMethod(kFixedClass, "StopTextToSpeech");
    GameApplication::ShowMore();
    EXPECT_EQ(calls(), Calls{c + "showMore ()V"}) << "the more-games page opens without analytics";
    GameApplication::sendScreenName("BookShop");
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(e->store->getStringForKey("CLASSNAME"), "BookShop");
    TextToSpeechController::text_To_Speech("Count the coins", strVocalLang);
    EXPECT_EQ(calls(), Calls{c + "PlayTextToSpeech (Ljava/lang/String;)V 'Count the coins'"});
}

// Four texts and one plain stop give 4 x 2 + 1 = 9 host calls. An empty text and a null one both
// reach the host as '', and the language does not appear in the call.
TEST_F(HostBridgeTest, SpeechAlwaysStopsBeforeItSpeaks) {
    launch(eng::HOST_PACKAGE);
    const std::string c = std::string(kFixedClass) + " ";
    const std::string stop = c + "StopTextToSpeech ()V";
    // Ends in an open quote that each expected string closes after its text.
    const std::string play = c + "PlayTextToSpeech (Ljava/lang/String;)V '";
    TextToSpeechController::text_To_Speech("First", strVocalLang);
    TextToSpeechController::text_To_Speech("Second", "en");
    TextToSpeechController::text_To_Speech("", strVocalLang);
    TextToSpeechController::text_To_Speech(nullptr, strVocalLang);
    TextToSpeechController::stopSpeech();
    EXPECT_EQ(calls(),
              (Calls{stop, play + "First'", stop, play + "Second'", stop, play + "'", stop, play + "'", stop}));
}
