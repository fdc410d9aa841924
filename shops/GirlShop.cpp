/*
 * Describes a shop as plain data that the constructor passes to DragShop, whose steps do the
 * picking, dropping and paying. Two presets are applied first and later lines replace single
 * fields, so the order of the statements matters. The goods, the tags and kindCount are tied by
 * the kind number and must change together.
 */
#include "shops/GirlShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(GirlShop);

GirlShop::GirlShop() : DragShop(makeProfile()) {}

eng::Scene* GirlShop::createScene() { return playScene<GirlShop>(); }

ShopProfile GirlShop::makeProfile() {
    ShopProfile p;
    p.level = 13;
    p.className = "GirlShop";
    p.furniture.moreGamesSpot = eng::Vec2{60, 534};
    p.screenName = "GirlShop";
    p.shelf.kindCount = 18;
    ShopProfile::slotShopWays(p);
    ShopProfile::bottomRightBagWays(p);
    // Assigned after the presets, so this whole list replaces any steps they set.
    p.steps = {SetupStep::RectAds, SetupStep::KeyListener,   SetupStep::ControlLayer, SetupStep::ClearGates,
               SetupStep::Overlay, SetupStep::BannerSqueeze, SetupStep::Tag,          SetupStep::ScreenName};
    p.pictures = {{"GirlShopBg.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "GirlShop_object%d_%d.png";
    s.tag.picture = "GirlShopTag.png";
    s.tag.labelColor = {0, 0, 0};
    s.tagFontSize = 20;
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {131, 578},
        {317, 614},
        {532, 618},
        {115, 428},
        {316, 478},
        {539, 485},
        {709, 400},
        {813, 406},
        {925, 409},
        {126, 269},
        {313, 326},
        {531, 325},
        {95, 96},
        {160, 97},
        {313, 128},
        {528, 139},
        {754, 196},
        {904, 201},
    });
    // Entry 0 is blank so that the index is the kind, 1 to 18. Kind 18 still needs an entry, and
    // FarAwayPosition fills it.
    s.tagPositions = {{},
        {163, 634},
        {388, 635},
        {627, 629},
        {161, 463},
        {256, 537},
        {584, 531},
        {713, 538},
        {817, 535},
        {919, 544},
        {183, 315},
        {381, 371},
        {601, 367},
        {128, 162},
        {380, 203},
        {589, 205},
        {690, 216},
        {951, 217},
        FarAwayPosition,
    };
    // clang-format on
    p.slotPattern = "GirlShop_object%d_1.png";
    p.furniture.vocalPattern = "GIrlshop_start_vocal_1.mp3";
    return p;
}
