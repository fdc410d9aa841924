// The cleaning frame's shared rules, checked in process on the cake shop's level: misses, the rub-sound
// throttle, released tools, closed popups and looping sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cleaning/CakeShopClean.hpp"
#include "cleaning/CandyShopClean.hpp"
#include "cleaning/IceCreamShopCleaning.hpp"
#include "cleaning/ToysClean.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "tests/cleaning/CleaningScript.hpp"
#include "tests/support/SceneFixture.hpp"

using testing_support::playStep;

namespace {

// The helpers bring a level to a chosen step by playing the same step data the level is built
// from, so a test can start at a late step without spelling out the earlier ones.
class CleaningFrame : public SceneFixture {
protected:
    // A later start with coins in the wallet, so the exit popup leads back to the shop strip.
    void SetUp() override {
        // The base class sets up the session first. The preferences have to be in place before
        // openLevel calls launch, because that is when the game starts with them.
        SceneFixture::SetUp();
        beforeLaunch("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 100\n");
    }
    // The level opened as the shop strip opens it, its bin in.
    CakeShopClean* openCake() {
        openLevel("CakeShopClean", 9);
        return layer<CakeShopClean>();
    }
    // The two globals are set after the launch and before the scene opens, so that the level comes
    // up as a cleaning level with the right number. The last wait covers the entry of the first
    // step, which is why playUpTo does not wait for step 0 before playing it.
    void openLevel(const std::string& className, int level) {
        launch();
        isCleaninglevel = true;
        whichLevel = level;
        open(className);
        wait(2.1);
    }
    // Plays the level's steps before `index`, each waited out.
    void playUpTo(int index) { playUpTo(CakeShopClean::makeData(), index); }
    // Leaves the step at `index` entered and ready for touches, but not played. With index 2 it
    // plays step 0, waits out its nextAfter, waits for step 1 to enter, plays that, and then waits
    // for step 2 to enter. The extra 0.1 s keeps a touch from falling on the very moment of a
    // change. `index` has to be a valid step, since its entry time is read even when the loop runs
    // zero times.
    void playUpTo(const cleaning::CleaningLevelData& data, int index) {
        for (int i = 0; i < index; ++i) {
            if (i > 0) wait(testing_support::entrySeconds(data.steps[i]) + 0.1);
            run(playStep(data, i));
            wait(data.steps[i].nextAfter + 0.1);
        }
        wait(testing_support::entrySeconds(data.steps[index]) + 0.1);
    }
    // Looping effects of the file started and not stopped since.
    int loopsPlaying(const std::string& file) {
        int playing = 0;
        std::vector<unsigned> ids;
        // Goes through the records in the order they were made: a loop's start adds its id, a stop
        // with that id takes it out, and a stopAll empties the list. A stop for some other sound
        // finds no match and changes nothing. What is left are the loops still sounding.
        for (const auto& r : audio().records) {
            if (r.op == "effect" && r.loop && r.file == file) ids.push_back(r.id);
            if (r.op == "stop") ids.erase(std::remove(ids.begin(), ids.end(), r.id), ids.end());
            if (r.op == "stopAll") ids.clear();
        }
        playing = static_cast<int>(ids.size());
        return playing;
    }
    // Counts the starts since the records were last cleared, whether looping or not, so the tests
    // compare it with a count taken beforehand. The cast is needed because audio() cannot be
    // called on a const fixture.
    int effects(const std::string& file) const {
        auto& records = const_cast<CleaningFrame*>(this)->audio().records;
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [&](const auto& r) { return r.op == "effect" && r.file == file; }));
    }
};

}  // namespace

// A step refers to its pictures by id string, so a mistyped id would compile. This opens five
// levels and expects their lists of unresolved ids to be empty.
TEST_F(CleaningFrame, EveryNameALevelsStepsUseIsOneOfItsPictures) {
    for (auto [name, level] :
         {std::pair{"CakeShopClean", 9}, std::pair{"CandyShopClean", 15}, std::pair{"CupCakeShopClean", 17},
          std::pair{"ToysClean", 10}, std::pair{"IceCreamShopCleaning", 7}}) {
        SCOPED_TRACE(name);
        openLevel(name, level);
        auto* frame = layer<CleaningLevel>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->unknownIds(), std::vector<std::string>{});
    }
}

