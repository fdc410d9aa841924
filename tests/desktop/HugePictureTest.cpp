// A picture file claiming gigabytes of pixels is never decoded: the window draws its placeholder.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/Renderer.hpp"
#include "engine/Sprite.hpp"
#include "tests/engine/EngineFixture.hpp"
#include "tests/support/Play.hpp"

namespace fs = std::filesystem;

// Writes a file of about 4 KB whose PNG header claims 100000 x 100000 pixels, puts a sprite of it
// in the scene and draws two frames through a software renderer. What the renderer prints to
// stderr must hold the claim once, and the sprite must have the default picture size.
class HugePictureTest : public EngineTest {};

// Fault 2: a small PNG claiming 100000 x 100000 crashed the window and `shot` after gigabytes.
TEST_F(HugePictureTest, APngClaimingAHugeSizeIsDrawnAsItsPlaceholderWithOneClearLine) {
    fs::path root = fs::path(testing_support::freshStorePath("huge")).parent_path() / "huge-assets";
    fs::create_directories(root);
    // Width and height are four big-endian bytes each: 0, 1, 0x86, 0xa0 is 65536 + 34464 = 100000.
    // Decoded at four bytes a pixel, that is 40 GB.
    std::string png = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                       0, 1, (char)0x86, (char)0xa0, 0, 1, (char)0x86, (char)0xa0, 8, 6, 0, 0, 0};
    png += std::string(4096, '\0');
    std::ofstream(root / "huge.png", std::ios::binary) << png;
    e->assets->setRoot(root.string());
    auto* s = eng::Sprite::create("huge.png");
    s->setPosition(100, 100);
    scene->addChild(s);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    testing::internal::CaptureStderr();
    {
        desktop::Renderer renderer(r);
        renderer.drawFrame();
        // A second frame shows that the message is not repeated with each draw.
        renderer.drawFrame();
    }
    std::string err = testing::internal::GetCapturedStderr();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    EXPECT_NE(err.find("claims 100000 x 100000 pixels"), std::string::npos) << err;
    EXPECT_EQ(err.find("claims", err.find("claims") + 1), std::string::npos) << "said once";
    EXPECT_EQ(s->getContentSize(), eng::Assets::DEFAULT_PICTURE_SIZE);
}
