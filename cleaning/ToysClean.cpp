/*
 * Describes a nine-step toy shop level as data: four cleaning jobs with a tool apiece, four toys
 * mended in close-ups, and new toys set on the shelf. makeData() gathers the pictures, the shelf
 * and the steps, which are tied together by string ids, so a part, its marker and the step that
 * uses them must agree on the names. Several tables run in parallel and are matched by index
 * alone. Most steps leave the dragging to the base class; the horse's screws have touch code of
 * their own, with its state in isHolding, targetDone and doneCount on the level.
 */
#include "cleaning/ToysClean.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(ToysClean);

using namespace cleaning;

namespace {

// Shelf kinds whose places start empty. kBagPlaces and kNewToySlots hold six entries in the same
// order: kind 4 comes first and goes to (434, 579), close to the (431, 583) of its hidden copy on
// the shelf.
constexpr int kNewKinds[] = {4, 13, 16, 19, 20, 22};
constexpr eng::Vec2 kBagPlaces[] = {{783, 117}, {845, 90}, {918, 76}, {857, 70}, {920, 76}, {822, 76}};
constexpr eng::Vec2 kBagIn{858, 100};
constexpr eng::Vec2 kBagOut{1500, 100};
constexpr eng::Vec2 kNewToySlots[] = {{434, 579}, {125, 323}, {565, 327}, {285, 182}, {420, 180}, {666, 167}};
// Kinds count from 1 in the order of the shelf's position list, so the piano, 15, is the one at
// (399, 330).
constexpr int kPiano = 15, kHorse = 11, kTrain = 10, kCar = 18;
// Added to a resting place to get a waiting place off screen to the right: the mop rests at x 890
// and waits at 1890.
constexpr eng::Vec2 kAway{1000, 0};
// Indexed by step number minus 1, like kToolFiles and kToolIds: step 3 takes entry 2, the duster.
// Reordering one of the three tables means reordering them all.
constexpr eng::Vec2 kToolHomes[] = {{904, 12}, {890, 136}, {876, 139}, {858, 126}};
constexpr eng::Vec2 kSwitchHomes[] = {{196, 509}, {271, 501}, {805, 500}};
constexpr eng::Vec2 kSwitchSlots[] = {{363, 313}, {474, 311}, {585, 309}};
// Where a switch comes to rest, 10 to 16 units higher than the marker from kSwitchSlots that
// decides whether it fits.
constexpr eng::Vec2 kSwitchPlaces[] = {{361, 323}, {472, 323}, {585, 325}};
constexpr eng::Vec2 kScrews[] = {{642, 295}, {404, 294}};
// Where the screwdriver stands while it turns a screw. Adding kToolTip to (722, 262) puts the tip
// at (637, 312), close to the first screw at (642, 295). Move a screw and its work place has to
// move with it.
constexpr eng::Vec2 kScrewWork[] = {{722, 262}, {481, 260}};
constexpr eng::Vec2 kHorseToolRest{878, 345};
constexpr eng::Vec2 kTyreHomes[] = {{775, 506}, {773, 340}};
constexpr eng::Vec2 kWheelPlaces[] = {{420, 294}, {594, 274}};
constexpr eng::Vec2 kBatterySlots[] = {{363, 383}, {418, 380}, {472, 379}};
constexpr eng::Vec2 kBatteryIn{838, 461};
constexpr eng::Vec2 kCoverIn{802, 456};
constexpr eng::Vec2 kCoverOn{433, 393};
// The screwdriver's tip, from the finger.
constexpr eng::Vec2 kToolTip{-85, 50};

const char* const kToolFiles[] = {"CupCake_CleanDustbin.png", "ToyShop_cleaningTool_2.png", "Toyshop_Dustcleaner.png",
                                  "CakeShopClean_PopTool2.png"};
const char* const kToolIds[] = {"bin", "mop", "duster", "spray"};

// A close-up's dim backdrop and frame.
void addPopup(CleaningLevelData& d, const std::string& id, int z) {
    d.popups.push_back({id, z});
    d.pictures.push_back({.file = "popupbackbg.png", .at = {512, 384}, .opacity = 150, .popup = id});
    d.pictures.push_back({.file = "Toyshop_popup.png", .at = {512, 384}, .popup = id});
}

// An invisible marker whose box says where a part fits.
CleanPicture marker(const std::string& id, const std::string& file, eng::Vec2 at, float scale,
                    const std::string& popup) {
    // Being invisible does not change the box, and scale sets how large the fitting area is: 0.3
    // shrinks it to the middle of the picture.
    return {.id = id, .file = file, .at = at, .scale = scale, .visible = false, .popup = popup};
}

void addPictures(CleaningLevelData& d) {
    auto& p = d.pictures;
    for (int i = 1; i <= 3; ++i)
        p.push_back({.file = format("ToyShop_Bg_%d.png", i), .at = {512, 384}, .fitWindow = true});
    for (int t = 0; t < 4; ++t)
        p.push_back({.id = kToolIds[t], .file = kToolFiles[t], .at = kToolHomes[t] + kAway, .z = 7});
    // The place to drop rubbish has a marker of its own because the bin's sprite rests low, at y
    // 12, while the marker is up at 130.
    p.push_back({.id = "binTarget", .file = "dot.png", .at = {881, 130}, .z = 2, .scale = 0.5f, .visible = false});
    // The rubbish lies over the water stains, so it shows.
    const eng::Vec2 rubbish[] = {{418, 136}, {352, 64}, {674, 136}, {123, 285}, {283, 142}, {176, 62}};
    for (int i = 1; i <= 6; ++i)
        p.push_back({.id = numbered("rubbish", i),
                     .file = format("ToyShop_Dustbin_Dirt_%d.png", i),
                     .at = rubbish[i - 1],
                     .z = 6});
    p.push_back({.id = "water1", .file = "ToyShop_water_1.png", .at = {504, 79}, .z = 5});
    p.push_back({.id = "water2", .file = "ToyShop_water_2.png", .at = {196, 73}, .z = 5});
    // The dust and the spots lie over the goods, so they show.
    const eng::Vec2 dust[] = {{428, 580}, {543, 326}, {328, 189}};
    for (int i = 1; i <= 3; ++i)
        p.push_back(
            {.id = numbered("rackDust", i), .file = format("Toyshop_Dust_%d.png", i), .at = dust[i - 1], .z = 1});
    const eng::Vec2 spots[] = {{116, 579}, {313, 581}, {634, 581}, {211, 455}, {328, 452}, {663, 459},
                               {237, 335}, {395, 320}, {675, 327}, {144, 171}, {537, 185}};
    for (int i = 1; i <= 11; ++i)
        p.push_back(
            {.id = numbered("toySpot", i), .file = format("Toyshop_toydust_%d.png", i), .at = spots[i - 1], .z = 1});

    addPopup(d, "pianoPopup", 10);
    p.push_back({.file = "Toyshop_Popup_piano.png", .at = {512, 384}, .popup = "pianoPopup"});
    for (int j = 1; j <= 3; ++j) {
        p.push_back({.id = numbered("switch", j),
                     .file = format("ToyShop_pianoSwitch_%d.png", j),
                     .at = kSwitchHomes[j - 1],
                     .popup = "pianoPopup"});
        p.push_back(marker(numbered("switchSlot", j), "dot.png", kSwitchSlots[j - 1], 0.3f, "pianoPopup"));
    }

    addPopup(d, "horsePopup", 10);
    p.push_back(marker("standTarget", "dot.png", {538, 288}, 0.5f, "horsePopup"));
    p.push_back({.file = "Toyshop_Horse.png", .at = {527, 427}, .popup = "horsePopup"});
    p.push_back({.id = "looseStand", .file = "Toyshop_Horse_Stand1.png", .at = {332, 217}, .popup = "horsePopup"});
    p.push_back({.id = "fittedStand",
                 .file = "Toyshop_Horse_Stand2.png",
                 .at = {522, 295},
                 .opacity = 0,
                 .popup = "horsePopup"});
    // Hidden until the screw step's entry shows them, so no screws hang in the air while the stand
    // is still loose.
    for (int i = 1; i <= 2; ++i)
        p.push_back({.id = numbered("screw", i),
                     .file = "Toyshop_Horse_Stand_screw.png",
                     .at = kScrews[i - 1],
                     .visible = false,
                     .popup = "horsePopup"});
    p.push_back({.id = "horseTool", .file = "ToyShop_Horse_Tool_use.png", .at = {1500, 345}, .popup = "horsePopup"});

    addPopup(d, "trainPopup", 10);
    p.push_back({.file = "ToyshopTrain.png", .at = {512, 384}, .popup = "trainPopup"});
    for (int t = 1; t <= 2; ++t) {
        const std::string file = format("ToyShop_Tyre_%d.png", t);
        p.push_back({.id = numbered("tyre", t), .file = file, .at = kTyreHomes[t - 1], .popup = "trainPopup"});
        // Made from the tyre's own picture, so the marker's box keeps the tyre's proportions at a
        // smaller size.
        p.push_back(marker(numbered("wheelPlace", t), file, kWheelPlaces[t - 1], 0.3f, "trainPopup"));
    }

    addPopup(d, "carPopup", 15);
    p.push_back({.id = "car", .file = "ToyShopCar.png", .at = {414, 378}, .popup = "carPopup"});
    for (int i = 1; i <= 3; ++i) {
        // The middle piece has its own picture and the outer two share one. The markers use the
        // middle one's picture for all three slots, so their boxes are equal.
        const char* file = i == 2 ? "ToyShop_Battery.png" : "ToyShop_Battery_negative.png";
        p.push_back({.id = numbered("battery", i), .file = file, .at = kBatteryIn + kAway, .popup = "carPopup"});
        p.push_back(marker(numbered("batterySlot", i), "ToyShop_Battery.png", kBatterySlots[i - 1], 0.3f, "carPopup"));
    }
    // The middle piece's box once it sits in its slot: the cover fits over it.
    p.push_back(marker("coverTarget", "ToyShop_Battery.png", kBatterySlots[1], 1, "carPopup"));
    p.push_back({.id = "cover", .file = "ToyShop_Cover.png", .at = kCoverIn + kAway, .popup = "carPopup"});

    // The new toys ride in a shopping bag; each has a shadow waiting on its empty place.
    p.push_back({.id = "bagBack", .file = "SpiceView_bag_1.png", .at = kBagOut, .z = 6});
    // The toys and the bag's back have z 6 and its front has 20, so the toys sit between the two
    // halves. A toy starts at the bag's x but at its own final y, and so rides in level.
    for (int i = 1; i <= 6; ++i) {
        const int kind = kNewKinds[i - 1];
        const std::string file = format("ToyShop_object%d_%d.png", kind, 1);
        p.push_back({.id = numbered("newToy", i), .file = file, .at = {kBagOut.x, kBagPlaces[i - 1].y}, .z = 6});
        p.push_back({.id = numbered("toyShadow", i),
                     .file = file,
                     .at = kNewToySlots[i - 1],
                     .z = 6,
                     .opacity = 150,
                     .visible = false});
    }
    p.push_back({.id = "bagFront", .file = "SpiceView_bag_2.png", .at = kBagOut, .z = 20});
}

void addShelf(CleaningLevelData& d) {
    ShelfPlan& s = d.shelf;
    // Has to match the length of the position list below: 6 + 6 + 5 + 5 = 22.
    s.kindCount = 22;
    // Filled with a kind and a copy: 15 and 1 give ToyShop_object15_1.png, the name the piano step
    // sets by hand once the toy is mended.
    s.itemPattern = "ToyShop_object%d_%d.png";
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {117, 579}, {210, 588}, {311, 584}, {431, 583}, {525, 577}, {631, 578},
        {101, 457}, {213, 458}, {328, 453}, {446, 454}, {564, 455}, {669, 454},
        {119, 327}, {237, 332}, {399, 330}, {561, 329}, {667, 325},
        {141, 173}, {276, 185}, {395, 183}, {538, 186}, {673, 178},
    });
    // clang-format on
    // The new toys' places stand empty; the piano and the horse are broken.
    for (int kind : kNewKinds) d.shelfLooks.push_back({.kind = kind, .opacity = 0});
    // The broken pictures have an extra underscore after "object", so itemPattern cannot make
    // their names and they are written out in full.
    d.shelfLooks.push_back({.kind = kPiano, .file = "ToyShop_object_15_2.png"});
    d.shelfLooks.push_back({.kind = kHorse, .file = "ToyShop_object_11_2.png"});
}