TEST_F(CleaningFrame, ADropOffTheBinGoesHomeAndCountsNothing) {
    CakeShopClean* level = openCake();
    ASSERT_NE(level, nullptr);
    eng::Sprite* cake = level->sprite(cleaning::shelfId(1));
    drag({266, 402}, {600, 650}, 0.3f);
    wait(1);
    EXPECT_EQ(level->doneCount, 0);
    EXPECT_EQ(cake->getPosition(), (eng::Vec2{266, 402}));
    EXPECT_FALSE(level->isHolding);
    // A touch elsewhere does not drag it; only a new pick does.
    down(500, 700);
    // The finger goes down on an empty spot and then crosses the bin. The cake was let go before,
    // so it must neither follow the finger nor be counted.
    move(879, 48);
    up(879, 48);
    EXPECT_EQ(cake->getPosition(), (eng::Vec2{266, 402}));
    drag({266, 402}, {879, 48}, 0.3f);
    EXPECT_EQ(level->doneCount, 1);
    EXPECT_EQ(cake->getOpacity(), 250) << "marked used as it is counted";
    // Only its lower edge over the bin's rectangle (which ends at y 88): it still goes in.
    wait(1);
    // The drop point lies 47 above the bin's top edge, so a test of the cake's centre alone would
    // miss. It counts because the picture's rectangle overlaps the bin's.
    drag({566, 397}, {879, 135}, 0.3f);
    EXPECT_EQ(level->doneCount, 2);
}

TEST_F(CleaningFrame, ANewCakeOnAnotherKindsPlaceGoesBackToThePlate) {
    CakeShopClean* level = openCake();
    ASSERT_NE(level, nullptr);
    // The index in the data and cleaningStep are different numbers: several entries of the data
    // can belong to one cleaning step, so entry 8 is in step 4 here. Adding an entry to the
    // level's data shifts these indexes, and the assertion after the call catches that.
    playUpTo(8);
    ASSERT_EQ(level->cleaningStep, 4);
    eng::Sprite* own = level->sprite(cleaning::shelfId(1));
    down(257, 580);
    move(400, 500);
    EXPECT_TRUE(own->isVisible()) << "its own place shows as a shadow";
    EXPECT_EQ(own->getOpacity(), 150);
    // Dropping on a place that belongs to another kind counts as a miss: the cake goes back to its
    // plate and its shadow is hidden again. The wait gives it time to get home, so the drag below
    // can pick it up there.
    move(566, 397);  // kind 3's empty place
    up(566, 397);
    wait(1.1);
    EXPECT_EQ(level->doneCount, 0);
    EXPECT_FALSE(own->isVisible()) << "the shadow goes again";
    EXPECT_EQ(level->sprite("newCake1")->getPosition(), (eng::Vec2{257, 580}));
    drag({257, 580}, {266, 402});
    EXPECT_EQ(level->doneCount, 1);
}

TEST_F(CleaningFrame, TheRubSoundIsThrottledAndAReleasedToolKeepsWhatItDid) {
    CakeShopClean* level = openCake();
    ASSERT_NE(level, nullptr);
    playUpTo(1);
    ASSERT_EQ(level->cleaningStep, 1);
    eng::Sprite* dirt = level->sprite("dirt1");
    const int before = effects("Sponge Rub.mp3");
    down(888, 147);
    // A move event over the dirt takes 1 off its opacity even when the finger stays on the same
    // point. The sound has its own timer, so ten events clean ten times but sound once.
    for (int i = 0; i < 10; ++i) move(498, 560);
    EXPECT_EQ(effects("Sponge Rub.mp3") - before, 1) << "ten events inside 0.63 s play the sound once";
    wait(0.7);
    move(498, 560);
    EXPECT_EQ(effects("Sponge Rub.mp3") - before, 2);
    up(498, 560);
    // Ten moves and one more after the wait make 11, so the dirt is at 244. Neither pressing down
    // nor letting go cleans. Four more moves after the second pick bring it to 240.
    EXPECT_EQ(dirt->getOpacity(), 255 - 11);
    wait(1.1);
    EXPECT_EQ(level->sprite("sponge")->getPosition(), (eng::Vec2{888, 147})) << "the sponge goes home";
    down(888, 147);
    for (int i = 0; i < 4; ++i) move(498, 560);
    up(498, 560);
    EXPECT_EQ(dirt->getOpacity(), 255 - 15) << "picked again, it goes on from where it was";
}

