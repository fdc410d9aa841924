#pragma once
// The mall's five customers: what each says, where each comes in and waits, its shop sign and its shop task.

#include <array>

#include "engine/Types.hpp"

struct MallCustomer {
    const char* routeText;  // spoken at the counter
    eng::Vec2 entryCentre;  // where the customer arrives from the doors (centre of the picture)
    eng::Vec2 spotCentre;   // where the customer waits beside its shop (centre of the picture)
    eng::Vec2 signPosition;
    const char* taskClass;  // the shop task the customer is sent to in the second phase
};

// Customer k (1..5) is entry k - 1; customer k shops in the task of mall shop k.
inline constexpr std::array<MallCustomer, 5> MallCustomers{{
    {"Take Him to the Bakery Shop", {506, 552}, {570, 339}, {537, 343}, "SuperMallBakeryView"},
    {"Take Him to the Candy Shop", {508, 538}, {249, 465}, {181, 500}, "SuperMallCandyPacking"},
    {"Take Her to the Cloths Shop", {503, 526}, {933, 233}, {870, 289}, "SuperMallClothView"},
    {"Take Him to the Tools Shop", {501, 532}, {708, 94}, {548, 112}, "SuperMallToolsView"},
    {"Take Him to the Fruits Shop", {523, 520}, {282, 167}, {195, 239}, "SuperMallVegetableView"},
}};

// The mall's shop tasks by mall shop id 1..5; the payment's goods are chosen by the same id.
inline constexpr int MallShopCount = 5;