// Each tool comes in 0.2 s after its step starts, and goes home 0.2 s after it is let go.
CleanStep rub(int number, eng::Vec2 dotAt, const char* target, int count, RubRule rule, const char* sound,
              float soundSeconds, float rise, const char* instruction) {
    // number does two jobs: it numbers the step and, less 1, picks the tool and its home. It
    // therefore has to stay within 1 to 4.
    const eng::Vec2 home = kToolHomes[number - 1];
    CleanStep s = rubStep(number, 0, "", kToolIds[number - 1], home);
    s.entry = {{.id = kToolIds[number - 1], .delay = 0.2f, .seconds = 0.3f, .to = home}};
    s.dotAt = dotAt;
    s.dotScale = 0.5f;
    s.sound = sound;
    s.soundSeconds = soundSeconds;
    s.soundOnlyOnTarget = true;
    s.releaseDelay = 0.2f;
    for (int i = 1; i <= count; ++i) s.rubTargets.push_back({numbered(target, i), rule});
    s.arrowRise = rise;
    s.instruction = instruction;
    s.exit = {{.id = kToolIds[number - 1], .seconds = 0.5f, .to = home + kAway}};
    // The release delay and the exit added up, 0.2 + 0.5 s, so the next tool comes in when this
    // one has gone.
    s.nextAfter = 0.7f;
    return s;
}