TEST_F(CleaningFrame, APopupTakesNoTouchUntilItIsFullyOpen) {
    CakeShopClean* level = openCake();
    ASSERT_NE(level, nullptr);
    playUpTo(6);
    ASSERT_EQ(level->cleaningStep, 3);
    // Opens the close-up. The tap 0.2 s later falls where a topping will be while the popup is
    // still growing, so lastChoice has to stay at 0, which stands for no choice. After 0.6 s more
    // the popup takes touches.
    tap(415, 389);  // the cake whose topping is fixed
    wait(0.2);
    tap(220, 537);  // a topping, while the close-up still grows
    EXPECT_EQ(level->lastChoice, 0);
    wait(0.6);
    ASSERT_TRUE(level->isOpen("toppingPopup"));
    // A button at scale 0 must not react although the tap hits its position. It would otherwise
    // close the popup with the step's choice still open.
    tap(885, 580);  // the close button, still at scale 0
    EXPECT_TRUE(level->isOpen("toppingPopup")) << "it cannot close before a topping is chosen";
    tap(218, 330);
    EXPECT_EQ(level->lastChoice, 3);
}

TEST_F(CleaningFrame, LoopingSoundsStopAsTheLevelIsLeft) {
    struct Case {
        const char* what;
        std::function<void()> leave;
        const char* next;
        bool marked;
    };
    // The confirm first: it leaves the level unmarked, which the skip then marks.
    const Case cases[] = {
        {"exit popup's confirm",
         [this] {
             backKey();
             wait(0.2);
             tap(670, 115);
         },
         "LevelScreen", false},
        {"skip", [this] { tap(960, 621); }, "CakeShop", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CakeShopClean* level = openCake();
        ASSERT_NE(level, nullptr);
        // The loop is started by hand, so the test does not have to play up to a step that has
        // one. Its id is kept before the records are cleared, and from then on the records hold
        // just what leaving the level causes.
        const unsigned id = level->playLoop("vacuum cleaner.mp3");
        audio().records.clear();
        c.leave();
        // A single frame is run before the check. Waiting longer would let the next scene open,
        // and a stop that came from there could not be told from one made by the level.
        frame();
        const auto& records = audio().records;
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const auto& r) {
            return (r.op == "stop" && r.id == id) || r.op == "stopAll";
        })) << "stopped as the level becomes inert, before the next scene opens";
        wait(1.2);
        EXPECT_EQ(sceneName(), c.next);
        // The done mark is looked up in the saved store, which carries over from one case to the
        // next. That is why the unmarked case has to run before the skip.
        EXPECT_EQ(store().find("LevelCleaningDone9") != std::string::npos, c.marked);
    }
}

// The popup opens on both levels. What differs is whether the level also stops the sounds, so the
// number of stopAll records is compared before and after the key: no new one for the cake level,
// one for the candy level.
TEST_F(CleaningFrame, TheBackKeyStopsSoundsOnlyWhereTheLevelSaysSo) {
    struct Case {
        const char* level;
        int number;
        int stops;
    };
    for (const Case& c : {Case{"CakeShopClean", 9, 0}, Case{"CandyShopClean", 15, 1}}) {
        SCOPED_TRACE(c.level);
        openLevel(c.level, c.number);
        const int before = stopAllCount();
        backKey();
        frame();
        EXPECT_EQ(stopAllCount() - before, c.stops);
        EXPECT_TRUE(isExitShow) << "the control layer opens the exit popup";
        tap(910, 115);
        wait(0.1);
        EXPECT_FALSE(isExitShow);
    }
}

