/*
 * Tests the key-value store that keeps a game's progress on disk: types, damaged files, locking,
 * links, batching and saves cut short. The file is a header line followed by lines of type letter,
 * key and value, parted by tabs. Most tests write through one KeyValueStore, let its scope end so
 * that the data is saved and the file released, and then open or read the file again. Others plant
 * a file by hand first. Since an open store keeps others out, a test looks at the raw file with
 * slurp while one is open.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Store.hpp"
#include "tests/support/Play.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps CRLF and NUL bytes as they are, so the result can be compared byte for byte. A
// file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the text has been handed over when spit returns.
void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The files beside the store whose names start with the store's.
std::vector<std::string> besides(const std::string& path, const std::string& suffix) {
    // Matches by prefix, so for a store named a and the suffix .tmp both a.tmp and a.tmp7 are
    // found. The path needs an existing folder in front, as directory_iterator throws without one.
    std::vector<std::string> out;
    std::string prefix = fs::path(path).filename().string() + suffix;
    for (auto& f : fs::directory_iterator(fs::path(path).parent_path()))
        if (f.path().filename().string().rfind(prefix, 0) == 0) out.push_back(f.path().string());
    return out;
}

}  // namespace

TEST(StoreTest, WritesReachTheFileAndReadBackWithTheirTypes) {
    std::string path = testing_support::freshStorePath("types");
    {
        KeyValueStore s(path);
        EXPECT_EQ(s.getIntegerForKey("BOOL_coins"), 0) << "absent keys read as their defaults";
        EXPECT_FALSE(s.getBoolForKey("FirstStart"));
        EXPECT_EQ(s.getStringForKey("CLASSNAME"), "");
        s.setIntegerForKey("BOOL_coins", 250);
        s.setBoolForKey("FirstStart", true);
        s.setFloatForKey("scaleRate", 0.85f);
        // The length of 23 is given because a plain literal would end at the NUL after 19
        // characters. Tab, line break and backslash have a meaning in the file format, so they
        // survive only if they are escaped on the way out and back.
        s.setStringForKey("odd key\twith tab", std::string("line\nbreak \\ slash\r\0nul", 23));
    }
    KeyValueStore again(path);
    EXPECT_EQ(again.getIntegerForKey("BOOL_coins"), 250);
    EXPECT_TRUE(again.getBoolForKey("FirstStart"));
    EXPECT_FLOAT_EQ(again.getFloatForKey("scaleRate"), 0.85f);
    EXPECT_EQ(again.getStringForKey("odd key\twith tab"), std::string("line\nbreak \\ slash\r\0nul", 23));
    EXPECT_TRUE(again.keptAside().empty());
    EXPECT_TRUE(besides(path, ".tmp").empty()) << "no temporary file is left behind";
}

// Fault 7: one bad line threw away the whole store (wallet, first-start flags, progress).
TEST(StoreTest, OneBadLineKeepsEveryOtherLineAndTheFileAsItWasIsKeptAside) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> dropped;
        int coins;  // BOOL_coins read back, -1 when absent
        bool firstStart;
    };
    const std::string h = "tillomat-store 1\n";
    const Case cases[] = {
        {"an int out of range", h + "i\tBOOL_coins\t40\ni\tLevel\t99999999999\nb\tFirstStart\t1\n", {3}, 40, true},
        {"CRLF line endings", "tillomat-store 1\r\ni\tBOOL_coins\t40\r\nb\tFirstStart\t1\r\n", {}, 40, true},
        {"a byte-order mark", "\xEF\xBB\xBFtillomat-store 1\ni\tBOOL_coins\t40\nb\tFirstStart\t1\n", {}, 40, true},
        {"a duplicate key", h + "i\tBOOL_coins\t7\nb\tFirstStart\t1\ni\tBOOL_coins\t40\n", {2}, 40, true},
        {"a bad escape and an unknown type", h + "s\tname\tbad\\q\nb\tFirstStart\t1\nx\tk\tv\ni\tBOOL_coins\t40\n",
         {2, 4}, 40, true},
        {"a float that is no float", h + "f\tscaleRate\t1e99\ni\tBOOL_coins\t40\nb\tFirstStart\t1\n", {2}, 40, true},
        {"a missing header", "i\tBOOL_coins\t40\nb\tFirstStart\t1\n", {}, 40, true},
        {"random bytes", std::string("\x89\x01\xff\0garbage\n\n\t\t\n", 16), {1, 3}, -1, false},
        {"a truncated line", h + "b\tFirstStart\t1\ni\tBOOL_c", {3}, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = testing_support::freshStorePath("badline");
        for (auto& f : besides(path, ".broken")) fs::remove(f);
        spit(path, c.text);
        // These two rows must load without a word and without a copy. The row with the missing
        // header is not among them: it drops no line, yet its file is still kept aside.
        bool clean = std::string(c.what) == "CRLF line endings" || std::string(c.what) == "a byte-order mark";
        // Started before the store is built, since the constructor does the reporting, and ended
        // right after it, so err holds that report alone.
        testing::internal::CaptureStderr();
        {
            KeyValueStore s(path);
            std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(s.getIntegerForKey("BOOL_coins", -1), c.coins);
            EXPECT_EQ(s.getBoolForKey("FirstStart"), c.firstStart);
            EXPECT_EQ(KeyValueStore::read(c.text).dropped, c.dropped);
            if (clean) {
                EXPECT_EQ(err, "");
                EXPECT_TRUE(s.keptAside().empty());
                // Leaves the whole case, so the reopening further down is skipped for clean files
                // too.
                continue;
            }
            ASSERT_FALSE(s.keptAside().empty()) << err;
            EXPECT_EQ(slurp(s.keptAside()), c.text) << "the file as it was";
            if (!c.dropped.empty() && c.coins >= 0) {
                EXPECT_NE(err.find("line" + std::string(c.dropped.size() > 1 ? "s " : " ") +
                                   std::to_string(c.dropped[0])),
                          std::string::npos)
                    << err;
            }
        }
        // The first store has closed by now, which it must before the same file can be opened
        // again. This one shows that the repaired content was saved and not just held in memory.
        KeyValueStore again(path);
        EXPECT_EQ(again.getIntegerForKey("BOOL_coins", -1), c.coins) << "the lines that read are on disk";
        EXPECT_TRUE(again.keptAside().empty()) << "the rewritten store reads cleanly";
    }
}

// Fault 4: a float or out-of-range number went through an undefined cast.
TEST(StoreTest, NumbersNoIntCanHoldReadAsTheDefault) {
    KeyValueStore s;
    // 2147483648 is 2^31, one more than the largest int, while its negative below is exactly the
    // smallest int and must be accepted. Inside the range the fraction is cut off, so 12.9 reads
    // as 12.
    const float odd[] = {1e30f, -3e9f, std::nanf(""), INFINITY, 2147483648.0f};
    for (float f : odd) {
        s.setFloatForKey("BOOL_coins", f);
        EXPECT_EQ(s.getIntegerForKey("BOOL_coins", 7), 7) << f;
    }
    s.setFloatForKey("BOOL_coins", -2147483648.0f);
    EXPECT_EQ(s.getIntegerForKey("BOOL_coins"), INT32_MIN);
    s.setFloatForKey("BOOL_coins", 12.9f);
    EXPECT_EQ(s.getIntegerForKey("BOOL_coins"), 12);
    s.setStringForKey("BOOL_coins", "12");
    EXPECT_EQ(s.getIntegerForKey("BOOL_coins", 3), 3) << "a text is no number";
}

// Fault 5: a folder named as the store was renamed to ".broken".
TEST(StoreTest, AFolderOrDeviceIsAnErrorAndIsNeverMoved) {
    std::string path = testing_support::freshStorePath("folder");
    fs::create_directories(path);
    EXPECT_THROW({ KeyValueStore s(path); }, StoreError);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(besides(path, ".broken").empty());
    try {
        // Reading this device would succeed and yield nothing, much like a new empty store, so the
        // refusal has to come from checking the kind of file.
        KeyValueStore s("/dev/null");
        FAIL() << "a device is no store";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("is not a file"), std::string::npos);
    }
}

// Fault 6: two games shared one fixed temporary name and the live file was seen broken or empty.
TEST(StoreTest, ASecondGameOnTheSameStoreIsRefusedAndTheModeIsKept) {
    std::string path = testing_support::freshStorePath("shared");
    {
        KeyValueStore s(path);
        s.setIntegerForKey("BOOL_coins", 9);
    }
    ::chmod(path.c_str(), 0600);
    {
        // first stays open to the end of the scope and holds the file. The same file is then
        // refused to a second store in this process and to a game played on it, and first must
        // still be able to save afterwards.
        KeyValueStore first(path);
        try {
            KeyValueStore second(path);
            FAIL() << "the second game must not open the store";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("in use by another game"), std::string::npos);
        }
        auto r = testing_support::play("state\n", path);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("in use by another game"), std::string::npos) << r.err;
        first.setIntegerForKey("BOOL_coins", 10);
    }
    // A save puts a new file in place by renaming, so the old file's mode has to be carried over
    // to it or the 0600 set above would be lost.
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a save keeps the store's mode";
    EXPECT_EQ(KeyValueStore(path).getIntegerForKey("BOOL_coins"), 10);
}

TEST(StoreTest, ALinkedStoreStaysALinkAndItsFileIsRewritten) {
    std::string path = testing_support::freshStorePath("link");
    std::string real = testing_support::freshStorePath("link-target");
    spit(real, "tillomat-store 1\ni\tBOOL_coins\t3\n");
    // Renaming a new file onto the link's own path would replace the link with a plain file and
    // leave the target at 3. The save must go to the file the link points to.
    fs::create_symlink(real, path);
    {
        KeyValueStore s(path);
        EXPECT_EQ(s.getIntegerForKey("BOOL_coins"), 3);
        s.setIntegerForKey("BOOL_coins", 4);
    }
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(KeyValueStore(real).getIntegerForKey("BOOL_coins"), 4);
}

TEST(StoreTest, AFrameWritesItsChangesAsOneSaveAndAnUnchangedValueIsNotWritten) {
    std::string path = testing_support::freshStorePath("frames");
    auto e = Engine::headless();
    e->store = std::make_unique<KeyValueStore>(path);
    installEngine(e.get());
    director()->runWithScene(Scene::create());
    KeyValueStore& s = store();
    // The keys repeat every five rounds, so the last round to set k4 is 49 and the last to set k3
    // is 48; these are the values expected on disk and set again further down.
    for (int i = 0; i < 50; ++i) s.setIntegerForKey("k" + std::to_string(i % 5), i);
    s.flush();
    for (int i = 0; i < 50; ++i) s.setIntegerForKey("k" + std::to_string(i % 5), i);
    // The end of a frame is what sends changes to disk; the flush in the middle must not add a
    // save of its own. sync makes sure the save is done before it is counted.
    director()->step(1.0f / 60);
    s.sync();
    int saves = s.saves();
    EXPECT_EQ(saves, 1) << "a hundred sets and a flush in one frame are one save";
    EXPECT_EQ(KeyValueStore::read(slurp(path)).values.at("k4"), KeyValueStore::Value(49));
    s.setIntegerForKey("k4", 49);
    s.setIntegerForKey("k3", 48);
    director()->step(1.0f / 60);
    director()->step(1.0f / 60);
    s.sync();
    EXPECT_EQ(s.saves(), saves) << "setting the values they hold writes nothing";
    s.setBoolForKey("late", true);
    // The file is read after this last frame without a sync, so ending the game must itself wait
    // until the change is written.
    director()->end();
    director()->step(1.0f / 60);
    EXPECT_TRUE(KeyValueStore::read(slurp(path)).values.count("late")) << "on disk when the game ends";
    e.reset();
    installEngine(nullptr);
}

// A save cut short at every step, by a failing disk or by the game dying there: every reopen reads exactly
// the old store or the new one, never a broken or empty file.
TEST(StoreCrashTest, ASaveStoppedAtAnyStepLeavesExactlyTheOldOrTheNewStore) {
    const std::string bulk(20000, 'x');  // so a half-written file is visibly half
    // at is the number of steps let through before the stop. The last round, with at equal to
    // SAVE_STEPS, lets a whole save pass and serves as the comparison.
    for (int at = 0; at <= KeyValueStore::SAVE_STEPS; ++at) {
        for (bool dies : {false, true}) {
            SCOPED_TRACE("step " + std::to_string(at) + (dies ? ", the game dies" : ", the step fails"));
            std::string path = testing_support::freshStorePath("crash");
            {
                KeyValueStore old(path);
                old.setIntegerForKey("BOOL_coins", 100);
                old.setStringForKey("bulk", "old" + bulk);
            }
            // From the step on, every step fails (the disk stays full) or the game dies there.
            bool failing = true;
            // The hook is asked before each step and returns false to make it fail. n then goes
            // back to 0, so a retry gets just as far: with at = 2, two steps pass and the third
            // fails every time. n and failing are held by reference and must outlive the store,
            // which is why n is declared before it.
            auto stopAt = [at, dies, &failing](int& n) {
                return [at, dies, &n, &failing](KeyValueStore::SaveStep) {
                    if (n++ < at || !failing) return true;
                    // _exit runs no destructors, so the store gets no chance to finish its work,
                    // just as when the process dies.
                    if (dies) ::_exit(0);
                    n = 0;
                    return false;
                };
            };
            // Steps are numbered from 0 and stopped before they happen. With at equal to Rename
            // the old file is still in place; only a larger at means that the new one has taken
            // over.
            bool renamed = at > static_cast<int>(KeyValueStore::SaveStep::Rename);
            if (dies) {
                // The death must take a whole process, so a child does the save and the test goes
                // on in the parent. The wait comes before the reopening, because the child holds
                // the file while it lives.
                pid_t pid = ::fork();
                if (pid == 0) {
                    int n = 0;
                    KeyValueStore s(path);
                    s.setStepHook(stopAt(n));
                    s.setIntegerForKey("BOOL_coins", 250);
                    s.setStringForKey("bulk", "new" + bulk);
                    s.sync();
                    ::_exit(0);
                }
                int status = 0;
                ::waitpid(pid, &status, 0);
                ASSERT_TRUE(WIFEXITED(status));
            } else {
                int n = 0;
                KeyValueStore s(path);
                s.setStepHook(stopAt(n));
                s.setIntegerForKey("BOOL_coins", 250);
                s.setStringForKey("bulk", "new" + bulk);
                testing::internal::CaptureStderr();
                bool ok = s.sync();
                std::string err = testing::internal::GetCapturedStderr();
                if (at < KeyValueStore::SAVE_STEPS) {
                    EXPECT_FALSE(ok);
                    EXPECT_NE(err.find("cannot save the store"), std::string::npos);
                }
                auto c = KeyValueStore::read(slurp(path));
                EXPECT_TRUE(c.clean());
                // A step after the rename can fail too: sync then reports failure although the
                // file already holds 250. In either case the file on disk is complete.
                EXPECT_EQ(c.values["BOOL_coins"], KeyValueStore::Value(renamed ? 250 : 100)) << "while it runs";
                // Lifts the failure through the reference the hook holds. The changes must still
                // be waiting in the store, as nothing is set again before the next sync.
                failing = false;
                EXPECT_TRUE(s.sync()) << "once the disk takes it, the save goes through";
            }
            testing::internal::CaptureStderr();
            KeyValueStore again(path);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_TRUE(again.keptAside().empty());
            int coins = again.getIntegerForKey("BOOL_coins");
            // After a failed step the retry above has saved the new values, so the old ones may
            // remain only when the game died before the rename.
            bool expectNew = !dies || renamed;
            EXPECT_EQ(coins, expectNew ? 250 : 100);
            EXPECT_EQ(again.getStringForKey("bulk"), (expectNew ? "new" : "old") + bulk);
            EXPECT_TRUE(besides(path, ".tmp").empty()) << "a cut-short temporary file is cleared at the next start";
        }
    }
}

TEST(StoreTest, AFileTooBigForAnyStoreIsMovedAsideWholeAndNotRead) {
    std::string path = testing_support::freshStorePath("huge");
    for (auto& f : besides(path, ".broken")) fs::remove(f);
    // Five of these lines make a file of a little over 5 MiB. Header and lines have the usual
    // form, so it is the size that turns the file away.
    std::string line = "s\tk\t" + std::string(1 << 20, 'x') + "\n";
    {
        std::ofstream out(path, std::ios::binary);
        out << "tillomat-store 1\n";
        for (int i = 0; i < 5; ++i) out << line;
    }
    // Taken after the writing stream has closed, so it is the final size and can show that the
    // file set aside is whole.
    auto size = fs::file_size(path);
    testing::internal::CaptureStderr();
    KeyValueStore s(path);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.values().empty());
    EXPECT_NE(err.find("could not be read whole"), std::string::npos) << err;
    ASSERT_FALSE(s.keptAside().empty());
    EXPECT_EQ(fs::file_size(s.keptAside()), size);
    // Unlike a file with a few bad lines, this one is moved and not copied, and opening alone
    // writes no new store in its place.
    EXPECT_FALSE(fs::exists(path));
}
