// Particle files and picture headers written to hurt: none may hang, crash or allocate without bound.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Assets.hpp"
#include "engine/ParticleSystem.hpp"
#include "tests/engine/EngineFixture.hpp"
#include "tests/support/Play.hpp"

using namespace eng;

namespace {

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

// The value is pasted in as text, so a test can write what no number type would print, such as
// "12abc".
std::string real(const char* key, const std::string& value) {
    return std::string("<key>") + key + "</key><real>" + value + "</real>";
}

}  // namespace

class HostileParticlesTest : public EngineTest {};

// Fault 1: an emission rate of 1e11 or more (or inf) hung the game for good; NaN and 1e30 counts were undefined
// casts.
TEST_F(HostileParticlesTest, AHugeEmissionRateOrAbsurdCountIsClampedAndAFrameEmitsNoMoreThanTheEmitterHolds) {
    // The two lists are paired by index and must have the same length. "1e400" is beyond the range
    // of a double, and 2147483648 is one more than the largest 32-bit signed integer.
    const std::string rates[] = {"1e11", "1e30", "inf", "nan", "-1e30", "1e400"};
    const std::string counts[] = {"nan", "1e30", "-1e30", "inf", "2147483648", "12abc"};
    for (size_t i = 0; i < std::size(rates); ++i) {
        SCOPED_TRACE(rates[i] + " / " + counts[i]);
        std::string text = plist(real("maxParticles", counts[i]) + real("emissionRate", rates[i]) +
                                 real("duration", "nan") + real("particleLifespan", "1e30") +
                                 real("emitterType", "1e30") + real("speed", "-inf") + real("gravityx", "1e38"));
        ParticleDefinition d;
        // Absurd numbers must not make the parse fail: they are brought into range, and the
        // definition has to be usable afterwards.
        ASSERT_TRUE(ParticleDefinition::parse(text.data(), text.size(), d));
        EXPECT_GE(d.maxParticles, 1);
        EXPECT_LE(d.maxParticles, ParticleDefinition::MAX_PARTICLES);
        EXPECT_GE(d.emissionRate, 0.0f);
        EXPECT_LE(d.emissionRate, ParticleDefinition::MAX_EMISSION_RATE);
        EXPECT_TRUE(d.emitterType == 0 || d.emitterType == 1);
        auto* p = makeAuto<ParticleSystem>(d);
        scene->addChild(p);
        frames(120);
        EXPECT_LE(static_cast<int>(p->particles().size()), d.maxParticles);
        // Two seconds with a speed of -inf and a gravity of 1e38 must still leave every position
        // finite.
        for (auto& q : p->particles()) ASSERT_TRUE(std::isfinite(q.pos.x) && std::isfinite(q.pos.y));
        p->removeFromParent();
    }
}

TEST(HostileFilesTest, MalformedParticleFilesAreRefusedOrReadWithTheirDefaults) {
    // The fourth text is a complete plist, but it defines nothing except an angle, and that is not
    // enough to be accepted.
    const std::string bad[] = {"", "<plist><dict><key>maxParticles</key>", "\x01\x02\xff not xml",
                               plist("<key>angle</key><real>3</real>"), "<dict><key>x</key></dict>"};
    for (const auto& text : bad) {
        ParticleDefinition d;
        EXPECT_FALSE(ParticleDefinition::parse(text.data(), text.size(), d)) << text;
    }
    // Two flaws in one file: a speed that is a word, and a last key with no value after it.
    // Neither may cost the valid count of 12.
    std::string missing = plist(real("maxParticles", "12") + "<key>speed</key><string>fast</string><key>angle</key>");
    ParticleDefinition d;
    ASSERT_TRUE(ParticleDefinition::parse(missing.data(), missing.size(), d));
    EXPECT_EQ(d.maxParticles, 12);
    EXPECT_EQ(d.speed, ParticleDefinition().speed) << "a value that is no number keeps its default";

    std::string path = testing_support::freshStorePath("huge") + ".plist";
    // Blanks between elements are harmless in XML, so only the size can be the reason for refusing
    // this file. The stream is a temporary, closed at the end of the statement, so the data is on
    // disk before `load` reads it.
    std::ofstream(path) << plist(real("maxParticles", "12") + std::string(ParticleDefinition::MAX_FILE_BYTES, ' '));
    EXPECT_FALSE(ParticleDefinition::load(path, d)) << "a file bigger than any definition is not read";
}

// Fault 2: a PNG claiming 100000 x 100000 took gigabytes in the window and in `shot`.
TEST(HostileFilesTest, APictureHeaderClaimingAHugeSizeIsRefused) {
    auto header = [](uint32_t w, uint32_t h) {
        std::basic_string<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        // Width and height follow the 16 fixed bytes, highest byte first, which makes 24 bytes.
        // 300 is written as 0, 0, 1, 44.
        for (uint32_t v : {w, h})
            for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
        return b;
    };
    // Both the sides and the area are limited. 8192 x 2048 is 16777216 pixels and passes; 4096 x
    // 4097 is 4096 pixels more and fails; 8193 x 10 has few pixels but too long a side. The last
    // pair would multiply to 1 in 32-bit arithmetic, so it also catches a product that wraps.
    struct Case {
        uint32_t w, h;
        bool ok;
    } cases[] = {{300, 200, true},     {8192, 2048, true},  {100000, 100000, false}, {30000, 30000, false},
                 {8193, 10, false},    {0, 10, false},      {4096, 4097, false},     {0xffffffff, 0xffffffff, false}};
    for (auto c : cases) {
        auto b = header(c.w, c.h);
        auto s = Assets::pngSize(b.data(), b.size());
        EXPECT_EQ(s.has_value(), c.ok) << c.w << " x " << c.h;
        if (c.ok) {
            EXPECT_EQ(*s, Size(static_cast<float>(c.w), static_cast<float>(c.h)));
        }
        EXPECT_FALSE(Assets::pngSize(b.data(), b.size() - 1)) << "a cut header is no size";
    }
    auto b = header(300, 200);
    // Changes one letter of the chunk name and leaves the size bytes intact, so the name alone
    // must cause the refusal.
    b[13] = 'X';
    EXPECT_FALSE(Assets::pngSize(b.data(), b.size())) << "the first chunk must be the header";
}