// A tap on a broken toy opens its close-up, which grows in 0.5 s after 0.3 s.
CleanStep openToy(int number, int kind, const std::string& popup) {
    CleanStep s = tapStep(number, shelfId(kind), popup);
    s.markOpacity = 254;
    s.tapSound = "pop_up_open.mp3";
    s.openDelay = 0.3f;
    s.openSeconds = 0.5f;
    s.openEaseBackOut = false;
    s.arrowRise = 40;
    // The sum of openDelay and openSeconds, so that the next step starts on a close-up already at
    // full size. Change the three together.
    s.nextAfter = 0.8f;
    return s;
}

// Parts dragged onto their places in a close-up, fitted as they reach them and dimmed there.
CleanStep fitParts(int number, int subStep, const std::string& popup) {
    CleanStep s = stepOf(StepKind::Place, number, subStep, popup);
    // Settings common to the dragged parts. Callers change some of them after the call, as the
    // piano does with placeWhileMoving and the horse's stand with arrowsAtTargets.
    s.placeWhileMoving = true;
    s.settle = Settle::MoveAndDim;
    s.missLock = 0;
    s.arrowsAtTargets = true;
    s.arrowRise = 35;
    return s;
}

void closeAfter(CleanStep& s, float delay) {
    s.closesPopup = true;
    s.closeDelay = delay;
    s.closeSeconds = 0.5f;
    // Counts in the closing time, so the next step waits until the close-up has gone. This
    // overwrites nextAfter, so a caller that wants another value must set it after this call, as
    // addTrain() does.
    s.nextAfter = delay + 0.5f;
}

