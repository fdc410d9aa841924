#include "tests/shops/DragShopFixture.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.hpp"
#include "menus/LevelScreen.hpp"
#include "shell/GameState.hpp"

void DragShopFixture::enterFromStrip(int level) {
    char icon[32];
    std::snprintf(icon, sizeof icon, "LS_Level_%d.png", level);
    eng::store().setBoolForKey(cleaningDoneKey(level), true);
    // Once to learn where the icon stands on the strip, once scrolled so it is on screen.
    LyrX = 0;
    open("LevelScreen");
    wait(2.1);
    const std::vector<eng::Vec2> atRest = found(icon);
    ASSERT_EQ(atRest.size(), 1u) << icon;
    LyrX = std::clamp(512 - atRest[0].x, LevelScreen::StripMinX, 0.0f);
    open("LevelScreen");
    wait(2.1);
    const std::vector<eng::Vec2> onScreen = found(icon);
    ASSERT_EQ(onScreen.size(), 1u) << icon;
    tap(onScreen[0].x, onScreen[0].y);
    wait(1.2);
}

std::vector<eng::Vec2> DragShopFixture::found(const std::string& picture) {
    const std::vector<std::string> lines = run("find " + picture);
    std::vector<eng::Vec2> out;
    if (lines.empty()) return out;
    // [[x,y],[x,y],...]
    const std::string& s = lines.front();
    for (size_t i = s.find("[", 1); i != std::string::npos; i = s.find("[", i + 1)) {
        float x = 0, y = 0;
        if (std::sscanf(s.c_str() + i, "[%f,%f]", &x, &y) == 2) out.push_back({x, y});
    }
    return out;
}

bool DragShopFixture::standsAt(const std::string& picture, eng::Vec2 point) {
    const std::vector<eng::Vec2> all = found(picture);
    return std::any_of(all.begin(), all.end(), [point](eng::Vec2 p) { return p.distance(point) < 0.5f; });
}

std::string DragShopFixture::unitPicture(const ShopProfile& shop, int kind, int copy) {
    return fillPattern(shop.shelf.itemPattern, kind, copy);
}

std::string DragShopFixture::tagText(int kind) const {
    DragShop* s = shop();
    if (!s || kind < 1 || kind >= static_cast<int>(s->shelf.priceLabels.size()) || !s->shelf.priceLabels[kind])
        return "";
    return s->shelf.priceLabels[kind]->getString();
}
