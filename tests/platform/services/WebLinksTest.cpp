#include "platform/services/WebLinks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Records what would have been launched; the real opener never runs in these tests.
struct LauncherHook {
    std::vector<std::vector<std::string>> launched;
    bool result = true;
    WebLinks::Launcher previous;
    LauncherHook() {
        previous = WebLinks::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return result;
        });
    }
    ~LauncherHook() { WebLinks::setLauncher(std::move(previous)); }
};

TEST(WebLinks, HttpAddressesOpenAsOneArgumentOfTheDesktopOpener) {
    TestWorld tw;
    LauncherHook hook;
    const char* accepted[] = {
        "https://example.com",
        "http://example.com/",
        "HTTPS://Example.COM/Policy?lang=en&v=2#top",
        "https://play.example.com/store/apps/details?id=com.example.game",
        "https://example.com:8443/a/b;c=d",
        "http://[::1]:8080/x",
        "https://example.com/a%20b",
        "https://example.com/(1)*+,!~_.-",
    };
    for (const char* a : accepted) {
        SCOPED_TRACE(a);
        hook.launched.clear();
        EXPECT_TRUE(WebLinks::open(a));
        ASSERT_EQ(hook.launched.size(), 1u);
        EXPECT_EQ(hook.launched[0], (std::vector<std::string>{"xdg-open", a}));
    }
}

TEST(WebLinks, EverythingElseIsRefusedAndLogged) {
    TestWorld tw;
    LauncherHook hook;
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/",
        "mailto:someone@example.com",
        "example.com",
        "//example.com/x",
        "http:/example.com",
        "https://",
        "https:///path",
        "https://example.com/a b",
        " https://example.com",
        "https://example.com/\n--new-window",
        std::string("https://example.com/\0x", 21),
        "https://example.com/\x7f",
        "https://ex\xc3\xa4mple.com/",
        "https://user:pass@example.com/",
        "https://-rf.example.com/",
        "https://example.com:/",
        "https://example.com:99999/",
        "https://example.com:8o/",
        "https://example.com/$(reboot)",
        "https://example.com/`id`",
        "https://example.com/'quoted'",
        "https://example.com/\"q\"",
        "https://example.com/<b>",
        "https://example.com/a\\b",
        "https://example.com/%zz",
        "https://example.com/%4",
        "https://[::1/",
        "https://example.com/" + std::string(WebLinks::kMaxAddressBytes, 'a'),
    };
    for (const std::string& a : refused) {
        SCOPED_TRACE(a);
        engine::Log::clearCapture();
        EXPECT_FALSE(WebLinks::acceptable(a));
        EXPECT_FALSE(WebLinks::open(a));
        EXPECT_TRUE(tw.logged("link refused"));
    }
    EXPECT_TRUE(hook.launched.empty());
}

TEST(WebLinks, StoredAddressesOpenAndAMissingOneIsRefused) {
    TestWorld tw;
    LauncherHook hook;
    tw.settings().setString("PolicyLink", "https://example.com/privacy");
    EXPECT_TRUE(WebLinks::openSetting("PolicyLink"));
    EXPECT_FALSE(WebLinks::openSetting("NoSuchLink"));
    EXPECT_TRUE(tw.logged("no address stored"));
    tw.settings().setString("BadLink", "file:///home");
    EXPECT_FALSE(WebLinks::openSetting("BadLink"));
    ASSERT_EQ(hook.launched.size(), 1u);
    EXPECT_EQ(hook.launched[0].at(1), "https://example.com/privacy");

    hook.result = false;
    EXPECT_FALSE(WebLinks::open("https://example.com/")) << "an opener that did not start is reported";
    EXPECT_TRUE(tw.logged("link not opened"));
}

// The real launcher, with a harmless program in place of the desktop opener: the arguments reach
// the program verbatim (no shell would leave "$HOME" and ";" alone), and a program that cannot be
// started is reported.
TEST(WebLinks, TheRealLauncherPassesArgumentsVerbatimWithoutAShell) {
    TestWorld tw;
    const std::string target = tw.dataDir() + "/a b;$HOME'x";
    ASSERT_TRUE(WebLinks::launchDetached({"touch", target}));
    for (int i = 0; i < 500 && !std::filesystem::exists(target); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(WebLinks::launchDetached({tw.dataDir() + "/no-such-opener"}));
    EXPECT_TRUE(tw.logged("cannot start"));
    EXPECT_FALSE(WebLinks::launchDetached({}));
}

}  // namespace