void addCleaningSteps(std::vector<CleanStep>& steps) {
    CleanStep bin = stepOf(StepKind::Bin, 1);
    for (int i = 1; i <= 6; ++i) bin.pieces.push_back(numbered("rubbish", i));
    bin.bin = "bin";
    bin.binTarget = "binTarget";
    bin.binArrowAt = {901, 155};
    bin.arrowRise = 35;
    // One more than the tools' z of 7, so a piece being carried passes in front of the bin.
    bin.pickZ = 8;
    bin.backToShelfHidden = false;
    bin.missLock = 0;
    bin.entry = {{.id = "bin", .delay = 0.2f, .seconds = 0.3f, .to = kToolHomes[0]}};
    bin.exit = {{.id = "bin", .delay = 0.2f, .seconds = 0.5f, .to = eng::Vec2{1500, 12}}};
    bin.nextAfter = 0.7f;
    steps.push_back(bin);

    // From opacity 255 the three rules take 255 events for a water stain, 128 for rack dust and 51
    // for a toy spot. The dust loses 2 per event and stands at 1 after 127 of them; the next event
    // finds it past the threshold of 2 and finishes it.
    steps.push_back(rub(2, {-20, -100}, "water", 2, {-1, 1}, "Mop floor two strokes_BLASTWAVEFX_03586.mp3", 0.35f, 35,
                        "Clean water stains"));
    steps.push_back(
        rub(3, {-55, -120}, "rackDust", 3, {-2, 2}, "Broom Sweeping 2.mp3", 0.25f, 50, "Clean Toy Reck Dust"));
    steps.push_back(rub(4, {-80, -5}, "toySpot", 11, {-5, 5}, "1_spray.mp3", 0.43f, 60, "Clean Toys"));
}

