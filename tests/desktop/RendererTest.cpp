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

namespace {

// A headless engine on a folder of its own holding the given size and looks tables; gone at the end of the test.
class AssetFolder {
public:
    AssetFolder(const std::string& name, const std::string& sizes, const std::string& looks = "") {
        dir = std::string(TILLOMAT_TEST_TMP) + "/" + name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/pictures.tsv") << sizes;
        if (!looks.empty()) std::ofstream(dir + "/looks.tsv") << looks;
        e = eng::Engine::headless(dir);
        eng::installEngine(e.get());
        scene = eng::Scene::create();
    }
    ~AssetFolder() {
        e.reset();
        eng::installEngine(nullptr);
    }
    eng::Sprite* place(const std::string& picture, float x, float y, eng::Node* parent = nullptr) {
        auto* s = eng::Sprite::create(picture);
        s->setPosition(x, y);
        (parent ? parent : scene)->addChild(s);
        return s;
    }
    Pixels draw() {
        if (!eng::director()->getRunningScene()) eng::director()->runWithScene(scene);
        return drawRunningScene();
    }
    std::string dir;
    std::unique_ptr<eng::Engine> e;
    eng::Scene* scene;
};

// Pixels in a box of design points that differ from a colour: the words written there.
int inkIn(const Pixels& p, float x0, float y0, float x1, float y1, eng::Color3B fill, int tolerance = 40) {
    int ink = 0;
    for (float x = x0; x < x1; ++x)
        for (float y = y0; y < y1; ++y)
            if (!near(p.at(x, y), fill, tolerance)) ++ink;
    return ink;
}

bool haveFont() { return !desktop::FontBook::fallbackPath().empty(); }

}  // namespace

