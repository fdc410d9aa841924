/*
 * Describes the cake shop's cleaning level as data and passes it to the CleaningLevel base through
 * the constructor. Pictures, shelf goods and steps are written separately and tied together by
 * string ids, such as "sponge" or shelfId(2), so an id must be spelled the same wherever it is
 * used. Steps run in number from 0 to 5, and the work inside a close-up shares the number of the
 * tap that opens it. Two steps carry lambdas that get the live level as an argument and change its
 * sprites or start more moves.
 */
#include "cleaning/CakeShopClean.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(CakeShopClean);

using namespace cleaning;

namespace {

// The order counts: entry i goes with kPlateSlots[i] and with picture newCake i+1, so kind 3 is
// newCake2 and rests at {256, 578}. The loops and the restock callback spell out the count 6, so a
// longer list means changing those too.
constexpr int kSpoiledKinds[] = {1, 3, 8, 10, 12, 16};
constexpr eng::Vec2 kPlateSlots[] = {{257, 580}, {256, 578}, {258, 578}, {256, 566}, {256, 577}, {257, 571}};
constexpr eng::Vec2 kPlateIn{257, 552};
// Exactly 500 left of kPlateIn (257 - 500 = -243). The new cakes start 500 left of their slots as
// well, so plate and cake cover the same distance in the same second and arrive together.
constexpr eng::Vec2 kPlateAway{-243, 552};
constexpr float kAwayX = 1500;
// The close-ups stand over the counter's front (z 10), so nothing of the shop shows through them.
constexpr int kPopupZ = 11;

// The dim backdrop every close-up of this level lies on.
CleanPicture backdrop(const std::string& popup) {
    // Callers add this ahead of the close-up's other pictures. None of those sets a z, so their
    // place in the list is all that ranks them.
    return {.file = "CupCake_Bg.png",
            .at = {512, 384},
            .opacity = 150,
            .popup = popup,
            .color = eng::Color3B::BLACK,
            .fitWindow = true};
}

// A picture without a popup name stands in the shop itself. Those without an id are scenery that
// no step refers to.
void addPictures(CleaningLevelData& d) {
    auto& p = d.pictures;
    p.push_back({.id = "background", .file = "CakeShop_Bg.png", .at = {512, 384}, .fitWindow = true});
    p.push_back({.file = "CakeShop_Char.png", .at = {819, 553}});
    p.push_back({.id = "menuBoard", .file = "CakeShop_MenuBoard.png", .at = {74, 270}});
    p.push_back({.id = "board", .file = "CakeShop_Board.png", .at = {501, 578}});
    p.push_back({.file = "CakeShop_Bg_2.png", .at = {562, 255}});
    p.push_back({.file = "CakeShop_Bg_3.png", .at = {562, 255}, .z = 10});
    const eng::Vec2 dirt[] = {{498, 400}, {731, 183}, {434, 79}};
    for (int i = 1; i <= 3; ++i)
        // In front of the goods, so the spots show over them.
        p.push_back(
            {.id = numbered("dirt", i), .file = format("CakeShopClean_Dirt%d.png", i), .at = dirt[i - 1], .z = 1});
    p.push_back({.id = "bin", .file = "CupCake_CleanDustbin.png", .at = {1500, -40}, .z = 2});
    p.push_back({.id = "sponge", .file = "CakeShopClean_Tool1.png", .at = {1488, 147}, .z = 2});
    p.push_back({.id = "plate", .file = "CupCake_Plate.png", .at = kPlateAway, .z = 2});
    // Stays invisible until the topping step ends, when its callback gives it the chosen picture.
    // The scale 0.28 must match the one that callback gives the cake base, or the topping will not
    // fit.
    p.push_back({.id = "shelfTopping",
                 .file = "CakeShop_PopTopping1.png",
                 .at = {415, 406},
                 .z = 1,
                 .scale = 0.28f,
                 .visible = false});
    // The id counts the cakes while the picture and tag go by kind: newCake4 shows kind 10. The
    // first cake starts at {257 - 500, 580} = {-243, 580}. They share the plate's z of 2 and come
    // after it in the list.
    for (int i = 1; i <= 6; ++i) {
        const int kind = kSpoiledKinds[i - 1];
        p.push_back({.id = numbered("newCake", i),
                     .file = format("CakeShop_object%d_%d.png", kind, 1),
                     .at = kPlateSlots[i - 1] - eng::Vec2{500, 0},
                     .z = 2,
                     .tag = kind});
    }

    // The menu board's close-up: dirt under a water film, two webs, three tools waiting right of the screen.
    d.popups.push_back({"cleaningPopup", kPopupZ});
    p.push_back(backdrop("cleaningPopup"));
    p.push_back({.file = "CakeShop_Popup.png", .at = {513, 347}, .popup = "cleaningPopup"});
    p.push_back({.file = "CakeShop_PopupStand.png", .at = {512, 361}, .popup = "cleaningPopup"});
    const eng::Vec2 popDirt[] = {{584, 465}, {493, 450}, {478, 353}};
    for (int i = 1; i <= 3; ++i)
        p.push_back({.id = numbered("popDirt", i),
                     .file = format("CakeShopClean_PopDirt%d.png", i),
                     .at = popDirt[i - 1],
                     .popup = "cleaningPopup"});
    const eng::Vec2 webs[] = {{497, 495}, {538, 315}};
    for (int i = 1; i <= 2; ++i)
        p.push_back({.id = numbered("web", i),
                     .file = format("CakeShopClean_PopWeb%d.png", i),
                     .at = webs[i - 1],
                     .popup = "cleaningPopup"});
    // Starts at opacity 0 because the spray step builds the film up. It follows the dirt and webs
    // in the list, so it lies over them.
    p.push_back({.id = "water",
                 .file = "CakeShopClean_PopWater.png",
                 .at = {517, 422},
                 .opacity = 0,
                 .popup = "cleaningPopup"});
    // These heights repeat the y of each tool's home in addSteps, so the tools slide in level.
    const float toolY[] = {262, 231, 265};
    for (int i = 1; i <= 3; ++i)
        p.push_back({.id = numbered("popupTool", i),
                     .file = format("CakeShopClean_PopTool%d.png", i),
                     .at = {kAwayX, toolY[i - 1]},
                     .popup = "cleaningPopup"});

    // The cake's close-up: five toppings to choose from and a close button that shows once one is chosen.
    d.popups.push_back({"toppingPopup", kPopupZ});
    p.push_back(backdrop("toppingPopup"));
    p.push_back({.file = "CupCake_Popup.png", .at = {513, 347}, .popup = "toppingPopup"});
    p.push_back(
        {.id = "toppingClose", .file = "CommonPopCloseBtn.png", .at = {885, 580}, .scale = 0, .popup = "toppingPopup"});
    p.push_back({.id = "toppingBase", .file = "CakeShop_PopBase.png", .at = {604, 376}, .popup = "toppingPopup"});
    p.push_back({.id = "toppingShown", .file = "CakeShop_PopTopping1.png", .at = {603, 376}, .popup = "toppingPopup"});
    const eng::Vec2 choices[] = {{220, 537}, {220, 436}, {218, 330}, {219, 249}, {220, 155}};
    for (int i = 1; i <= 5; ++i)
        p.push_back({.id = numbered("topping", i),
                     .file = format("CakeShop_PopTopping%d.png", i),
                     .at = choices[i - 1],
                     .scale = 0.3f,
                     .popup = "toppingPopup"});

    // The board's close-up: a title to write and eight areas to colour.
    d.popups.push_back({"boardPopup", kPopupZ});
    p.push_back(backdrop("boardPopup"));
    p.push_back({.file = "CakeShop_Popup.png", .at = {514, 347}, .popup = "boardPopup"});
    p.push_back({.id = "popBoard", .file = "CakeShop_PopBoard.png", .at = {512, 358}, .popup = "boardPopup"});
    p.push_back(
        {.id = "title", .file = "CakeShop_PopBoardText.png", .at = {474, 403}, .opacity = 0, .popup = "boardPopup"});
    const eng::Vec2 areas[] = {{378, 427}, {434, 433}, {491, 443}, {539, 450},
                               {406, 355}, {457, 361}, {515, 370}, {571, 377}};
    for (int i = 1; i <= 8; ++i)
        p.push_back({.id = numbered("area", i),
                     .file = format("CakeShop_PopAlpha%d.png", i),
                     .at = areas[i - 1],
                     .opacity = 0,
                     .popup = "boardPopup"});
    p.push_back({.id = "pencil", .file = "CakeShop_PopBoardTool1.png", .at = {kAwayX, 238}, .popup = "boardPopup"});
    p.push_back({.id = "brush", .file = "CakeShop_PopBoardTool2.png", .at = {kAwayX, 237}, .popup = "boardPopup"});
}

// Positions are listed by kind, from 1, in rows of five, six and six, which must add up to
// kindCount. Kind 2, the cake to be fixed, is therefore at {415, 389}. The looks then replace the
// normal picture of the six spoiled kinds and of kind 2.
void addShelf(CleaningLevelData& d) {
    ShelfPlan& s = d.shelf;
    s.kindCount = 17;
    s.itemPattern = "CakeShop_object%d_%d.png";
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {266, 402}, {415, 389}, {566, 397}, {716, 393}, {847, 403},
        {235, 264}, {350, 238}, {494, 250}, {629, 263}, {760, 234}, {893, 263},
        {214, 109}, {354, 109}, {500, 108}, {632, 101}, {769, 102}, {907, 116},
    });
    // clang-format on
    for (int kind : kSpoiledKinds)
        d.shelfLooks.push_back({.kind = kind, .file = format("CakeShop_Objspoil%d.png", kind), .tag = 99});
    // The cake whose topping is fixed in the close-up.
    d.shelfLooks.push_back({.kind = 2, .file = "CakeShop_obj_2.png"});
}