void addPiano(std::vector<CleanStep>& steps) {
    CleanStep open = openToy(5, kPiano, "pianoPopup");
    open.instruction = "Tap on Toy";
    open.speakAtStart = true;
    open.arrowPoints = {{397, 442}};
    open.arrowRise = 0;
    steps.push_back(open);

    CleanStep fit = fitParts(5, 0, "pianoPopup");
    // target is the marker that decides whether a switch fits, and spot is where it then settles;
    // the two points differ a little.
    for (int j = 1; j <= 3; ++j)
        fit.goods.push_back({.id = numbered("switch", j),
                             .home = kSwitchHomes[j - 1],
                             .target = numbered("switchSlot", j),
                             .spot = kSwitchPlaces[j - 1]});
    // A switch fits when it is let go on its own slot.
    fit.placeWhileMoving = false;
    fit.burstDelay = 0.2f;
    fit.instruction = "Fit the piano switch";
    closeAfter(fit, 1);
    fit.onDone = [](CleaningLevel& level) {
        // 1.5 s is the closing delay of 1 s plus the 0.5 s of closing, so the shelf shows the
        // mended piano just as the close-up is gone.
        level.after(1.5f, [&level] { level.sprite(shelfId(kPiano))->setTexture("ToyShop_object15_1.png"); });
    };
    steps.push_back(fit);
}