TEST(RendererPlaceholder, LabelledTilesDropTheirNameAndPopupPanelsStayOpaque) {
    // Sizes of a screen backdrop, a popup panel and four tags, as the game's size table gives them.
    AssetFolder f("renderer-placeholders",
                  "backdrop.png\t1024\t768\npanel.png\t700\t500\ntag-plain.png\t240\t60\n"
                  "tag-priced.png\t240\t60\ntag-empty.png\t240\t60\ntotal-back.png\t240\t60\n"
                  "tag-titled.png\t240\t60\n");
    f.place("backdrop.png", 512, 384);
    f.place("panel.png", 512, 384);
    f.place("tag-plain.png", 300, 680);
    f.place("tag-priced.png", 700, 680)->addChild(eng::Label::createWithTTF("$5", "no-such-font.ttf", 1));
    f.place("tag-empty.png", 300, 100)->addChild(eng::Label::createWithTTF("", "no-such-font.ttf", 20));
    f.place("total-back.png", 500, 600);
    auto* total = eng::Label::createWithTTF("TOTAL", "no-such-font.ttf", 30);  // laid over it, not faded in yet
    total->setPosition(500, 600);
    total->setOpacity(0);
    f.scene->addChild(total);
    // A title whose box ends exactly at the tile's middle (a popup's heading above its centre) lies beside it.
    f.place("tag-titled.png", 700, 100);
    auto* title = eng::Label::createWithTTF("TITLE", "no-such-font.ttf", 20, eng::Size(200, 40),
                                            eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    title->setPosition(700, 120);
    title->setOpacity(0);
    f.scene->addChild(title);
    Pixels p = f.draw();

    // The panel hides the backdrop under it; the backdrop alone is see-through over the black clear.
    EXPECT_TRUE(near(p.at(512 - 300, 384 - 200), Renderer::placeholderColour("panel.png")));
    eng::Color3B backdrop = Renderer::placeholderColour("backdrop.png");
    eng::Color4B corner = p.at(60, 60);
    EXPECT_LT(corner.r + corner.g + corner.b, backdrop.r + backdrop.g + backdrop.b);

    auto inkAround = [&](float cx, float cy, const std::string& name) {
        return inkIn(p, cx - 60, cy - 12, cx + 60, cy + 12, Renderer::placeholderColour(name));
    };
    EXPECT_LT(inkAround(700, 680, "tag-priced.png"), 10) << "no name under the tag's label (a dot of its own)";
    EXPECT_EQ(inkAround(500, 600, "total-back.png"), 0) << "no name under a label laid over the tile";
    if (haveFont()) {
        EXPECT_GT(inkAround(300, 680, "tag-plain.png"), 20) << "a bare tile shows its name";
        EXPECT_GT(inkAround(300, 100, "tag-empty.png"), 20) << "a label with no text hides no name";
        EXPECT_GT(inkAround(700, 100, "tag-titled.png"), 20) << "a label that only touches the middle hides no name";
    }
}

TEST(RendererPlaceholder, ACaptionAKeyAtItsPointAndASeeThroughHintAreDrawn) {
    AssetFolder f(
        "renderer-looks", "pad.png\t200\t200\nring.png\t120\t120\nunder.png\t200\t200\n",
        "pad.png\tcaption\t-\npad.png\tfill\t40\t40\t160\npad.png\tkey\t40\t160\t40\t40\t8\n"
        "pad.png\tmark\t100\t40\tWWW\n"
        "ring.png\tcaption\t-\nring.png\tshape\tround\nring.png\tsee\toutline\nring.png\tfill\t255\t255\t255\n"
        "under.png\tfill\t200\t40\t40\nunder.png\tcaption\t-\n");
    f.place("pad.png", 300, 400);  // corner at (200, 300)
    f.place("under.png", 700, 400);
    f.place("ring.png", 700, 400);
    Pixels p = f.draw();

    const eng::Color3B pad(40, 40, 160), cap(246, 244, 236);
    // The key cap sits at its point of the picture, (240, 460) on the screen, and nowhere else.
    EXPECT_TRUE(near(p.at(240 - 15, 460 + 15), cap, 6));
    EXPECT_TRUE(near(p.at(200 + 160, 300 + 160), pad));
    EXPECT_TRUE(near(p.at(240, 460 - 30), pad));
    if (haveFont()) {
        EXPECT_GT(inkIn(p, 230, 450, 250, 470, cap, 60), 10) << "the key's digit";
        EXPECT_GT(inkIn(p, 260, 330, 340, 350, pad), 30) << "the mark's words at their point";
        EXPECT_EQ(inkIn(p, 210, 390, 390, 410, pad), 0) << "no caption when the look asks for none";
    }
    // The outline ring hides nothing inside it, and its rim is drawn.
    EXPECT_TRUE(near(p.at(700, 400), {200, 40, 40}));
    EXPECT_TRUE(near(p.at(700 + 25, 400 - 25), {200, 40, 40}));
    EXPECT_TRUE(near(p.at(700, 400 + 59), {255, 255, 255}, 20));
    EXPECT_TRUE(near(p.at(700 - 58, 400 + 58), {200, 40, 40})) << "round: the box's corner shows what is under it";
}

TEST(RendererPlaceholder, ASeeThroughTilesSolidPartsFollowItsFlips) {
    AssetFolder f("renderer-see-through-flips", "glass.png\t200\t200\n",
                  "glass.png\tcaption\t-\nglass.png\tsee\tthrough\nglass.png\tfill\t40\t40\t160\n"
                  "glass.png\tkey\t40\t160\t40\t40\t8\n");
    f.place("glass.png", 150, 400);                     // corner at (50, 300)
    f.place("glass.png", 450, 400)->setFlippedX(true);  // corner at (350, 300)
    f.place("glass.png", 750, 400)->setFlippedY(true);  // corner at (650, 300)
    Pixels p = f.draw();
    const eng::Color3B cap(246, 244, 236);
    EXPECT_TRUE(near(p.at(90 - 15, 460 + 15), cap, 6));
    EXPECT_TRUE(near(p.at(510 - 15, 460 + 15), cap, 6)) << "mirrored across";
    EXPECT_TRUE(near(p.at(690 - 15, 340 + 15), cap, 6)) << "mirrored upside down";
    EXPECT_FALSE(near(p.at(390 - 15, 460 + 15), cap, 60)) << "no cap where the unflipped tile has it";
    // The body lets the black under it through; the rim is solid.
    eng::Color4B body = p.at(150, 350);
    EXPECT_LT(body.b, 100);
    EXPECT_GT(body.b, 20);
}

TEST(RendererPlaceholder, WordsStayReadableWhateverTheSpriteDoes) {
    if (!haveFont()) GTEST_SKIP() << "no font to write with";
    AssetFolder f("renderer-words",
                  "plain.png\t200\t120\nflipped.png\t200\t120\nmirrored.png\t200\t120\n"
                  "cover.png\t100\t100\nunder.png\t200\t120\ntiny.png\t30\t12\nlong.png\t90\t60\n"
                  "side.png\t240\t100\nwall.png\t110\t100\n",
                  "plain.png\tcaption\tL\nflipped.png\tcaption\tL\nmirrored.png\tcaption\tL\n"
                  "side.png\tcaption\tMoved words\nwall.png\tcaption\t-\n"
                  "under.png\tcaption\tHidden words\n"
                  "plain.png\tfill\t30\t30\t30\nflipped.png\tfill\t30\t30\t30\nmirrored.png\tfill\t30\t30\t30\n");
    f.place("plain.png", 150, 650);
    f.place("flipped.png", 400, 650)->setFlippedX(true);
    f.place("mirrored.png", 650, 650)->setScaleX(-1);
    f.place("cover.png", 150, 650)->setScale(0);  // scaled to nothing: it covers nothing
    f.place("under.png", 200, 300);
    f.place("cover.png", 200, 300);  // over the middle of the tile under it
    f.place("tiny.png", 600, 300);
    f.place("long.png", 800, 300);
    f.place("side.png", 400, 120);  // x 280 to 520
    f.place("wall.png", 470, 120);  // over its right part, x 415 to 525, short of its middle
    Pixels p = f.draw();

    // An "L" has more ink on its left half than on its right: never mirrored.
    const eng::Color3B dark(30, 30, 30);
    for (float cx : {150.0f, 400.0f, 650.0f}) {
        int left = inkIn(p, cx - 30, 620, cx, 680, dark), right = inkIn(p, cx, 620, cx + 30, 680, dark);
        EXPECT_GT(left, right) << "the L at x " << cx;
        EXPECT_GT(left, 20) << "the L at x " << cx;
    }
    // Words whose middle another tile covers are left out, also where they would stick out beside it.
    eng::Color3B under = Renderer::placeholderColour("under.png");
    EXPECT_EQ(inkIn(p, 105, 280, 148, 320, under) + inkIn(p, 252, 280, 295, 320, under), 0);
    // Words stay inside their tile: a long name is broken into lines, one that fits at no size is left out.
    auto outside = [&](float cx, float cy, float hw, float hh) {
        const eng::Color3B black(0, 0, 0);
        return inkIn(p, cx - hw - 20, cy + hh + 1, cx + hw + 20, cy + hh + 20, black, 10) +
               inkIn(p, cx - hw - 20, cy - hh - 20, cx + hw + 20, cy - hh - 1, black, 10) +
               inkIn(p, cx - hw - 20, cy - hh, cx - hw - 1, cy + hh, black, 10) +
               inkIn(p, cx + hw + 1, cy - hh, cx + hw + 20, cy + hh, black, 10);
    };
    EXPECT_EQ(outside(600, 300, 15, 6), 0);
    EXPECT_EQ(outside(800, 300, 45, 30), 0);
    EXPECT_GT(inkIn(p, 758, 273, 842, 327, Renderer::placeholderColour("long.png")), 30);
    // Words partly covered move into the part left free, over nothing drawn after them.
    EXPECT_GT(inkIn(p, 284, 80, 412, 160, Renderer::placeholderColour("side.png")), 30);
    EXPECT_EQ(inkIn(p, 418, 73, 522, 167, Renderer::placeholderColour("wall.png")), 0);
}

TEST(RendererPlaceholder, ARealPngWinsOverItsPlaceholderAndLook) {
    AssetFolder f("renderer-real-png", "real.png\t100\t100\n",
                  "real.png\tcaption\tWWW\nreal.png\tkey\t50\t50\t40\t40\t8\nreal.png\tsee\toutline\n");
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(img, (f.dir + "/real.png").c_str()), 0);
    SDL_FreeSurface(img);
    eng::assets().setRoot(f.dir);  // the folder is read when its root is set: again, with the picture in it
    f.place("real.png", 512, 384);
    Pixels p = f.draw();
    EXPECT_EQ(inkIn(p, 512 - 48, 384 - 48, 512 + 48, 384 + 48, {10, 200, 30}, 3), 0)
        << "the picture itself, with no caption, key or outline";
}