TEST_F(CleaningFrame, ASkipAfterTheLastJarOpensNoEndPage) {
    // The candy level's end waits for its plate to leave; a skip in that time is the only way out.
    const auto data = CandyShopClean::makeData();
    const int last = static_cast<int>(data.steps.size()) - 1;
    openLevel("CandyShopClean", 15);
    playUpTo(data, last);
    // The last jar's drag without the wait after it.
    std::string lastStep = playStep(data, last);
    // The script of a step ends with a wait that would let the level finish before the skip is
    // tapped. Cutting from the last "wait" leaves just the drag. This needs the script to contain
    // one, because erase throws when rfind finds nothing.
    lastStep.erase(lastStep.rfind("wait"));
    run(lastStep);
    wait(0.6);  // the end is due while the skip waits its 0.6 s
    tap(960, 621);
    // Long enough for both the skip's change of scene and the level's own end. If the end were not
    // cancelled, its call would be in the records by now.
    wait(2.5);
    EXPECT_EQ(sceneName(), "CandyShop");
    EXPECT_EQ(hostCalls("sendLevelEvents", "ComPopShow"), 0) << "no end page and no advert under the fade";
    EXPECT_NE(store().find("LevelCleaningDone15"), std::string::npos);
}

TEST_F(CleaningFrame, TheVacuumSoundsOnlyOverDustLeftToClean) {
    const auto data = CandyShopClean::makeData();
    openLevel("CandyShopClean", 15);
    playUpTo(data, 2);
    auto* level = layer<CandyShopClean>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->isOpen("rackPopup"));
    const int before = effects("vacuum cleaner.mp3");
    down(836, 167);
    // Moving the held vacuum is not enough for a sound; its tip has to be over dust. The 20 moves
    // that follow take 1 each off the first spot, down to 235, and fall within one 2 s window, so
    // they give a single start.
    for (int i = 0; i < 5; ++i) move(900, 600);  // the tip over no dust
    EXPECT_EQ(effects("vacuum cleaner.mp3") - before, 0);
    for (int i = 0; i < 20; ++i) move(714, 454);  // the tip on the first spot
    EXPECT_EQ(effects("vacuum cleaner.mp3") - before, 1) << "once per 2 s";
    EXPECT_EQ(level->sprite("popupDust1")->getOpacity(), 255 - 20);
    up(714, 454);
}

namespace {

// A level of one step of its own: three presses on a knob, as a repair that fits no step kind would be built.
class KnobLevel : public CleaningLevel {
public:
    // makeData is static because it runs before the base class, and so before the object, exists.
    KnobLevel() : CleaningLevel(makeData()) {}
    static cleaning::CleaningLevelData makeData() {
        cleaning::CleaningLevelData d;
        d.className = "KnobLevel";
        d.screenName = "KnobLevel";
        d.level = 9;
        d.pictures = {{.id = "knob", .file = "dot.png", .at = {500, 400}, .scale = 4}};
        cleaning::CleanStep press;
        press.kind = cleaning::StepKind::Custom;
        // The callback captures nothing and works on the level it is given, using the base class's
        // doneCount as its counter. A press off the knob returns early and is not counted.
        // Comparing with == 3 makes finishStep run once even if more presses follow, and as this
        // is the one step, finishing it ends the level.
        press.customBegan = [](CleaningLevel& level, eng::Vec2 p) {
            if (!level.node("knob")->getBoundingBox().containsPoint(p)) return;
            if (++level.doneCount == 3) level.finishStep();
        };
        d.steps = {press};
        return d;
    }
};

}  // namespace

TEST_F(CleaningFrame, ACustomStepTakesTheTouchesAndEndsWhenItSays) {
    launch();
    isCleaninglevel = true;
    // This class exists in the test alone, so its scene is built directly and not opened by name
    // as the game's levels are.
    start(eng::sceneWith(eng::createLayer<KnobLevel>()));
    wait(0.1);
    for (int i = 0; i < 2; ++i) tap(500, 400);
    // A tap off the knob between the second and third press. If it were counted, the end page
    // would already show in the check below.
    tap(100, 100);
    wait(1.5);
    EXPECT_EQ(hostCalls("sendLevelEvents", "ComPopShow"), 0);
    tap(500, 400);
    wait(1.5);
    EXPECT_EQ(hostCalls("sendLevelEvents", "ComPopShow"), 1) << "the third press ends the level";
}