// The screws of the horse's stand: the screwdriver's tip finds a screw, turns it with its sound looping.
void tightenScrews(CleaningLevel& level, eng::Vec2 p) {
    // Runs on each move event while the screwdriver is held, and deals with at most one screw per
    // event.
    eng::Sprite* tool = level.sprite("horseTool");
    tool->setPosition(p);
    eng::Sprite* tip = level.toolTipDot;
    // The tip follows the finger with kToolTip added, so a screw is found by the tip and not by
    // the tool's whole picture. The dot belongs to the level, so this code sets the size it needs.
    tip->setPosition(p + level.scaled(kToolTip));
    tip->setScale(0.3f * level.sx, 0.3f * level.sy);
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* screw = level.sprite(numbered("screw", i + 1));
        if (level.targetDone[i] || !tip->getBoundingBox().intersectsRect(screw->getBoundingBox())) continue;
        // Used as it is found, so the same screw is not tightened twice.
        level.targetDone[i] = true;
        // Ends the drag while the finger may still be down. Later move events then do nothing, and
        // lifting the finger does not start a trip home that would pull against the turning.
        level.isHolding = false;
        level.HideArrow();
        // 254 looks the same as 255 but fails the opacity test in customBegan, which locks the
        // tool while it turns. The fade to 255 in the sequence below takes the lock off again.
        tool->setOpacity(254);
        screw->runAction(eng::Repeat::create(eng::RotateTo::create(1, 720), 2));
        const unsigned loop = level.playLoop("Screwdriver.mp3");
        const eng::Vec2 at = level.scaled(kScrews[i]);
        // After 0.1 s the tool jumps onto the screw and stays until 2.2 s, when the level's first
        // timer stops the sound and counts the screw. The fade ends at 2.7 s and the way back at
        // 3.2 s, when the second timer checks the count. The timers do not follow these numbers by
        // themselves.
        const std::vector<eng::Action*> turn{
            eng::DelayTime::create(0.1f), eng::Place::create(level.scaled(kScrewWork[i])), eng::DelayTime::create(2.1f),
            eng::FadeTo::create(0.5f, 255), eng::MoveTo::create(0.5f, level.scaled(kHorseToolRest))};
        tool->runAction(eng::Sequence::createWithList(turn));
        // The count and the end check run on the level, not on the tool: the tool may be picked again on its
        // way back, which stops its own actions.
        level.after(2.2f, [&level, loop, at] {
            if (level.particleLayer) level.particleLayer->showParticle(at, false, 0.2f);
            level.stopLoop(loop);
            ++level.doneCount;
        });
        // The tool can be picked again from about 2.7 s, so the second screw is counted no sooner
        // than about 2.7 + 2.2 = 4.9 s after the first was found. This check, at 3.2 s for the
        // first screw, still sees a count of 1, so the step is finished once. Arrows are held back
        // if the tool is already in hand.
        level.after(3.2f, [&level] {
            if (level.doneCount >= 2)
                level.finishStep();
            else if (!level.isHolding)
                level.ShowArrow();
        });
        return;
    }
}

