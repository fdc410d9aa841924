// The whole mall level as a child plays it: five customers led to their shops, five tasks, five payments by
// cash and card, the level's end and the reset of the mall state; the wallet is never touched.

#include "mall/MallState.hpp"
#include "mall/SuperMallCompletePopup.hpp"
#include "mall/SuperMallShopsView.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "tests/mall/MallPlay.hpp"
#include "tests/support/Play.hpp"

using testing_support::jsonInt;

namespace {

class MallLevel : public MallPlay {};

TEST_F(MallLevel, FiveCustomersShopAndPayThenTheLevelEndsAndTheMallStartsAfresh) {
    const int wallet = TotalBalance;
    ASSERT_EQ(wallet, 150);
    enterMallFromChooser();
    leadAllCustomers();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(MallCustomerStatus[k], MallState::MustShop);

    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("customer " + std::to_string(k));
        sendToTask(k);
        ASSERT_EQ(selectedShopForPayment, k);
        playTask(k);
        ASSERT_TRUE(waitUntil([] { return isCompletePopupShowing; }, 1));
        EXPECT_EQ(MallCustomerStatus[k], MallState::MustPay);
        tapNext();
        ASSERT_TRUE(waitUntil([this] { return sceneName() == "SuperMallPaymentView" && !fading(); }, 2));
        pay(k % 2 == 1);
        if (k < 5) {
            ASSERT_TRUE(waitUntil([this] { return sceneName() == "SuperMallShopsView" && !fading(); }, 2));
            EXPECT_EQ(MallCustomersPaymentDone, k);
            EXPECT_EQ(popupTexts, (std::vector<std::string>{"Payment Complete", "0" + std::to_string(k), "05"}));
            EXPECT_EQ(MallCustomerStatus[k], MallState::Paid);
            // Paid customers are gone from the hub.
            auto* hub = layer<SuperMallShopsView>();
            EXPECT_GT(hub->customerSprites[k]->getPositionX(), 4000);
            // The tap hint points at one of the customers still to serve.
            wait(1.1);
            bool onAWaitingCustomer = false;
            for (int w = k + 1; w <= 5; ++w) {
                eng::Sprite* c = hub->customerSprites[w];
                if (hub->hintLayer->tapHand->getPosition() ==
                    c->getPosition() + eng::Vec2(0, c->getContentSize().height / 2))
                    onAWaitingCustomer = true;
            }
            EXPECT_TRUE(onAWaitingCustomer);
        }
    }
    // The fifth payment ends the level: the popup's level-complete form, with the mall state cleared.
    EXPECT_EQ(sceneName(), "SuperMallPaymentView");
    SuperMallCompletePopup* popup = nullptr;
    for (eng::Node* n : sceneLayer()->getChildren())
        if (auto* p = dynamic_cast<SuperMallCompletePopup*>(n)) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupMode, SuperMallCompletePopup::LevelComplete);
    EXPECT_TRUE(popupTexts.empty()) << "the level-complete form shows no paid count";
    EXPECT_EQ(MallLevelStatus, 0);
    EXPECT_EQ(MallCustomersPaymentDone, 0);
    EXPECT_EQ(selectedShopForPayment, 0);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(MallCustomerStatus[k], 0);
    EXPECT_EQ(TotalBalance, wallet) << "the mall never touches the wallet";
    EXPECT_EQ(CurrShopTotal, 0);
    EXPECT_EQ(jsonInt(store(), "BOOL_coins"), 150);

    // The chooser, and a new mall level from customer 1.
    wait(2.2);
    tap(712, 259);
    ASSERT_TRUE(waitUntil([this] { return sceneName() == "ChooseLevelScreen" && !fading(); }, 2));
    enterMallFromChooser();
    auto* hub = layer<SuperMallShopsView>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(MallLevelStatus, 1);
    ASSERT_TRUE(waitUntil([hub] { return hub->enteringCustomer == 1; }, 1));
}

}  // namespace
