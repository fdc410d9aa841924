#pragma once
// Plays the mall as a child would, in process: customers led to their shops, each task played to its goal, the
// till paid by cash or card; each step waits for what the player would wait for.

#include <functional>

#include "tests/support/SceneFixture.hpp"

class MallPlay : public SceneFixture {
protected:
    // Frames until the condition holds; false after the seconds have passed.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    // From the chooser into the mall hub.
    void enterMallFromChooser();
    // Phase 1 of the hub: all five customers to the counter and their shops, until phase 2 is under way.
    void leadAllCustomers();
    // Phase 2: taps customer k and waits for its task.
    void sendToTask(int k);
    // The running task's help panel closed, the task played to its goal and its popup's Next tapped.
    void closeHelp();
    void playTask(int k);
    void tapNext();
    // The till: every good turned and scanned, then paid; ends on the payment popup's Next.
    void scanAll();
    void pay(bool cash);
    int walletBefore = 0;
};
