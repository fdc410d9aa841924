// The desktop stand-in for the host activity: which calls it answers, what it logs, how it speaks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>

#include "desktop/DesktopHost.hpp"

using desktop::DesktopHost;

namespace {
// True once the process is gone and collected: waiting for it finds no such child.
bool reaped(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD; }
}  // namespace

// The class path has to match in full; a shared ending is not enough. The signature plays no part
// in these answers: sendLevelEvents is found under "()V" although it is called with a string
// elsewhere.
TEST(DesktopHost, AnswersTheActivityMethodsOnItsClassPathOnly) {
    std::ostringstream log;
    DesktopHost host(false, log, "true");
    const std::string cls = "com/Pellomi/Zendrabix/AppActivity";
    EXPECT_EQ(DesktopHost::classPath(), cls);
    struct Case {
        std::string cls, method;
        bool has;
    } cases[] = {
        {cls, "showInterstitial", true},
        {cls, "ShowRewardedVideo", true},
        {cls, "showMore", true},
        {cls, "sendLevelEvents", true},
        {cls, "storeScreenName", true},
        {cls, "PlayTextToSpeech", true},
        {cls, "StopTextToSpeech", true},
        {cls, "showBanner", false},
        {"/AppActivity", "showMore", false},
        {"com/Other/AppActivity", "PlayTextToSpeech", false},
    };
    for (auto& c : cases) EXPECT_EQ(host.hasStaticMethod(c.cls, c.method, "()V"), c.has) << c.cls << " " << c.method;
}

TEST(DesktopHost, LogsEachCallOnOneLineOnlyWhenVerbose) {
    const std::string cls = DesktopHost::classPath();
    std::ostringstream quiet, loud;
    DesktopHost silent(false, quiet, "true"), verbose(true, loud, "true");
    for (DesktopHost* h : {&silent, &verbose}) {
        h->callStaticVoid(cls, "showInterstitial", "()V", std::nullopt);
        // The quotes and the line break in the text must come out escaped, or one call would
        // spread over two log lines.
        h->callStaticVoid(cls, "sendLevelEvents", "(Ljava/lang/String;)V", std::string("Exit\"Y\"\nnow"));
        h->callStaticVoid("/AppActivity", "showMore", "()V", std::nullopt);  // not its class: not called
    }
    EXPECT_EQ(quiet.str(), "");
    EXPECT_EQ(loud.str(),
              "host: showInterstitial ()V\n"
              "host: sendLevelEvents (Ljava/lang/String;)V \"Exit\\\"Y\\\"\\nnow\"\n");
}

// Whatever the text holds, it stays a single list element, so spaces and shell characters do not
// split it. The "--" ends the options, which makes "-v de --stdout" words to speak. Blank text
// gives an empty list, with nothing to run.
TEST(DesktopHost, SpeechGetsTheTextAsOneArgumentAfterTheOptions) {
    struct Case {
        std::string text;
        std::vector<std::string> args;
    } cases[] = {
        {"Drag the apple", {"espeak-ng", "--", "Drag the apple"}},
        {"$(rm -rf ~); `x` | y > z", {"espeak-ng", "--", "$(rm -rf ~); `x` | y > z"}},
        {"-v de --stdout", {"espeak-ng", "--", "-v de --stdout"}},
        {"", {}},
        {"  \n\t", {}},
    };
    for (auto& c : cases) EXPECT_EQ(DesktopHost::speechArguments("espeak-ng", c.text), c.args) << c.text;
    // Without a speech program the list is empty too, even for real text.
    EXPECT_TRUE(DesktopHost::speechArguments("", "hello").empty());
}

TEST(DesktopHost, NewSpeechStopsTheOldAndNoProcessIsLeftBehind) {
    // "sleep -- N" stands in for a long speech: it runs until it is killed.
    std::string sleep = DesktopHost::findOnPath("sleep");
    ASSERT_FALSE(sleep.empty());
    std::ostringstream log;
    const std::string cls = DesktopHost::classPath(), sig = "(Ljava/lang/String;)V";
    pid_t first = 0, second = 0;
    {
        // The inner scope ends the host's life before the last check, which needs its destructor
        // to have run.
        DesktopHost host(false, log, sleep);
        host.callStaticVoid(cls, "PlayTextToSpeech", sig, std::string("30"));
        // The id is copied now because the host reports only its current speech, and the old one
        // is still to be checked after it is replaced.
        first = host.speechProcess();
        ASSERT_GT(first, 0);
        host.callStaticVoid(cls, "PlayTextToSpeech", sig, std::string("30"));
        second = host.speechProcess();
        ASSERT_GT(second, 0);
        EXPECT_NE(first, second);
        // This holds only if the host has already waited for the child: waitpid gives 0 for one
        // still running and the id itself for one that ended uncollected, and both fail here.
        EXPECT_TRUE(reaped(first));
        host.callStaticVoid(cls, "StopTextToSpeech", "()V", std::nullopt);
        EXPECT_EQ(host.speechProcess(), 0);
        EXPECT_TRUE(reaped(second));

        // A speech that ends by itself is collected by the next look.
        host.callStaticVoid(cls, "PlayTextToSpeech", sig, std::string("0"));
        pid_t quick = host.speechProcess();
        ASSERT_GT(quick, 0);
        // Polls for up to about 2 s, since the moment a child ends is not fixed; the loop stops as
        // soon as reap() has cleared the id.
        for (int i = 0; i < 200 && host.speechProcess() != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            host.reap();
        }
        EXPECT_EQ(host.speechProcess(), 0);
        EXPECT_TRUE(reaped(quick));

        // A long speech is left running on purpose, its id held in `second`, which outlives the
        // host.
        host.callStaticVoid(cls, "PlayTextToSpeech", sig, std::string("30"));
        second = host.speechProcess();
    }
    // The host going away takes its speech with it.
    EXPECT_TRUE(reaped(second));
}