void addHorse(std::vector<CleanStep>& steps) {
    CleanStep open = openToy(6, kHorse, "horsePopup");
    open.instruction = "Tap on toy";
    open.speakAtStart = true;
    steps.push_back(open);

    // The loose stand fits as it reaches its place; the fitted one, its shadow while dragged, then shows.
    CleanStep stand = fitParts(6, 1, "horsePopup");
    // spot is the fitted stand's own position, so when the pictures change over, the stand does
    // not jump.
    stand.goods = {{.id = "looseStand",
                    .home = {332, 217},
                    .target = "standTarget",
                    .spot = eng::Vec2{522, 295},
                    .shadow = "fittedStand"}};
    stand.arrowsAtTargets = false;
    stand.pickSound.clear();
    stand.burstOnPlace = false;
    stand.instruction = "Fit the stand";
    // From 0.8 s the loose stand fades out in 0.2 s while the fitted one fades in over 0.5 s. The
    // change is complete at 1.3 s, the value of nextAfter.
    stand.exit = {{.id = "looseStand", .delay = 0.8f, .seconds = 0.2f, .opacity = 0, .hide = true},
                  {.id = "fittedStand", .delay = 0.8f, .seconds = 0.5f, .opacity = 255, .show = true}};
    stand.nextAfter = 1.3f;
    steps.push_back(stand);

    CleanStep screws = stepOf(StepKind::Custom, 6, 2, "horsePopup");
    screws.entry = {{.id = "screw1", .show = true},
                    {.id = "screw2", .show = true},
                    {.id = "horseTool", .delay = 0.2f, .seconds = 0.5f, .to = kHorseToolRest}};
    screws.instruction = "Tight the Screw";
    // Both flags have to exist before arrowsAt or tightenScrews() reads them by index.
    screws.onStart = [](CleaningLevel& level) { level.targetDone.assign(2, false); };
    screws.arrowsAt = [](const CleaningLevel& level) {
        std::vector<eng::Vec2> out;
        for (int i = 0; i < 2; ++i)
            if (!level.targetDone[i]) out.push_back(kScrews[i]);
        return out;
    };
    screws.arrowRise = 35;
    screws.customBegan = [](CleaningLevel& level, eng::Vec2 p) {
        eng::Sprite* tool = level.sprite("horseTool");
        if (tool->getOpacity() != 255 || !tool->getBoundingBox().containsPoint(p)) return;
        // The tool may be on its way back to rest. Without this the old MoveTo would go on pulling
        // it away from the finger.
        tool->stopAllActions();
        tool->setTexture("ToyShop_Horse_Tool_use.png");
        level.isHolding = true;
    };
    screws.customMoved = [](CleaningLevel& level, eng::Vec2 p) {
        if (level.isHolding) tightenScrews(level, p);
    };
    screws.customEnded = [](CleaningLevel& level, eng::Vec2) {
        if (!level.isHolding) return;
        level.isHolding = false;
        eng::Sprite* tool = level.sprite("horseTool");
        tool->setTexture("ToyShop_Horse_Tool.png");
        tool->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                              eng::MoveTo::create(0.5f, level.scaled(kHorseToolRest))));
    };
    screws.exit = {{.id = "horseTool", .seconds = 0.5f, .to = eng::Vec2{1878, 345}}};
    closeAfter(screws, 1.5f);
    // Changed at once, while the close-up stays open for another 1.5 s, so the mended horse is
    // already on the shelf when it closes. The piano's change waits for the closing instead.
    screws.onDone = [](CleaningLevel& level) { level.sprite(shelfId(kHorse))->setTexture("ToyShop_object11_1.png"); };
    steps.push_back(screws);
}

void addTrain(std::vector<CleanStep>& steps) {
    steps.push_back(openToy(7, kTrain, "trainPopup"));

    CleanStep wheels = fitParts(7, 0, "trainPopup");
    for (int t = 1; t <= 2; ++t)
        wheels.goods.push_back(
            {.id = numbered("tyre", t), .home = kTyreHomes[t - 1], .target = numbered("wheelPlace", t)});
    wheels.instruction = "join the car wheels";
    closeAfter(wheels, 0.2f);
    // Has to come after closeAfter(), which has just set this to 0.2 + 0.5 = 0.7.
    wheels.nextAfter = 1;
    steps.push_back(wheels);
}

void addCar(std::vector<CleanStep>& steps) {
    steps.push_back(openToy(8, kCar, "carPopup"));

    CleanStep flip = tapStep(8, "car", "");
    flip.subStep = 1;
    // This tap happens inside the car's close-up, already opened by the step before, so the step
    // is told here which close-up it plays in.
    flip.popup = "carPopup";
    flip.tapSound = "tool_pick_up.mp3";
    flip.instruction = "Tap on the car";
    flip.arrowRise = 35;
    flip.onDone = [](CleaningLevel& level) { level.sprite("car")->setTexture("ToyShopCar_Flip.png"); };
    flip.nextAfter = 0;
    steps.push_back(flip);

    // The three battery pieces come one after another, each fitted into its own slot.
    for (int i = 1; i <= 3; ++i) {
        // The flip has sub-step 1, so the pieces take 2, 3 and 4, and the cover takes 5. A piece
        // waits off screen at x 1838 until its own step brings it in, which keeps them in order.
        CleanStep piece = fitParts(8, i + 1, "carPopup");
        piece.goods = {{.id = numbered("battery", i), .home = kBatteryIn, .target = numbered("batterySlot", i)}};
        // The flip goes on to the next step with no wait, so the first piece holds back for 0.5 s,
        // where the others take 0.2 s.
        piece.entry = {
            {.id = numbered("battery", i), .delay = i == 1 ? 0.5f : 0.2f, .seconds = 0.5f, .to = kBatteryIn}};
        if (i == 1) piece.instruction = "Fix the Battery in Car";
        piece.burstDelay = 0.2f;
        piece.nextAfter = 0.8f;
        steps.push_back(piece);
    }

    // The cover fits over the middle piece.
    CleanStep cover = fitParts(8, 5, "carPopup");
    // The fit is tested against the marker over the middle slot, at (418, 380), but the cover
    // settles at (433, 393).
    cover.goods = {{.id = "cover", .home = kCoverIn, .target = "coverTarget", .spot = kCoverOn}};
    cover.entry = {{.id = "cover", .delay = 0.2f, .seconds = 0.5f, .to = kCoverIn}};
    cover.instruction = "Put the cover on Battery";
    closeAfter(cover, 1.2f);
    steps.push_back(cover);
}

