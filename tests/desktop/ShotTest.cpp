// Shots of a played scene: the driver's shot command draws the frame a player would see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/PngWriter.hpp"
#include "desktop/Renderer.hpp"
#include "desktop/Shot.hpp"
#include "engine/Assets.hpp"
#include "tests/desktop/PixelReader.hpp"
#include "tests/support/Play.hpp"

using desktop_test::Pixels;
using testing_support::play;

namespace {

// Deletes what an earlier run left under this name, so a file found there afterwards was written
// by this run. The folder may already exist and the file may be missing; neither counts as an
// error here.
std::string shotPath(const std::string& name) {
    std::filesystem::create_directories(TILLOMAT_TEST_TMP);
    std::string p = std::string(TILLOMAT_TEST_TMP) + "/" + name;
    std::filesystem::remove(p);
    return p;
}

// "[[512,210]]" → the first point.
bool firstPoint(const std::string& answer, float& x, float& y) {
    // sscanf returns how many numbers it filled in: "[[512,210]]" gives 2, while the empty answer
    // "[]" fails at the second bracket and gives 0, leaving x and y as they were. Further points
    // in a longer list are ignored.
    return std::sscanf(answer.c_str(), "[[%f,%f]", &x, &y) == 2;
}

}  // namespace

TEST(Shot, LoadingScreenShowsItsBarFrameWhereTheSceneFindsIt) {
    const std::string picture = "StartScreenNew_Progress-bar-Outside.png";
    std::string file = shotPath("loading.png");
    // The find comes before the shot with no wait between them, so the point it answers belongs to
    // the picture that is drawn. Its answer is the first output line, read below as r.lines[0].
    auto r = play("wait 1\nfind " + picture + "\nshot " + file + "\nquit\n",
                  testing_support::freshStorePath("desktop-shot"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Pixels shot = Pixels::load(file);
    ASSERT_TRUE(shot.ok()) << file;
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.height(), 768);
    EXPECT_FALSE(shot.flat());

    float x = 0, y = 0;
    ASSERT_FALSE(r.lines.empty());
    if (!firstPoint(r.lines[0], x, y)) {
        // Until the loading screen shows its art, the first scene is a scaffold with its name written in the middle.
        int lit = 0;
        for (int dx = -150; dx <= 150; ++dx)
            for (int dy = -20; dy <= 20; ++dy) {
                // (512, 384) is the middle of the 1024x768 frame. The loops cover 301 by 41 points
                // around it, 12341 samples in all, so 50 bright ones are enough to prove that
                // something is written there.
                auto c = shot.at(512.0f + dx, 384.0f + dy);
                if (c.r + c.g + c.b > 300) ++lit;
            }
        EXPECT_GT(lit, 50);
        return;
    }
    // The placeholder tile fills most of the picture's box in its own colour (its name and the bar cover the rest).
    eng::Assets assets(TILLOMAT_ASSETS);
    eng::Size size = assets.pictureSize(picture);
    eng::Color3B fill = desktop::Renderer::placeholderColour(picture);
    int inside = 0, matching = 0;
    // Samples every second point and stays 4 units inside the box, which keeps edge pixels out of
    // the count. For a width of 100, dx runs from -46 to 44, which is 46 columns.
    for (float dx = -size.width / 2 + 4; dx < size.width / 2 - 4; dx += 2)
        for (float dy = -size.height / 2 + 4; dy < size.height / 2 - 4; dy += 2) {
            ++inside;
            if (desktop_test::near(shot.at(x + dx, y + dy), fill)) ++matching;
        }
    // A picture 8 units or less on either side yields no samples, and that should fail here rather
    // than look like a wrong colour.
    ASSERT_GT(inside, 0);
    // Doubling the count asks for more than half without a division: 5 of 9 passes as 10 > 9, 4 of
    // 9 fails as 8 < 9.
    EXPECT_GT(matching * 2, inside) << matching << " of " << inside << " pixels in the tile's colour";
    // Just outside the tile the colour is the background's, not the tile's.
    EXPECT_FALSE(desktop_test::near(shot.at(x, y + size.height / 2 + 6), fill));
}

TEST(Shot, AFileThatCannotBeWrittenIsAnErrorNotACrash) {
    // The folder no-such-folder is not created, so the picture cannot be saved there. The run must
    // end with exit code 2 and a message instead.
    auto r = play("wait 0.1\nshot " + std::string(TILLOMAT_TEST_TMP) + "/no-such-folder/x.png\nquit\n",
                  testing_support::freshStorePath("desktop-shot-bad"));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot save"), std::string::npos) << r.err;
}

TEST(Shot, PngsReadBackPixelForPixelWithAndWithoutAlpha) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                SDL_Rect px{x, y, 1, 1};
                // Each channel follows its own pattern, so swapped channels or axes would show.
                // The cast wraps large values: x * y reaches 36 * 22 = 792, stored as 24. For the
                // format without alpha, SDL_MapRGBA ignores the last value.
                SDL_FillRect(s, &px, SDL_MapRGBA(s->format, Uint8(x * 7), Uint8(y * 11), Uint8(x * y), Uint8(255 - x)));
            }
        std::string file = shotPath(format == SDL_PIXELFORMAT_RGB888 ? "rgb.png" : "rgba.png");
        ASSERT_EQ(desktop::writePng(s, file), "");
        Pixels back = Pixels::load(file);
        // The expected pixels come from the surface itself, not from the file, so both sides of
        // the comparison are read through Pixels.
        Pixels want(s);
        ASSERT_TRUE(back.ok());
        ASSERT_EQ(back.width(), 37);
        ASSERT_EQ(back.height(), 23);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) ASSERT_TRUE(back.px(x, y) == want.px(x, y)) << x << "," << y;
        SDL_FreeSurface(s);
    }
}

TEST(Shot, WindowShotsGoToTheirOwnFolderAndNeverOverwriteOne) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(TILLOMAT_TEST_TMP) / "shot-folder" / "shots";
    // Removing the parent makes two folder levels missing, which nextShotName has to create. It
    // also clears shots of earlier runs, which would otherwise push the first number past 001.
    fs::remove_all(folder.parent_path());
    std::string first = desktop::nextShotName(folder.string());
    EXPECT_TRUE(fs::is_directory(folder)) << "made when missing";
    EXPECT_EQ(fs::path(first), folder / "tillomat-shot-001.png");
    std::ofstream(first) << "taken";
    EXPECT_EQ(fs::path(desktop::nextShotName(folder.string())), folder / "tillomat-shot-002.png");
    EXPECT_EQ(std::string(desktop::kShotFolder), "shots");
}
