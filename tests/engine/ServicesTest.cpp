/*
 * Checks how assets are looked up and how seeded random numbers behave. The asset tests write a
 * small folder to disk, build an Assets on it and ask for paths and sizes; what is on disk before
 * the constructor runs matters, because the folder is indexed there. The random test draws from
 * two generators with one seed side by side.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Assets.hpp"
#include "engine/Random.hpp"
#include "tests/support/Play.hpp"

using namespace eng;
namespace fs = std::filesystem;

TEST(AssetsTest, PictureSizeComesFromThePngThenTheTableThenTheDefault) {
    fs::path root = fs::path(testing_support::freshStorePath("assets")).parent_path() / "assets-root";
    fs::create_directories(root / "Sub Folder");
    std::ofstream(root / "pictures.tsv") << "# name\twidth\theight\nlisted.png\t120\t45\nreal.png\t1\t1\n";
    // A PNG header of 300 x 200.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 1, 44, 0, 0, 0, 200, 8, 6, 0, 0, 0};
    // The table above lists this picture as 1 x 1 while its own header says 300 x 200, so the size
    // returned tells which source won.
    std::ofstream(root / "Sub Folder" / "real.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    Assets a(root.string());
    // Makes the bare name real.png resolve to the file in the subfolder; the table is found in the
    // root without it.
    a.addSearchPath("Sub Folder");
    EXPECT_EQ(a.pictureSize("real.png"), Size(300, 200));
    EXPECT_EQ(a.pictureSize("listed.png"), Size(120, 45));
    EXPECT_EQ(a.pictureSize("unknown.png"), Assets::DEFAULT_PICTURE_SIZE);
    EXPECT_FALSE(a.fullPathForFilename("real.png").empty());
    EXPECT_TRUE(a.fullPathForFilename("../pictures.tsv").empty()) << "never outside the asset folder";
}

TEST(AssetsTest, TheFolderIsReadOnceAtStartAndEachPictureSizeOnce) {
    fs::path root = fs::path(testing_support::freshStorePath("assets")).parent_path() / "assets-index";
    // A late.png left by an earlier run would be indexed at the start and spoil the check that
    // later files are not seen.
    fs::remove_all(root);
    fs::create_directories(root / "Deep" / "Er");
    std::ofstream(root / "Deep" / "Er" / "found.png") << "not a png";
    std::ofstream(root / "top.wav") << "";
    Assets a(root.string());
    a.setSearchPaths({"Deep/Er"});
    EXPECT_EQ(a.fullPathForFilename("found.png"), (root / "Deep/Er/found.png").string());
    EXPECT_EQ(a.fullPathForFilename("Deep/Er/found.png"), (root / "Deep/Er/found.png").string());
    EXPECT_EQ(a.fullPathForFilename("./top.wav"), (root / "top.wav").string());
    EXPECT_EQ(a.fullPathForFilename("Deep"), "") << "a folder is not a file";
    // This first question also settles the answer: the default is kept for this Assets even after
    // a readable PNG replaces the file below.
    EXPECT_EQ(a.pictureSize("found.png"), Assets::DEFAULT_PICTURE_SIZE) << "an unreadable PNG falls back";

    // A file dropped in later is not seen, and a picture's size is not read again.
    std::ofstream(root / "late.png") << "";
    EXPECT_EQ(a.fullPathForFilename("late.png"), "");
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0, 10, 0, 0, 0, 20, 8, 6, 0, 0, 0};
    std::ofstream(root / "Deep" / "Er" / "found.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    EXPECT_EQ(a.pictureSize("found.png"), Assets::DEFAULT_PICTURE_SIZE);
    EXPECT_EQ(Assets(root.string()).fullPathForFilename("late.png"), (root / "late.png").string())
        << "a new start reads the folder again";
}

TEST(RandomTest, SeededDrawsRepeatAndStayInTheirClosedRange) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int x = a.randomInt(1, 4);
        EXPECT_EQ(x, b.randomInt(1, 4));
        seen.insert(x);
        float f = a.randomFloat(2, 3);
        // The result is dropped, but the draw is needed: both generators must make the same calls
        // in the same order, or the next randomInt would differ.
        b.randomFloat(2, 3);
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 3.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}