// Each tool of this level comes in to its home in 1 s and rubs with the sponge's sound unless it says otherwise.
CleanStep rub(int number, int subStep, const std::string& popup, const std::string& tool, eng::Vec2 home) {
    // The entry ends at the same point that is passed as the tool's home, so the tool arrives
    // where it belongs. Callers may still adjust the entry afterwards, as the web step does with
    // its delay.
    CleanStep s = rubStep(number, subStep, popup, tool, home);
    s.entry = {{.id = tool, .seconds = 1, .to = home}};
    s.sound = "Sponge Rub.mp3";
    s.soundSeconds = 0.63f;
    return s;
}

CleanStep tap(int number, const std::string& target, const std::string& opens, eng::Vec2 arrowAt) {
    CleanStep s = tapStep(number, target, opens);
    s.arrowPoints = {arrowAt};
    s.nextAfter = 0.5f;
    return s;
}

// push_back copies the step, so every field has to be set before that call; a later change to the
// local variable would be lost.
void addSteps(CleaningLevelData& d) {
    auto& steps = d.steps;

    CleanStep bin =
        spoiledGoodsBin(0, {std::begin(kSpoiledKinds), std::end(kSpoiledKinds)}, "CakeShop_object%d_%d.png");
    bin.instruction = "Throw the spoil cakes in bin";
    steps.push_back(bin);

    CleanStep counter = rub(1, 0, "", "sponge", {888, 147});
    counter.toolAt = {0, -70};
    counter.dotAt = {0, -160};
    // The pair is the change in opacity for each rub and the value that ends it. Here dirt fades
    // by 1 at a time down to 1.
    for (int i = 1; i <= 3; ++i) counter.rubTargets.push_back({numbered("dirt", i), {-1, 1}});
    counter.instruction = "Clean the dirt";
    // The sponge waits 1 s and travels for 1 s, so nextAfter = 2 starts the next step just as it
    // is gone.
    counter.exit = {{.id = "sponge", .delay = 1, .seconds = 1, .to = eng::Vec2{1500, 147}}};
    counter.nextAfter = 2;
    steps.push_back(counter);

    CleanStep openBoard = tap(2, "menuBoard", "cleaningPopup", {87, 359});
    openBoard.instruction = "Clean the webs";
    steps.push_back(openBoard);

    CleanStep webs = rub(2, 1, "cleaningPopup", "popupTool1", {773, 262});
    // Only the delay is changed, so the move that rub() prepared is kept: the tool sets off at 0.5
    // s and arrives at 1.5 s, giving the close-up time to open.
    webs.entry.front().delay = 0.5f;
    webs.dotAt = {-80, -60};
    webs.dotScale = 0.4f;
    for (int i = 1; i <= 2; ++i) webs.rubTargets.push_back({numbered("web", i), {-5, 5}});
    webs.instruction = "Remove Web";
    webs.exit = {{.id = "popupTool1", .seconds = 1, .to = eng::Vec2{kAwayX, 262}}};
    steps.push_back(webs);

    CleanStep spray = rub(2, 2, "cleaningPopup", "popupTool2", {750, 231});
    spray.toolAt = {-70, 0};
    spray.dotAt = {-90, 20};
    spray.dotScale = 0.7f;
    spray.sound = "1_spray.mp3";
    spray.soundSeconds = 0.43f;
    // The film rises from 0 to 250 by 2, which takes 125 changes. The scrub step relies on this,
    // as it starts from the film left here.
    spray.rubTargets = {{"water", {2, 250}}};
    spray.instruction = "Spray water";
    spray.exit = {{.id = "popupTool2", .seconds = 1, .to = eng::Vec2{kAwayX, 231}}};
    steps.push_back(spray);

    // The scrub takes the film and the dirt under it away together.
    CleanStep scrub = rub(2, 3, "cleaningPopup", "popupTool3", {824, 265});
    scrub.toolAt = {50, -60};
    scrub.dotAt = {50, -150};
    scrub.dotScale = 0.4f;
    // The inner list names pictures that change along with the water but have no end value of
    // their own. The water alone decides when the step is done: from 250 down to 1 is 249 changes,
    // and each dirt spot loses 249 with it.
    scrub.rubTargets = {{"water", {-1, 1}, {{"popDirt1", -1}, {"popDirt2", -1}, {"popDirt3", -1}}}};
    scrub.instruction = "Clean dirt";
    // The shop's menu board is hidden at 0.8 s, before the next step starts at 1 s.
    scrub.exit = {{.id = "popupTool3", .seconds = 0.5f, .to = eng::Vec2{kAwayX, 265}},
                  {.id = "menuBoard", .delay = 0.8f, .hide = true}};
    scrub.closesPopup = true;
    scrub.nextAfter = 1;
    steps.push_back(scrub);

    CleanStep openCake = tap(3, shelfId(2), "toppingPopup", {421, 419});
    openCake.instruction = "Fix cake topping";
    steps.push_back(openCake);

    // Shares number 3 with the tap that opened the close-up. The choice number fills
    // choicePattern, so the ids topping1 to topping5 must stay in step with the picture files.
    CleanStep topping;
    topping.number = 3;
    topping.kind = StepKind::Choose;
    topping.popup = "toppingPopup";
    for (int i = 1; i <= 5; ++i) topping.choices.push_back(numbered("topping", i));
    topping.display = "toppingShown";
    topping.choicePattern = "CakeShop_PopTopping%d.png";
    topping.closeButton = "toppingClose";
    topping.closesPopup = true;
    topping.closeDelay = 0;
    topping.nextAfter = 0.35f;
    // The shelf's cake shows its new topping.
    topping.onDone = [](CleaningLevel& level) {
        // The shelf's cake was one whole picture; it now becomes a bare base with the separate
        // shelfTopping sprite shown over it.
        eng::Sprite* cake = level.sprite(shelfId(2));
        cake->setTexture("CakeShop_PopBase.png");
        // These calls go straight to the sprite, so the level's design sizes have to be scaled
        // here by sx and sy, and the position by scaled().
        cake->setScale(0.28f * level.sx, 0.28f * level.sy);
        cake->setPosition(level.scaled({414, 407}));
        eng::Sprite* top = level.sprite("shelfTopping");
        top->setTexture(format("CakeShop_PopTopping%d.png", level.lastChoice));
        top->setVisible(true);
    };
    steps.push_back(topping);

    // New cakes ride in on the plate one at a time; each goes onto its own kind's empty place.
    CleanStep restock;
    restock.number = 4;
    restock.kind = StepKind::Place;
    for (int i = 1; i <= 6; ++i) {
        // The shelf item is both target and shadow, so newCake3 fits only the place of kind 8.
        const std::string kind = shelfId(kSpoiledKinds[i - 1]);
        restock.goods.push_back(
            {.id = numbered("newCake", i), .home = kPlateSlots[i - 1], .target = kind, .shadow = kind});
    }
    restock.pickZ = 3;
    restock.arrowPoints = {kPlateIn};
    restock.instruction = "Place the new cakes";
    // Only the first cake comes in with the plate; onPlaced brings each of the others once the one
    // before it is placed.
    restock.entry = {{.id = "plate", .seconds = 1, .to = kPlateIn},
                     {.id = "newCake1", .seconds = 1, .to = kPlateSlots[0]}};
    // index counts from 0, so the next cake's id is index + 2 and its slot is index + 1. After the
    // first cake (index 0), newCake2 rides to kPlateSlots[1]. After the last (index 5), the plate
    // leaves and does not return.
    restock.onPlaced = [](CleaningLevel& level, int index) {
        level.HideArrow();
        // The plate leaves from 0.3 s to 1.3 s, and the return starts at 1.3 s. An earlier return
        // would have two moves pulling at the plate at once.
        std::vector<CleanMove> moves{{.id = "plate", .delay = 0.3f, .seconds = 1, .to = kPlateAway}};
        if (index + 1 < 6) {
            moves.push_back({.id = "plate", .delay = 1.3f, .seconds = 1, .to = kPlateIn});
            moves.push_back(
                {.id = numbered("newCake", index + 2), .delay = 1.3f, .seconds = 1, .to = kPlateSlots[index + 1]});
        }
        // runMoves gives the time to wait before the arrow, hidden above, is shown again.
        const float t = level.runMoves(moves);
        level.after(t, [&level] { level.ShowArrow(); });
    };
    restock.nextAfter = 0.3f;
    steps.push_back(restock);

    CleanStep openSign = tap(5, "board", "boardPopup", {492, 536});
    steps.push_back(openSign);

    CleanStep title = rub(5, 1, "boardPopup", "pencil", {813, 238});
    title.toolAt = {0, 30};
    title.dotAt = {-50, 20};
    title.dotScale = 0.7f;
    title.sound = "pencil_check_box_01.mp3";
    title.soundSeconds = 0.43f;
    title.rubTargets = {{"title", {2, 250}}};
    // Points at the middle of the board, as the title itself is still at opacity 0.
    title.arrowPoints = {{512, 358}};
    title.instruction = "Write Title";
    title.exit = {{.id = "pencil", .seconds = 1, .to = eng::Vec2{kAwayX, 238}}};
    steps.push_back(title);

    CleanStep colours = rub(5, 2, "boardPopup", "brush", {812, 237});
    colours.dotAt = {50, 60};
    colours.dotScale = 0.5f;
    colours.sound = "paint_brush.mp3";
    colours.soundSeconds = 0.43f;
    // Each area goes from 0 to 250 by 5, so 50 changes fill it. The empty braces mean that no
    // other picture changes with it.
    for (int i = 1; i <= 8; ++i) colours.rubTargets.push_back({numbered("area", i), {5, 250}, {}, false});
    colours.arrowPoints = {{512, 358}};
    colours.instruction = "Fill Color";
    colours.exit = {{.id = "brush", .seconds = 0.5f, .to = eng::Vec2{kAwayX, 237}},
                    {.id = "board", .delay = 0.8f, .hide = true}};
    colours.closesPopup = true;
    colours.nextAfter = 0;
    steps.push_back(colours);
}

}  // namespace

// makeData is static because it runs before the base class exists, when no member of the object
// may be used yet.
CakeShopClean::CakeShopClean() : CleaningLevel(makeData()) {}

eng::Scene* CakeShopClean::createScene() { return playScene<CakeShopClean>(); }

CleaningLevelData CakeShopClean::makeData() {
    CleaningLevelData d;
    d.className = "CakeShopClean";
    d.screenName = "CakeShopC";
    d.level = 9;
    d.character = "CakeShop_Char_Cleaning.png";
    d.moreGamesSpot = eng::Vec2{160, 620};
    d.lockSprite = "background";
    // At z 55 the arrows stand above the close-ups, which are at kPopupZ = 11.
    d.arrows = {.picture = "arrow1.png", .z = 55, .rise = 50, .bob = 30, .seconds = 0.8f};
    d.arrowCount = 17;
    // The three calls write separate parts of the data and none reads what another wrote, so a
    // misspelt id goes unnoticed here.
    addPictures(d);
    addShelf(d);
    addSteps(d);
    d.endBurstAt = eng::Vec2{512, 384};
    d.endBurstDelay = 1;
    return d;
}