void addRestock(std::vector<CleanStep>& steps) {
    CleanStep restock = stepOf(StepKind::Place, 9);
    // The bag's halves and the toys share one delay, duration and easing, so they arrive together.
    // A change to one entry has to be made in the others, or the toys part from the bag.
    restock.entry = {{.id = "bagBack", .delay = 0.5f, .seconds = 0.5f, .to = kBagIn, .easeBackOut = true},
                     {.id = "bagFront", .delay = 0.5f, .seconds = 0.5f, .to = kBagIn, .easeBackOut = true}};
    for (int i = 1; i <= 6; ++i) {
        // The shadow on the empty place is also the target, so what the child sees and what the
        // fitting test uses are the same sprite.
        restock.goods.push_back({.id = numbered("newToy", i),
                                 .home = kBagPlaces[i - 1],
                                 .target = numbered("toyShadow", i),
                                 .shadow = numbered("toyShadow", i)});
        restock.entry.push_back({.id = numbered("newToy", i),
                                 .delay = 0.5f,
                                 .seconds = 0.5f,
                                 .to = kBagPlaces[i - 1],
                                 .easeBackOut = true});
    }
    restock.instruction = "arrange the toys in shelf";
    restock.speakAtStart = true;
    restock.showsArrows = false;
    restock.placeWhileMoving = true;
    restock.hideShadowOnMiss = false;
    // Over the bag's front at z 20, so a toy comes out in front of the bag when it is picked.
    restock.pickZ = 21;
    restock.missLock = 0;
    restock.burstDelay = 0.4f;
    restock.exit = {{.id = "bagBack", .delay = 1, .seconds = 0.5f, .to = kBagOut},
                    {.id = "bagFront", .delay = 1, .seconds = 0.5f, .to = kBagOut}};
    // Longer than the bag's way out, which ends at 1 + 0.5 = 1.5 s.
    restock.nextAfter = 2.5f;
    steps.push_back(restock);
}

}  // namespace

ToysClean::ToysClean() : CleaningLevel(makeData()) {}

eng::Scene* ToysClean::createScene() { return playScene<ToysClean>(); }

CleaningLevelData ToysClean::makeData() {
    CleaningLevelData d;
    d.className = "ToysClean";
    d.screenName = "ToyClean";
    d.level = 10;
    d.character = "BookShop_Char_Cleaning.png";
    d.moreGamesSpot = eng::Vec2{60, 48};
    d.arrows = {.picture = "arrow1.png", .z = 20, .rise = 35, .bob = 35, .seconds = 0.5f};
    d.arrowCount = 20;
    d.gates = {GateExit | GateSetting, GateNone, GateNone};
    d.backKeyStopsSounds = true;
    addPictures(d);
    addShelf(d);
    // These calls append to one list in step-number order, and a toy's close-up is opened and
    // closed within its own call, so a new step for a toy belongs between those two ends.
    addCleaningSteps(d.steps);
    addPiano(d.steps);
    addHorse(d.steps);
    addTrain(d.steps);
    addCar(d.steps);
    addRestock(d.steps);
    return d;
}
