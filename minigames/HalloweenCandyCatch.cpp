/*
 * Describes a candy-catching round almost wholly as data: the profile gives the clock, the help
 * and the layout, and the rules give the pictures, the kinds of sweets and the score text. Both go
 * to the CatchingGame constructor, and the only step coded here is drawing the background.
 */
#include "minigames/HalloweenCandyCatch.hpp"

#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

const ArcadeProfile HalloweenCandyCatch::Profile{
    .gameId = 10,
    .className = "HalloweenCandyCatch",
    .screenName = "HalloweenCC",
    .seconds = 30,
    .startReason = 0,
    .helpButtonAt = {970, 500},
    .help = arcadeHelp("HalloweenCandycatch_Hint_Layer.png",
                       "Catch Candies To Get Points, If You Catch Any Other Food You will Lose Points", 22, {499, 137}),
    .backBeforeHelp = true,
    .hasCoinPanel = false,
    .clockPicture = "Halloween_Candy_Time.png",
    .clockAt = {380, 620},
    .clockZ = 20,
    .clockFontSize = 30,
    .clockTextOffset = {20, 2},
    .endDelay = 1,
    .settingPanelZ = 100,
    .moreGamesSpot = {60, 534},
    .hasViewScale = false,
};

// The basket's back and front name the same picture.
const CatchingRules HalloweenCandyCatch::Rules{
    .fallerPicture = "Halloween_Candy_Collect_%d.png",
    .kinds = 8,
    .lastCandy = 5,
    .firstKinds = 5,
    .lives = 0,
    .bagBack = "Halloween_Candy_Basket.png",
    .bagFront = "Halloween_Candy_Basket.png",
    .bagAt = {523, 100},
    .scorePanel = "Halloween_Candy_Score.png",
    .scorePanelAt = {680, 620},
    .scorePanelZ = 20,
    .scoreFormat = "SCORE:%04d",
    .scoreFont = "tt0144m_.ttf",
    .scoreFontSize = 30,
    .scoreColor = {255, 255, 255},
    .scoreOffset = {0, 2},
};

eng::Scene* HalloweenCandyCatch::createScene() { return playScene<HalloweenCandyCatch>(); }

TILLOMAT_REGISTER_SCENE(HalloweenCandyCatch);

// The band is centred at 1152 = 384 + 768, one scene height above the background. Its z of 50 also
// puts it over the clock and the score panel, which are at 20.
void HalloweenCandyCatch::buildBackground() {
    // A dark band above the top edge, so nothing shows above the scene when it is squeezed for the banner.
    auto* dark = addScaled("Halloween_Candy_bg.png", {512, 1152}, 50);
    // Colour multiplies the texture, so black turns the reused background picture into a plain
    // dark area of the same size.
    dark->setColor({0, 0, 0});
    addScaled("Halloween_Candy_bg.png", {512, 384});
}
