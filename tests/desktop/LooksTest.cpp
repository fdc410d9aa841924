// The looks table: the shipped one fits the picture table, bad lines are named, goods take their receipt names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "desktop/Looks.hpp"
#include "desktop/Placeholder.hpp"
#include "engine/Assets.hpp"

using desktop::Look;
using desktop::Looks;

// Feeds tab-separated looks tables to Looks::read, which fills the table and reports each unusable
// line as a Problem, then checks what all and find return. The shipped table is held against the
// sizes Assets lists; the next two tests write their tables inline. The last test needs no table
// and checks only how a file name is turned into words.
TEST(LooksTable, EveryLookNamesAKnownPictureAndEveryMarkLiesInsideIt) {
    std::ifstream in(std::string(TILLOMAT_ASSETS) + "/looks.tsv");
    ASSERT_TRUE(in) << "assets/looks.tsv";
    Looks looks;
    std::vector<Looks::Problem> problems;
    looks.read(in, problems);
    for (const auto& p : problems) ADD_FAILURE() << "looks.tsv line " << p.line << ": " << p.what;
    // Without a lower bound an empty table would pass, since the loop below would have nothing to
    // check.
    EXPECT_GT(looks.all().size(), 100u);

    eng::Assets assets(TILLOMAT_ASSETS);
    for (const auto& [picture, look] : looks.all()) {
        auto size = assets.listedSize(picture);
        if (!size) {
            ADD_FAILURE() << picture << " has a look but no line in pictures.tsv";
            continue;
        }
        for (const auto& m : look.marks) {
            // A mark's point is its key's centre, so half the key must fit on each side: a key 40
            // wide at x 10 would start at -10 and fail.
            float hw = m.key.width / 2, hh = m.key.height / 2;
            EXPECT_TRUE(m.at.x - hw >= 0 && m.at.y - hh >= 0 && m.at.x + hw <= size->width &&
                        m.at.y + hh <= size->height)
                << picture << ": '" << m.text << "' at (" << m.at.x << ", " << m.at.y << ") is outside its "
                << size->width << " x " << size->height << " picture";
        }
    }
}

TEST(LooksTable, BadLinesAreNamedByNumberAndTheRestIsRead) {
    std::istringstream in(
        "# a comment\n"
        "\n"
        "a.png\tcaption\tHello\n"           // 3
        "a.png\tkey\t10\t20\t30\t30\tOK\n"  // 4
        "a.png\tmark\t1\t2\n"               // 5: no text
        "a.png\tkey\t1\t2\t0\t5\tX\n"       // 6: no width
        "b.png\tsee\tclear\n"               // 7
        "b.png\tfill\t300\t0\t0\n"          // 8
        "b.png\tshape\tstar\n"              // 9
        "b.png\tsmell\tnice\n"              // 10
        "c.png\n"                           // 11
        "b.png\tmark\tx\t2\tA\n"            // 12
        "b.png\tsee\toutline\n"             // 13
        "d.png\tcaption\t-\n"               // 14
        "e.png\tcaption\tTwo\\nlines\n"
        "e.png\tglyph\t🍎\n");
    Looks looks;
    std::vector<Looks::Problem> problems;
    looks.read(in, problems);
    std::vector<int> lines;
    for (const auto& p : problems) lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));

    const Look* a = looks.find("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->caption, "Hello");
    ASSERT_EQ(a->marks.size(), 1u);
    EXPECT_EQ(a->marks[0].text, "OK");
    EXPECT_FLOAT_EQ(a->marks[0].key.width, 30);
    ASSERT_TRUE(looks.find("b.png"));
    EXPECT_EQ(looks.find("b.png")->see, desktop::SeeThrough::Outline);
    // A dash counts as a caption, though an empty one, so hasCaption tells it from a picture with
    // no caption line.
    EXPECT_TRUE(looks.find("d.png")->hasCaption);
    EXPECT_EQ(looks.find("d.png")->caption, "") << "a dash shows no words";
    // The table holds a backslash and an n here, which reading turns into a real line break.
    EXPECT_EQ(looks.find("e.png")->caption, "Two\nlines");
    EXPECT_EQ(looks.find("e.png")->glyph, "🍎");
    EXPECT_EQ(looks.find("f.png"), nullptr);
}

TEST(LooksTable, GoodsTakeTheReceiptsItemNamesUnlessTheTableCaptionsThem) {
    std::istringstream in("baby_object_10.png\tcaption\tBlocks\nbaby_object_9.png\tsee\tthrough\n");
    Looks looks;
    std::vector<Looks::Problem> problems;
    looks.read(in, problems);
    // Called after read, so that captions from the table are already there to be kept. It also
    // adds looks for pictures the table never names, such as the last three cases.
    looks.addGoodsNames();
    struct Case {
        const char* picture;
        const char* caption;
    } cases[] = {
        {"baby_object_9.png", "Baby Duck Toy"},          // a see-through look keeps the name
        {"baby_object_10.png", "Blocks"},                // the table's caption wins
        {"UtensilShop_object1_1.png", "ROLLING BOARD"},  // the name's leading blank is not shown
        {"CycleShop_object2_2.png", "Blue Bicycle"},     // the till's view of a bicycle
        {"Spice_objectBag_14.png", "Red lentils"},
    };
    for (const auto& c : cases) {
        const Look* look = looks.find(c.picture);
        ASSERT_TRUE(look) << c.picture;
        EXPECT_EQ(look->caption, c.caption) << c.picture;
    }
    // Adding the name must fill in the caption of the existing look, not replace the look.
    EXPECT_EQ(looks.find("baby_object_9.png")->see, desktop::SeeThrough::Through);
}

// Folder and extension go, and a run of underscores or dashes becomes one blank. Words also split
// before a digit that follows a letter and before a capital that starts a lower-case word:
// CCCoinPopup gives CC, Coin, Popup, while LS stays whole.
TEST(LooksTable, PictureNamesReadAsWords) {
    struct Case {
        const char* picture;
        const char* words;
    } cases[] = {
        {"PaymentDone_Btn_2.png", "Payment Done Btn 2"},
        {"StartScreenNew_Progress-bar-Outside.png", "Start Screen New Progress bar Outside"},
        {"LS_Level_12.png", "LS Level 12"},
        {"CounterScanner1.png", "Counter Scanner 1"},
        {"art/CCCoinPopup.png", "CC Coin Popup"},
        {"MS_Hidden-Object-abimation--1.png", "MS Hidden Object abimation 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(desktop::readableName(c.picture), c.words) << c.picture;
}
