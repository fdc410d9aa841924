#pragma once
// Plays shell layers in-process under the headless driver: a headless engine, a host that answers on the
// activity's class path, and taps, keys and waits.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Driver.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

namespace shell_test {

inline const char* const kHostClass = "com/Pellomi/Zendrabix/AppActivity";

// Puts every global these tests touch back to its value at load.
void resetGameState();

class ShellPlay : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the scene as the first one, without a fade, and lets one frame pass.
    void start(eng::Scene* scene);
    void tap(float x, float y);
    void backKey();
    void wait(double seconds);

    // The running scene's class name and its first layer.
    std::string sceneName() const;
    eng::Node* sceneLayer() const;
    bool fading() const;

    int countHostCalls(const std::string& method, const std::string& arg = "");
    int stopAllCount() const;

    eng::RecordingHost& host() { return *host_; }
    eng::RecordingAudio& audio() { return static_cast<eng::RecordingAudio&>(*engine_->audio); }

    std::unique_ptr<eng::Engine> engine_;
    eng::RecordingHost* host_ = nullptr;
    std::unique_ptr<eng::Driver> driver_;
};

// Finds the first node of type T under root (depth first), or null.
template <class T>
T* findNode(eng::Node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    for (eng::Node* c : root->getChildren())
        if (T* t = findNode<T>(c)) return t;
    return nullptr;
}

template <class T>
int countNodes(eng::Node* root) {
    if (!root) return 0;
    int n = dynamic_cast<T*>(root) ? 1 : 0;
    for (eng::Node* c : root->getChildren()) n += countNodes<T>(c);
    return n;
}

}  // namespace shell_test
