// Fills, fades and words written straight into the software surface: the same pixels SDL would draw.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "desktop/OffscreenFrame.hpp"
#include "desktop/PixelOps.hpp"
#include "desktop/Renderer.hpp"
#include "engine/Engine.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "tests/desktop/PixelReader.hpp"
#include "tests/engine/EngineFixture.hpp"

using desktop_test::Pixels;

namespace {

struct Surface {
    SDL_Surface* s;
    Surface(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t& at(int x, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
    }
    void scatter(unsigned seed) {
        std::srand(seed);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) at(x, y) = static_cast<uint32_t>(std::rand()) | 0xff000000u;
    }
};

int channel(uint32_t p, int i) { return static_cast<int>((p >> (8 * i)) & 0xff); }

int mixed(int under, int over, int alpha) { return (under * (255 - alpha) + over * alpha + 127) / 255; }

}  // namespace

TEST(PixelOps, FillsAndFadesMixEveryPixelAsTheExactFormulaDoes) {
    // Widths that end inside and on a group of four pixels; alphas at and between the quick cases.
    for (int width : {1, 3, 4, 5, 17}) {
        for (int alpha : {0, 1, 77, 110, 128, 254, 255}) {
            Surface under(width + 2, 3), picture(width + 2, 3), before(width + 2, 3);
            under.scatter(7);
            before.scatter(7);
            desktop::fillPixels(under.s, {1, 1, width, 1}, 200, 30, 90, static_cast<uint8_t>(alpha));
            const int colour[3] = {90, 30, 200};  // blue, green, red as they lie in a pixel
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width + 2; ++x)
                    for (int c = 0; c < 3; ++c) {
                        bool inside = y == 1 && x >= 1 && x <= width;
                        int want =
                            inside ? mixed(channel(before.at(x, y), c), colour[c], alpha) : channel(before.at(x, y), c);
                        ASSERT_NEAR(channel(under.at(x, y), c), want, 1)
                            << "width " << width << ", alpha " << alpha << ", pixel " << x << "," << y;
                    }

            under.scatter(11);
            picture.scatter(12);
            Surface kept(width + 2, 3);
            kept.scatter(11);
            desktop::blendPicture(under.s, picture.s, static_cast<uint8_t>(alpha));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width + 2; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(channel(under.at(x, y), c),
                                    mixed(channel(kept.at(x, y), c), channel(picture.at(x, y), c), alpha), 1)
                            << "width " << width << ", alpha " << alpha;
        }
    }
}

TEST(PixelOps, WordsLayTheirOwnAlphaAndTheNodesAndStayInsideTheSurface) {
    // Straight-alpha words, one pixel of each kind: clear, half, solid, and a row longer than the surface.
    Surface words(7, 2, SDL_PIXELFORMAT_ARGB8888);
    const uint8_t alphas[7] = {0, 128, 255, 40, 0, 255, 200};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 7; ++x) words.at(x, y) = (uint32_t{alphas[x]} << 24) | 0x00ff8010u;
    SDL_Surface* pm = desktop::premultipliedCopy(words.s);
    ASSERT_NE(pm, nullptr);
    for (int opacity : {255, 100}) {
        Surface out(6, 3), before(6, 3);
        out.scatter(3);
        before.scatter(3);
        // Placed one pixel left of the surface: its first column falls outside.
        desktop::blendPremultiplied(out.s, pm, -1, 1, static_cast<uint8_t>(opacity));
        const int colour[3] = {0x10, 0x80, 0xff};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                for (int c = 0; c < 3; ++c) {
                    int a = y >= 1 ? alphas[x + 1] * opacity / 255 : 0;
                    int want = mixed(channel(before.at(x, y), c), colour[c], a);
                    ASSERT_NEAR(channel(out.at(x, y), c), want, 2)
                        << "opacity " << opacity << ", pixel " << x << "," << y;
                }
    }
    SDL_FreeSurface(pm);
}

