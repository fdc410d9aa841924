// The renderer draws a tree the way the engine defines it: own opacity, inherited visibility, z order, bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/OffscreenFrame.hpp"
#include "desktop/Renderer.hpp"
#include "engine/DrawNode.hpp"
#include "engine/Engine.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Sprite.hpp"
#include "tests/desktop/PixelReader.hpp"
#include "tests/engine/EngineFixture.hpp"

using desktop::Renderer;
using desktop_test::near;
using desktop_test::Pixels;

namespace {

// One frame of the installed engine's running scene, drawn offscreen at the design size.
Pixels drawRunningScene() {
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

}  // namespace

// The engine has no size table here: every picture is a 64 x 64 tile.
class RendererTest : public EngineTest {
protected:
    Pixels draw() { return drawRunningScene(); }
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
        Pixels p = drawRunningScene();
        EXPECT_TRUE(near(p.at(512 - 32, 384 + 32), c.topLeft))
            << "flip " << c.flipX << c.flipY << " rotation " << c.rotation;
        e.reset();
        eng::installEngine(nullptr);
    }
}

TEST(RendererPlaceholder, LabelledTilesDropTheirNameAndPopupPanelsStayOpaque) {
    // Sizes of a screen backdrop, a popup panel and two tags, as the game's size table gives them.
    std::string dir = std::string(TILLOMAT_TEST_TMP) + "/renderer-placeholders";
    std::filesystem::create_directories(dir);
    {
        std::ofstream table(dir + "/pictures.tsv");
        table << "backdrop.png\t1024\t768\npanel.png\t700\t500\ntag-plain.png\t240\t60\ntag-priced.png\t240\t60\ntotal-"
                 "back.png\t240\t60\n";
    }
    auto e = eng::Engine::headless(dir);
    eng::installEngine(e.get());
    auto* scene = eng::Scene::create();
    auto place = [&](const std::string& name, float x, float y) {
        auto* s = eng::Sprite::create(name);
        s->setPosition(x, y);
        scene->addChild(s);
        return s;
    };
    place("backdrop.png", 512, 384);
    place("panel.png", 512, 384);
    place("tag-plain.png", 300, 680);
    auto* priced = place("tag-priced.png", 700, 680);
    priced->addChild(eng::Label::createWithTTF("", "no-such-font.ttf", 20));  // its text would sit mid-tile
    place("total-back.png", 500, 600);
    auto* total = eng::Label::createWithTTF("TOTAL", "no-such-font.ttf", 30);  // a sibling laid over it, unseen
    total->setPosition(500, 600);
    total->setOpacity(0);
    scene->addChild(total);
    eng::director()->runWithScene(scene);
    Pixels p = drawRunningScene();

    // The panel hides the backdrop under it; the backdrop alone is see-through over the black clear.
    EXPECT_TRUE(near(p.at(512 - 300, 384 - 200), Renderer::placeholderColour("panel.png")));
    eng::Color3B backdrop = Renderer::placeholderColour("backdrop.png");
    eng::Color4B corner = p.at(60, 60);
    EXPECT_LT(corner.r + corner.g + corner.b, backdrop.r + backdrop.g + backdrop.b);

    auto inkAround = [&](float cx, float cy, const std::string& name) {
        eng::Color3B fill = Renderer::placeholderColour(name);
        int ink = 0;
        for (int x = -60; x <= 60; ++x)
            for (int y = -12; y <= 12; ++y)
                if (!near(p.at(cx + x, cy + y), fill, 40)) ++ink;
        return ink;
    };
    EXPECT_EQ(inkAround(700, 680, "tag-priced.png"), 0) << "no name under the tag's label";
    EXPECT_EQ(inkAround(500, 600, "total-back.png"), 0) << "no name under a label laid over the tile";
    if (!desktop::FontBook::fallbackPath().empty()) {
        EXPECT_GT(inkAround(300, 680, "tag-plain.png"), 20) << "a bare tile shows its name";
    }
    e.reset();
    eng::installEngine(nullptr);
}

// Frames drawn by one renderer that lives across them, as the window's does.
class KeptRendererTest : public EngineTest {
protected:
    desktop::OffscreenFrame frame;
    Pixels draw() {
        frame.draw();
        return Pixels(frame.surface());
    }
    eng::LayerColor* fill(eng::Scene* s, eng::Color4B c) {
        auto* layer = eng::LayerColor::create(c);
        s->addChild(layer);
        return layer;
    }
};

