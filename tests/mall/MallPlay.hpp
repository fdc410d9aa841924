#pragma once
// Plays the mall as a child would, in process: customers led to their shops, each task played to its goal, the
// till paid by cash or card; each step waits for what the player would wait for.

#include <functional>
#include <string>
#include <vector>

class SuperMallVegetableView;

#include "tests/support/SceneFixture.hpp"

class MallPlay : public SceneFixture {
protected:
    // A second run of the game with 150 coins in the wallet (no coin catch, no first-run rules).
    void SetUp() override;
    // Frames until the condition holds; false after the seconds have passed.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    // From the chooser into the mall hub.
    void enterMallFromChooser();
    // Phase 1 of the hub: customer k to the counter and its shop.
    void leadCustomer(int k);
    // All five, until phase 2 is under way.
    void leadAllCustomers();
    // The mall as the hub leaves it when customer k's task or payment opens, then that scene opened.
    void openAsServed(int k, const std::string& className);
    // Collects the looping effects started and not stopped since the test began.
    std::vector<std::string> loopsLeft();
    // Phase 2: taps customer k and waits for its task.
    void sendToTask(int k);
    // The running task's help panel closed, the task played to its goal and its popup's Next tapped.
    void closeHelp();
    void playTask(int k);
    void tapNext();
    // The till: every good turned and scanned, then paid; ends on the payment popup's Next.
    void scanAll();
    // One move of a child playing the vegetables task: a tap or a frame.
    void vegetableStep(SuperMallVegetableView* veg, float& lastX);
    void pay(bool cash);
    // The texts of the last payment popup's labels.
    std::vector<std::string> popupTexts;
};