TEST(RendererPlaceholder, AGlyphStandsOverTheCaptionWhenAColourEmojiFontIsThere) {
    if (!haveFont()) GTEST_SKIP() << "no font to write with";
    AssetFolder f("renderer-glyph", "fruit.png\t200\t200\n",
                  "fruit.png\tcaption\tApple\nfruit.png\tglyph\t🍎\nfruit.png\tfill\t128\t128\t128\n");
    f.place("fruit.png", 512, 384);  // y 284 to 484
    Pixels p = f.draw();
    const eng::Color3B grey(128, 128, 128);
    int red = 0;
    for (float x = 432; x < 592; ++x)
        for (float y = 400; y < 480; ++y) {
            eng::Color4B c = p.at(x, y);
            if (c.r > 180 && c.g < 120 && c.b < 120) ++red;
        }
    if (desktop::FontBook::emojiPath().empty()) {
        EXPECT_EQ(red, 0);
        EXPECT_GT(inkIn(p, 440, 370, 584, 398, grey), 20) << "the caption alone, in the middle";
    } else {
        EXPECT_GT(red, 200) << "the apple in colour, in the upper part";
        EXPECT_GT(inkIn(p, 440, 320, 584, 350, grey), 20) << "the caption under it";
    }
}

TEST(RendererPlaceholder, AShadeLaidOverWordsDimsThemLikeTheTileUnderThem) {
    if (!haveFont()) GTEST_SKIP() << "no font to write with";
    AssetFolder f("renderer-shade", "sign.png\t300\t100\n", "sign.png\tcaption\tWWW\nsign.png\tfill\t0\t0\t0\n");
    f.place("sign.png", 300, 400);
    f.place("sign.png", 700, 400);
    auto* shade = eng::LayerColor::create(eng::Color4B(0, 0, 0, 128), 400, 200);
    shade->setPosition(500, 300);  // over the right sign only
    f.scene->addChild(shade);
    Pixels p = f.draw();
    auto brightest = [&](float cx) {
        int best = 0;
        for (float x = cx - 140; x < cx + 140; ++x)
            for (float y = 360; y < 440; ++y) best = std::max(best, static_cast<int>(p.at(x, y).r));
        return best;
    };
    EXPECT_GT(brightest(300), 200);
    EXPECT_LT(brightest(700), 150) << "the words are dimmed with the sign under them";
    EXPECT_GT(brightest(700), 60) << "and still there";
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
            EXPECT_TRUE(near(p.at(40 - 20, 40 + 20),
                             Renderer::placeholderColour("tile-" + std::to_string(round % 3) + "-0.png")))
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
    eng::Color3B half(static_cast<uint8_t>(tile.r / 2), static_cast<uint8_t>(tile.g / 2),
                      static_cast<uint8_t>(tile.b / 2));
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
