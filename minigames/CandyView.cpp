/*
 * Configures the catching game for one set of foods and pictures and adds only a background of its
 * own. Profile holds the round's frame (clock, help, end delay) and Rules the foods, bag, score
 * and lives. The constructor hands both to CatchingGame, which runs all the play.
 */
#include "minigames/CandyView.hpp"

#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

namespace {
// Over every faller and the bag: the kit's top z plus 5.
constexpr int Top = 55;
}  // namespace

const ArcadeProfile CandyView::Profile{
    .gameId = 9,
    .className = "CandyView",
    .screenName = "CandyView",
    .seconds = 45,
    .startReason = 0,
    .helpButtonPicture = "CandyCatch_HelpPanal.png",
    .helpButtonAt = {960, 520},
    .helpButtonZ = Top,
    .help =
        arcadeHelp("CandyCatch_HintPopup.png",
                   "Catch Candies To Get Points, If You Catch Any Other Food You will Lose One Life", 22, {499, 137}),
    .backBeforeHelp = true,
    .hasCoinPanel = false,
    .clockPicture = "CandyCatch_TimePanal.png",
    .clockAt = {60, 85},
    .clockZ = Top,
    .clockFont = "Gotham-Black.otf",
    .clockColor = {255, 0, 0},
    .clockTextOffset = {15, 0},
    .endDelay = 1,
    .hasParticleLayer = false,
};

// Kinds 1 to 10 score and 11 to 19 cost a life. With firstKinds at 0, fallers 11 and 12 open as
// wrong foods. Icons go from the last entry back, so the one at x 925 is lost first.
const CatchingRules CandyView::Rules{
    .fallerPicture = "CandyView_object_%d.png",
    .kinds = 19,
    .lastCandy = 10,
    .firstKinds = 0,
    .lives = 3,
    .bagBack = "CandyView_Bag_1.png",
    .bagFront = "CandyView_Bag_2.png",
    .bagAt = {523, 150},
    .scorePanel = "CandyCatch_ScorePanal.png",
    .scorePanelAt = {62, 520},
    .scorePanelZ = Top,
    .scoreFormat = "%d",
    .scoreFont = "Gotham-Black.otf",
    .scoreFontSize = 40,
    .scoreColor = {0, 0, 255},
    .scoreOffset = {-3, 2},
    .lifePanel = "CandyCatch_LifePanal.png",
    .lifePanelAt = {960, 85},
    .lifeIconsAt = {{1005, 86}, {965, 86}, {925, 86}},
};

eng::Scene* CandyView::createScene() { return playScene<CandyView>(); }

TILLOMAT_REGISTER_SCENE(CandyView);

// Called first in buildPlay, before any faller or bag sprite is added.
void CandyView::buildBackground() { addScaled("CandyView_Bg.png", {512, 384}); }