TEST_F(CleaningFrame, TheNeedleAndTheScrewdriverStopWhenTheLevelIsLeft) {
    struct Case {
        const char* what;
        const char* level;
        int number;
        const char* loop;
        bool bySkip;
        const char* next;
    };
    const Case cases[] = {
        {"sewing, skip", "IceCreamShopCleaning", 7, "NeedleSew.mp3", true, "IceCreamView"},
        {"sewing, exit popup", "IceCreamShopCleaning", 7, "NeedleSew.mp3", false, "LevelScreen"},
        {"screwing, skip", "ToysClean", 10, "Screwdriver.mp3", true, "ToyShop"},
        {"screwing, exit popup", "ToysClean", 10, "Screwdriver.mp3", false, "LevelScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case, because a skip saves the done mark and the next case uses
        // the same level and expects none. The preferences from SetUp have to be given again
        // before the launch in openLevel.
        freshSession();
        beforeLaunch("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 100\n");
        openLevel(c.level, c.number);
        const bool toys = c.number == 10;
        const auto data = toys ? ToysClean::makeData() : IceCreamShopCleaning::makeData();
        // Finds the entry by its kind and cleaning step, here 6 for the horse's screws and 5 for
        // the sewing, so entries added earlier in the data do not break the test.
        const int step = testing_support::stepIndex(data, cleaning::StepKind::Custom, toys ? 6 : 5);
        playUpTo(data, step);
        if (toys) {
            down(878, 345);
            move(727, 245);  // the tip on the first screw
            up(727, 245);
        } else {
            drag({752, 237}, {323, 433});  // the needle onto the cut
        }
        wait(1.2);
        // Checked before leaving, since a count of 0 at the end would prove nothing if the loop
        // had not been running. The work goes on by itself after the finger is lifted, so leaving
        // interrupts it halfway.
        ASSERT_EQ(loopsPlaying(c.loop), 1) << "the loop plays while the work goes on";
        if (c.bySkip) {
            tap(960, 621);
        } else {
            run("key back\nwait 0.2\ntap 670 115\n");
        }
        wait(1.5);
        EXPECT_EQ(sceneName(), c.next);
        EXPECT_EQ(loopsPlaying(c.loop), 0) << "no loop left playing in the next scene";
        const std::string key = "LevelCleaningDone" + std::to_string(c.number);
        EXPECT_EQ(store().find(key) != std::string::npos, c.bySkip);
    }
}

TEST_F(CleaningFrame, ARestockedToyTouchedAgainCountsNothing) {
    const auto data = ToysClean::makeData();
    openLevel("ToysClean", 10);
    const int restock = static_cast<int>(data.steps.size()) - 1;
    playUpTo(data, restock);
    auto* level = layer<ToysClean>();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->cleaningStep, 9);
    // The first toy dragged onto its place, then touched and dragged again at once, and again once it stands.
    drag({783, 117}, {434, 579}, 0.3f);
    ASSERT_EQ(level->doneCount, 1);
    // Touched straight after the drop, while the toy may still be settling, and again a second
    // later. A second count for this toy would let the level end with one place still empty.
    drag({434, 579}, {783, 117}, 0.3f);
    wait(1);
    drag({434, 579}, {600, 300}, 0.3f);
    EXPECT_EQ(level->doneCount, 1) << "placed once, counted once";
    // The shadow's own picture becomes the toy on the shelf, and the sprite that was dragged is
    // hidden. The later touches therefore find nothing to pick up.
    EXPECT_EQ(level->sprite("toyShadow1")->getOpacity(), 255) << "the toy stands solid on the shelf";
    EXPECT_EQ(level->sprite("toyShadow1")->getPosition(), (eng::Vec2{434, 579}));
    EXPECT_FALSE(level->sprite("newToy1")->isVisible());
    // The other five finish the level once.
    const eng::Vec2 bag[] = {{845, 90}, {918, 76}, {857, 70}, {920, 76}, {822, 76}};
    const eng::Vec2 slots[] = {{125, 323}, {565, 327}, {285, 182}, {420, 180}, {666, 167}};
    for (int i = 0; i < 5; ++i) {
        drag(bag[i], slots[i], 0.3f);
        wait(1);
    }
    wait(3);
    EXPECT_EQ(hostCalls("sendLevelEvents", "ComPopShow"), 1);
}

