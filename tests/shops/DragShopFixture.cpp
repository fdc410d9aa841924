/*
 * Plays whole trips through a shop with scripted touches and reads the outcome from the screen,
 * the globals and the sound records. Scripts are text with one command per line, given to run;
 * found sends a find command and turns the first reply line into points, on which standsAt relies.
 * The payment helper continues from the scene where the checkout helper stops. A failed ASSERT
 * inside a helper returns from that helper alone, so callers that depend on the scene check its
 * name again.
 */
#include "tests/shops/DragShopFixture.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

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
    // Shifts the strip so the icon comes to x 512, within the strip's limits. An icon at rest at
    // 1500 gives -988 if StripMinX allows it; one at 300 gives 212, is held at 0 and stays at 300.
    // Because of the limits the icon may not end at 512, so its place is looked up again before
    // the tap.
    LyrX = std::clamp(512 - atRest[0].x, LevelScreen::StripMinX, 0.0f);
    open("LevelScreen");
    wait(2.1);
    const std::vector<eng::Vec2> onScreen = found(icon);
    ASSERT_EQ(onScreen.size(), 1u) << icon;
    tap(onScreen[0].x, onScreen[0].y);
    wait(1.2);
}

std::string DragShopFixture::typedOn(const eng::Vec2 (&keys)[10], int number) {
    std::string script;
    for (char d : std::to_string(number)) {
        // The digit character becomes an index, so 25 taps keys[2], then keys[5]. The number must
        // not be negative: a minus sign has no key.
        const eng::Vec2 k = keys[d - '0'];
        script += "tap " + std::to_string(k.x) + " " + std::to_string(k.y) + "\n";
    }
    return script;
}

void DragShopFixture::checkOutOneUnit(eng::Vec2 checkout, int price) {
    // The till's keys 0 to 9.
    static const eng::Vec2 keys[10] = {{902, 370}, {862, 492}, {902, 492}, {942, 492}, {862, 452},
                                       {902, 452}, {942, 452}, {862, 410}, {902, 410}, {942, 410}};
    tap(checkout.x, checkout.y);
    wait(1.2);
    ASSERT_EQ(sceneName(), "CashierView");
    // Scan the one unit, type its price, the last unit's key, bag it, the pay key.
    run("tap 841 75\nwait 2\ndrag 589 297 250 320 0.5\nwait 3.5\n" + typedOn(keys, price) +
        "tap 792 388\nwait 0.6\ndrag 347 320 800 100 0.5\nwait 2\ntap 862 370\nwait 1\n");
    ASSERT_EQ(sceneName(), "PayBillView");
    EXPECT_EQ(TotalCheckoutAmount, price);
}

void DragShopFixture::payOneFiveCoinUnitInCash(eng::Vec2 checkout, int wallet) {
    checkOutOneUnit(checkout, 5);
    // Cash: the 5 note into its drawer slot, then the done button.
    run("tap 660 297\nwait 2.5\ndrag 892 540 410 490 0.5\nwait 1\ntap 453 290\nwait 1.2\n");
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_EQ(TotalBalance, wallet - 5);
    EXPECT_EQ(CurrShopTotal, 0);
    EXPECT_EQ(storedWallet(), wallet - 5);
}

std::vector<eng::Vec2> DragShopFixture::found(const std::string& picture) {
    const std::vector<std::string> lines = run("find " + picture);
    std::vector<eng::Vec2> out;
    if (lines.empty()) return out;
    // [[x,y],[x,y],...]
    const std::string& s = lines.front();
    // Starting at index 1 skips the outer bracket: in [[10,20],[30,40]] the pairs are found at 1
    // and 9. An empty list has no second bracket and yields no points.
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

eng::Vec2 DragShopFixture::seenHome(int kind) const {
    DragShop* s = shop();
    return s ? s->shelf.homeIn(s, kind, 1) : eng::Vec2{};
}

void DragShopFixture::visit(const ShopProfile& shop, int wallet, std::initializer_list<std::pair<int, int>> kept) {
    startVisit(wallet);
    // The cart is filled before the scene opens because the shelf removes units already in the
    // cart while it is built. The kept units add to CurrShopTotal but take nothing from the
    // wallet, which is therefore the amount left after them.
    for (auto [kind, q] : kept) {
        itemQuantity[shop.level * 100 + kind] = q;
        CurrShopTotal += q * itemPrice[shop.level * 100 + kind];
    }
    open(shop.className);
    wait(1.2);
    ASSERT_EQ(sceneName(), shop.className);
}

int DragShopFixture::effects(const std::string& file) {
    const auto& r = audio().records;
    // Counts over all records held, so a caller interested in one action subtracts the count taken
    // before it.
    return static_cast<int>(
        std::count_if(r.begin(), r.end(), [&](const auto& x) { return x.op == "effect" && x.file == file; }));
}