TEST_F(KeptRendererTest, AFadeBlendsAStillOfTheOutgoingSceneUnderTheLiveIncomingOne) {
    auto* outgoing = fill(scene, eng::Color4B(255, 0, 0, 255));
    draw();
    auto* next = eng::Scene::create();
    auto* incoming = fill(next, eng::Color4B(0, 0, 255, 255));
    eng::director()->replaceScene(eng::TransitionFade::create(1.0f, next));
    frames(1);
    draw();  // the fade's first frame takes the still
    frames(29);
    EXPECT_NEAR(eng::director()->transitionProgress(), 0.5f, 0.02f);
    Pixels half = draw();
    EXPECT_TRUE(near(half.at(500, 400), {127, 0, 128}, 8));
    // The outgoing scene stays as the fade found it; the incoming one is drawn as it is now.
    outgoing->setColor({0, 255, 0});
    incoming->setColor({0, 255, 255});
    Pixels later = draw();
    EXPECT_TRUE(near(later.at(500, 400), {127, 128, 128}, 8));
    frames(31);
    EXPECT_TRUE(near(draw().at(500, 400), {0, 255, 255}));
}

TEST_F(KeptRendererTest, PicturesStayWithinTheBudgetAndComeBackWhenDrawnAgain) {
    // Tiles of 64 x 64 are 16 KiB each: a budget of 40 of them, and 30 new ones in each round.
    desktop::Renderer* r = nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        desktop::Renderer renderer(sdl, 40 * 64 * 64 * 4);
        r = &renderer;
        for (int round = 0; round < 6; ++round) {
            scene->removeAllChildren();
            for (int i = 0; i < 30; ++i) {
                auto* s = eng::Sprite::create("tile-" + std::to_string(round % 3) + "-" + std::to_string(i) + ".png");
                s->setPosition(40.0f + 70.0f * static_cast<float>(i % 14), 40.0f + 70.0f * static_cast<float>(i / 14));
                scene->addChild(s);
            }
            frames(1);
            r->drawFrame();
            EXPECT_LE(r->textureBytes(), size_t{40 * 64 * 64 * 4}) << "round " << round;
            Pixels p(surface);
            EXPECT_TRUE(near(p.at(40 - 20, 40 + 20), Renderer::placeholderColour("tile-" + std::to_string(round % 3) + "-0.png")))
                << "round " << round;
        }
        EXPECT_GE(r->peakTextureBytes(), r->textureBytes());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST_F(KeptRendererTest, AStretchedSeeThroughSpriteLooksTheSameFrameAfterFrame) {
    fill(scene, eng::Color4B(0, 0, 0, 255));
    auto* s = eng::Sprite::create("stretched.png");
    s->setPosition(512, 384);
    s->setScale(3.5f);
    s->setOpacity(128);
    scene->addChild(s);
    eng::Color3B tile = Renderer::placeholderColour("stretched.png");
    eng::Color3B half(static_cast<uint8_t>(tile.r / 2), static_cast<uint8_t>(tile.g / 2), static_cast<uint8_t>(tile.b / 2));
    // Stretched in the first frames, then drawn from a copy made at its size.
    for (int i = 0; i < 4; ++i) {
        Pixels p = draw();
        EXPECT_TRUE(near(p.at(512 - 80, 384 + 80), half, 4)) << "frame " << i;
        EXPECT_TRUE(near(p.at(512 - 120, 384 + 120), {0, 0, 0})) << "frame " << i;
    }
}

TEST_F(KeptRendererTest, LongGridLinesAndBoxesDrawInTheirOrder) {
    auto* grid = eng::DrawNode::create();
    grid->setLineWidth(2);
    grid->drawSolidRect({-50000, -50000}, {50000, 50000}, eng::Color4F(eng::Color4B(75, 75, 75, 255)));
    grid->drawLine({-50000, 300}, {50000, 300}, eng::Color4F(1, 1, 1, 1));
    grid->drawLine({600, -50000}, {600, 50000}, eng::Color4F(0, 1, 0, 1));
    grid->drawSolidRect({100, 100}, {200, 200}, eng::Color4F(1, 0, 0, 1));
    scene->addChild(grid);
    Pixels p = draw();
    EXPECT_TRUE(near(p.at(50, 50), {75, 75, 75}));
    EXPECT_TRUE(near(p.at(50, 300), {255, 255, 255}));
    EXPECT_TRUE(near(p.at(600, 500), {0, 255, 0}));
    EXPECT_TRUE(near(p.at(150, 150), {255, 0, 0}));
}