TEST_F(CleaningFrame, ThePumpTakesThreeStrokesAndTheHandShowsWhatToPress) {
    const auto data = IceCreamShopCleaning::makeData();
    openLevel("IceCreamShopCleaning", 7);
    playUpTo(data, testing_support::stepIndex(data, cleaning::StepKind::Custom, 7));
    auto* level = layer<IceCreamShopCleaning>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->isOpen("airPopup"));
    auto* hand = level->hintLayer->hintHand;
    EXPECT_EQ(hand->getPosition(), (eng::Vec2{702, 483})) << "the hand presses on the pump";
    // A stroke blocks the pump while it moves. The tap after 0.5 s is ignored, and the one 0.6 s
    // later, 1.1 s after the first, counts as the second stroke.
    tap(702, 483);
    wait(0.5);
    tap(702, 483);  // the pump still moves: not a stroke
    EXPECT_EQ(level->doneCount, 1);
    wait(0.6);
    tap(702, 483);
    wait(1.1);
    tap(702, 483);
    EXPECT_EQ(level->doneCount, 3);
    EXPECT_EQ(level->sprite("airPicture")->getTexture(), "ICS_Air_Popup2.png") << "the wheel is full";
    // The picture changes at the third stroke, but the step stays at 7 for a while to show the
    // full wheel, and moves on to 8 within the 2.1 s waited below.
    EXPECT_EQ(level->cleaningStep, 7);
    wait(2.1);
    EXPECT_EQ(level->cleaningStep, 8);
}

TEST_F(CleaningFrame, ANewIceCreamLetGoOffItsSlotStaysThere) {
    const auto data = IceCreamShopCleaning::makeData();
    openLevel("IceCreamShopCleaning", 7);
    playUpTo(data, testing_support::stepIndex(data, cleaning::StepKind::Place, 10));
    auto* level = layer<IceCreamShopCleaning>();
    ASSERT_NE(level, nullptr);
    eng::Sprite* first = level->sprite("newIceCream1");
    EXPECT_EQ(first->getScale(), 1);
    EXPECT_EQ(level->sprite("newIceCream2")->getScale(), 0) << "one after another";
    // Unlike a cake, which returns to its plate, this one stays where it was dropped. The next
    // drag therefore starts from that point and not from where it first appeared.
    drag({209, 425}, {300, 600}, 0.3f);
    wait(1);
    EXPECT_EQ(first->getPosition(), (eng::Vec2{300, 600}));
    drag({300, 600}, {421, 378}, 0.3f);
    EXPECT_EQ(level->doneCount, 1);
    wait(0.6);
    EXPECT_EQ(level->sprite("newIceCream2")->getScale(), 1) << "the next one comes";
}

TEST_F(CleaningFrame, TheScrewdriverPickedOnItsWayBackStillEndsTheHorse) {
    const auto data = ToysClean::makeData();
    openLevel("ToysClean", 10);
    playUpTo(data, testing_support::stepIndex(data, cleaning::StepKind::Custom, 6));
    auto* level = layer<ToysClean>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->isOpen("horsePopup"));
    // Drives in both screws, the second 3.4 s after the first is let go so that the first turn is
    // over and the screwdriver can be picked up at its home again.
    run("down 878 345\nmove 727 245\nup 727 245\nwait 3.4\ndown 878 345\nmove 489 244\nup 489 244\n");
    wait(2.9);  // the second turn is over and the screwdriver is on its way back
    // The position is read while the tool is moving, so that the touch hits it wherever it is at
    // that moment.
    const eng::Vec2 at = level->sprite("horseTool")->getPosition();
    down(at.x, at.y);
    move(at.x + 5, at.y);
    EXPECT_TRUE(level->isHolding) << "picked again";
    EXPECT_EQ(level->doneCount, 2) << "both screws counted once";
    wait(1);
    up(at.x + 5, at.y);
    wait(2.5);
    // Picking the tool up interrupts its way home, so the end of the step must not depend on that
    // movement arriving. Otherwise the popup would stay open with both screws already counted.
    EXPECT_EQ(level->cleaningStep, 7) << "the horse is done and the train's step has come";
    EXPECT_FALSE(level->isOpen("horsePopup"));
}
