// The renderer draws a tree the way the engine defines it: own opacity, inherited visibility, z order, bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/Renderer.hpp"
#include "engine/Engine.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Sprite.hpp"
#include "tests/desktop/PixelReader.hpp"

using desktop::Renderer;
using desktop_test::near;
using desktop_test::Pixels;

class RendererTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::Engine> e;
    eng::Scene* scene = nullptr;
    void SetUp() override {
        e = eng::Engine::headless();  // no size table: every picture is a 64 x 64 tile
        eng::installEngine(e.get());
        scene = eng::Scene::create();
        eng::director()->runWithScene(scene);
    }
    void TearDown() override {
        e.reset();
        eng::installEngine(nullptr);
    }
    Pixels draw() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        {
            Renderer renderer(r);
            renderer.drawFrame();
        }
        SDL_DestroyRenderer(r);
        Pixels p(s);
        SDL_FreeSurface(s);
        return p;
    }
    eng::Sprite* sprite(const std::string& name, float x, float y, eng::Node* parent, int z = 0) {
        auto* s = eng::Sprite::create(name);
        s->setPosition(x, y);
        parent->addChild(s, z);
        return s;
    }
};

TEST_F(RendererTest, OpacityIsEachNodesOwnWhileVisibilityHidesTheSubtree) {
    auto* faded = sprite("faded.png", 200, 200, scene);
    faded->setOpacity(0);
    sprite("child-of-faded.png", 32, 32, faded);  // at the parent's centre
    auto* hidden = sprite("hidden.png", 600, 200, scene);
    hidden->setVisible(false);
    sprite("child-of-hidden.png", 32, 32, hidden);
    Pixels p = draw();
    // Sampled off the tiles' centres, where their names are written.
    EXPECT_TRUE(near(p.at(200 - 20, 200 + 20), Renderer::placeholderColour("child-of-faded.png")));
    EXPECT_TRUE(near(p.at(600 - 20, 200 + 20), {0, 0, 0}));
}

TEST_F(RendererTest, NegativeZDrawsBehindTheParentAndLaterSiblingsOnTop) {
    auto* front = sprite("parent-front.png", 200, 400, scene);
    sprite("behind.png", 32 + 16, 32, front, -1);  // half under the parent
    auto* back = sprite("parent-back.png", 600, 400, scene);
    sprite("over.png", 32 + 16, 32, back, 1);
    sprite("first.png", 300, 150, scene, 5);
    sprite("second.png", 316, 150, scene, 5);
    Pixels p = draw();
    EXPECT_TRUE(near(p.at(200 + 10, 400 + 20), Renderer::placeholderColour("parent-front.png")));
    EXPECT_TRUE(near(p.at(200 + 40, 400 + 20), Renderer::placeholderColour("behind.png")));
    EXPECT_TRUE(near(p.at(600 + 10, 400 + 20), Renderer::placeholderColour("over.png")));
    EXPECT_TRUE(near(p.at(300 + 4, 150 + 20), Renderer::placeholderColour("second.png")));
}

TEST_F(RendererTest, ColourLayersBarsAndLabelsLandWhereTheTreePutsThem) {
    auto* layer = eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 100, 100);
    layer->setPosition(20, 600);
    scene->addChild(layer);

    // A bar growing from its left edge, half full.
    auto* bar = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
    bar->setType(eng::ProgressTimer::Type::BAR);
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setScale(4);  // 256 x 256 points around (512, 384)
    bar->setPosition(512, 384);
    scene->addChild(bar);

    auto* label = eng::Label::createWithTTF("WWWWWW", "no-such-font.ttf", 40);
    label->setColor(eng::Color3B(0, 255, 0));
    label->setPosition(800, 100);
    scene->addChild(label);

    Pixels p = draw();
    EXPECT_TRUE(near(p.at(70, 620), {255, 0, 0}));
    EXPECT_TRUE(near(p.at(15, 620), {0, 0, 0}));
    eng::Color3B barFill = Renderer::placeholderColour("bar.png");
    EXPECT_TRUE(near(p.at(512 - 100, 384 + 100), barFill));
    EXPECT_TRUE(near(p.at(512 + 60, 384 + 100), {0, 0, 0}));
    int green = 0;
    for (int x = 700; x < 900; ++x)
        for (int y = 80; y < 120; ++y)
            if (near(p.at(float(x), float(y)), {0, 255, 0}, 60)) ++green;
    if (!desktop::FontBook::fallbackPath().empty()) {
        EXPECT_GT(green, 100) << "the label's text in its colour";
    }
}

TEST(RendererPicture, AShippedPngIsDrawnFlippedAndTurnedAsTheSpriteSays) {
    // A 64 x 64 picture of four coloured quarters, written where the assets are looked up.
    std::string dir = std::string(TILLOMAT_TEST_TMP) + "/renderer-assets";
    std::filesystem::create_directories(dir);
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect q{x, y, 32, 32};
        SDL_FillRect(img, &q, SDL_MapRGBA(img->format, r, g, b, 255));
    };
    fill(0, 0, 255, 0, 0);        // top left red
    fill(32, 0, 0, 255, 0);       // top right green
    fill(0, 32, 0, 0, 255);       // bottom left blue
    fill(32, 32, 255, 255, 255);  // bottom right white
    ASSERT_EQ(IMG_SavePNG(img, (dir + "/quarters.png").c_str()), 0);
    SDL_FreeSurface(img);

    struct Case {
        bool flipX, flipY;
        float rotation;
        eng::Color3B topLeft;
    } cases[] = {
        {false, false, 0, {255, 0, 0}},   {true, false, 0, {0, 255, 0}},   {false, true, 0, {0, 0, 255}},
        {true, true, 0, {255, 255, 255}}, {false, false, 90, {0, 0, 255}}, {false, false, 180, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        auto e = eng::Engine::headless(dir);
        eng::installEngine(e.get());
        auto* scene = eng::Scene::create();
        auto* s = eng::Sprite::create("quarters.png");
        s->setPosition(512, 384);
        s->setScale(2);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        s->setRotation(c.rotation);
        scene->addChild(s);
        eng::director()->runWithScene(scene);
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
        {
            Renderer renderer(r);
            renderer.drawFrame();
        }
        SDL_DestroyRenderer(r);
        Pixels p(out);
        SDL_FreeSurface(out);
        EXPECT_TRUE(near(p.at(512 - 32, 384 + 32), c.topLeft))
            << "flip " << c.flipX << c.flipY << " rotation " << c.rotation;
        e.reset();
        eng::installEngine(nullptr);
    }
}