// The same tree drawn by SDL alone and by the renderer writing into the surface.
class DirectDrawingTest : public EngineTest {
protected:
    Pixels throughSdl() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        {
            desktop::Renderer renderer(r);
            renderer.drawFrame();
        }
        SDL_DestroyRenderer(r);
        Pixels p(s);
        SDL_FreeSurface(s);
        return p;
    }
    Pixels direct() {
        desktop::OffscreenFrame frame;
        frame.draw();
        return Pixels(frame.surface());
    }
    eng::Sprite* tile(const std::string& name, float x, float y, eng::Node* parent, int z = 0) {
        auto* s = eng::Sprite::create(name);
        s->setPosition(x, y);
        parent->addChild(s, z);
        return s;
    }
    // Pixels that differ by more than a little in some channel.
    static int differing(const Pixels& a, const Pixels& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (!desktop_test::near(a.px(x, y), {b.px(x, y).r, b.px(x, y).g, b.px(x, y).b}, 4)) ++n;
        return n;
    }
};

TEST_F(DirectDrawingTest, StackedLayersTintsFlipsWordsAndAPopupLookAsSdlDrawsThem) {
    auto* ground = eng::LayerColor::create(eng::Color4B(40, 90, 160, 255));
    scene->addChild(ground, -10);
    scene->addChild(eng::LayerColor::create(eng::Color4B(250, 240, 20, 110)), -9);  // a screen-wide wash
    auto* wide = tile("Back_Bg.png", 512, 384, scene, -8);
    wide->setScale(16, 12);
    wide->setOpacity(90);
    for (int i = 0; i < 12; ++i) {
        auto* s = tile("Goods_" + std::to_string(i) + ".png", 80.0f + 75.0f * i, 150.0f + 20.0f * (i % 3), scene);
        if (i % 3 == 1) s->setColor({255, 120, 120});
        if (i % 4 == 2) s->setFlippedX(true);
        if (i % 5 == 3) s->setScale(1.5f, 0.75f);
        if (i == 7) s->setRotation(30);
    }
    auto* price = eng::Label::createWithTTF("$12 and more words", "no-such-font.ttf", 22);
    price->setPosition(300, 300);
    scene->addChild(price, 2);
    // An opaque panel over goods, with goods wholly under it and one half out.
    auto* panel = tile("Intro_Panel.png", 512, 520, scene, 5);
    panel->setScale(8, 3);
    for (int i = 0; i < 5; ++i) tile("Hidden_" + std::to_string(i) + ".png", 340.0f + 80.0f * i, 520, scene, 4);
    tile("Half_Out.png", 260, 520, scene, 4);
    scene->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 120)), 6);  // a popup's shade

    Pixels sdl = throughSdl(), own = direct();
    ASSERT_TRUE(sdl.ok() && own.ok());
    // Edges may round to the next pixel; colours and the order drawn must not differ.
    EXPECT_LT(differing(sdl, own), 1024 * 768 / 200);

    // What each layer adds, worked out by hand: the screen-wide layers folded into one colour, goods and the
    // part of a tile outside the panel still there under the shade, the panel over the goods it hides.
    auto mix = [](eng::Color3B under, eng::Color3B over, int alpha) {
        return eng::Color3B(static_cast<uint8_t>(mixed(under.r, over.r, alpha)),
                            static_cast<uint8_t>(mixed(under.g, over.g, alpha)),
                            static_cast<uint8_t>(mixed(under.b, over.b, alpha)));
    };
    auto shaded = [&](eng::Color3B c) { return mix(c, eng::Color3B::BLACK, 120); };
    eng::Color3B back =
        mix(mix({40, 90, 160}, {250, 240, 20}, 110), desktop::Renderer::placeholderColour("Back_Bg.png"), 90);
    struct Spot {
        float x, y;
        eng::Color3B colour;
        const char* what;
    } spots[] = {
        {900, 330, shaded(back), "the layers under nothing else"},
        {80, 150, shaded(desktop::Renderer::placeholderColour("Goods_0.png")), "a good"},
        {240, 520, shaded(desktop::Renderer::placeholderColour("Half_Out.png")), "a tile half out of the panel"},
        {500, 520, shaded(desktop::Renderer::placeholderColour("Intro_Panel.png")), "the panel over hidden tiles"},
    };
    for (const Spot& s : spots)
        for (const Pixels* p : {&own, &sdl})
            EXPECT_TRUE(desktop_test::near(p->at(s.x, s.y), s.colour, 3))
                << s.what << (p == &own ? " (direct)" : " (SDL)") << ": " << int(p->at(s.x, s.y).r) << ","
                << int(p->at(s.x, s.y).g) << "," << int(p->at(s.x, s.y).b) << " for " << int(s.colour.r) << ","
                << int(s.colour.g) << "," << int(s.colour.b);
}
