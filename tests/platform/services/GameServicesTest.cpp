#include "platform/services/GameServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ServicesTestSupport.h"
#include "platform/core/Time.h"
#include "platform/services/LeaderboardScreen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using namespace engine;
using services_test::RunInUpdate;
using testing_support::TestWorld;

namespace {

struct Outcome {
    std::optional<bool> value;
    uint64_t frame = 0;
    int calls = 0;
    GameServices::Callback record() {
        return [this](bool ok) {
            value = ok;
            frame = Time::frameCount();
            ++calls;
        };
    }
};

struct GameServicesFixture : ::testing::Test {
    TestWorld tw;
    GameObject* holder = nullptr;
    void SetUp() override {
        tw.settings().setString("ServicesPlayerName", "Ada");
        tw.loadScene([this](World& w) { holder = &w.createObject("holder"); });
        tw.step();
    }
    GameServices& gs() { return GameServices::of(tw.world()); }
    void signIn() {
        gs().configure();
        gs().activate();
        Outcome o;
        gs().authenticate(o.record());
        tw.step();
        ASSERT_EQ(o.value, std::optional<bool>(true));
    }
    std::optional<bool> post(int64_t score, const std::string& board) {
        Outcome o;
        gs().reportScore(score, board, o.record());
        EXPECT_FALSE(o.value.has_value()) << "the result never comes inside the call";
        tw.step();
        EXPECT_EQ(o.calls, 1);
        return o.value;
    }
};

TEST_F(GameServicesFixture, SignInAskedMidFrameAnswersOnTheNextFrame) {
    Outcome o;
    uint64_t askedIn = 0;
    auto& runner = holder->addComponent<RunInUpdate>();
    runner.fn = [&] {
        askedIn = Time::frameCount();
        gs().configure();
        gs().activate();
        gs().authenticate(o.record());
        EXPECT_FALSE(o.value.has_value());
    };
    tw.step();
    ASSERT_NE(askedIn, 0u);
    EXPECT_FALSE(o.value.has_value()) << "not among the delayed calls of the asking frame";
    tw.step();
    EXPECT_EQ(o.value, std::optional<bool>(true));
    EXPECT_EQ(o.frame, askedIn + 1);
    EXPECT_TRUE(gs().isAuthenticated());
    EXPECT_EQ(gs().localPlayerName(), "Ada");
    tw.step(5);
    EXPECT_EQ(o.calls, 1);
}

TEST_F(GameServicesFixture, ThePlayerGoesByTheStoredServicesNameElseTheNameChosenInTheGame) {
    struct Case {
        const char* services;  // nullptr: not stored
        const char* game;
        const char* known;
    };
    const Case cases[] = {
        {"Ada", "Cleo", "Ada"}, {nullptr, "Cleo", "Cleo"}, {"bad\x01name", "Cleo", "Cleo"},  // not usable: passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.known);
        if (c.services)
            tw.settings().setString("ServicesPlayerName", c.services);
        else
            tw.settings().deleteKey("ServicesPlayerName");
        tw.settings().setString("PlayerName", c.game);
        signIn();
        EXPECT_EQ(gs().localPlayerName(), c.known);
    }

    // A name chosen after the sign-in counts at once: in the leaderboards and for new scores.
    tw.settings().setString("PlayerName", "Dana");
    EXPECT_EQ(gs().localPlayerName(), "Dana");
    const std::string pattern = gs().leaderboards().at(0).id;
    ASSERT_EQ(post(70, pattern), std::optional<bool>(true));
    EXPECT_EQ(gs().bestScores(pattern).at(0).player, "Dana");
    gs().showLeaderboards();
    tw.step();
    const GameObject* status = tw.get("LeaderboardScreen").findChild("Status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getComponent<Text>()->text(), "Signed in as Dana");
}

TEST(GameServices, FailingSignInsReachTheirCallbackWithFalseOnALaterFrame) {
    struct Case {
        const char* name;
        std::function<void(TestWorld&, GameServices&)> arrange;
    };
    const Case cases[] = {
        {"stored fail key",
         [](TestWorld& tw, GameServices& gs) {
             tw.settings().setInt("ServicesFailSignIn", 1);
             gs.configure();
             gs.activate();
         }},
        {"fail flag",
         [](TestWorld&, GameServices& gs) {
             gs.setFailSignIn(true);
             gs.configure();
             gs.activate();
         }},
        {"not activated", [](TestWorld&, GameServices& gs) { gs.configure(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        fresh.loadScene([](World& w) { w.createObject("x"); });
        GameServices& g = GameServices::of(fresh.world());
        c.arrange(fresh, g);
        Outcome o;
        g.authenticate(o.record());
        EXPECT_FALSE(o.value.has_value());
        fresh.step();
        EXPECT_EQ(o.value, std::optional<bool>(false));
        EXPECT_FALSE(g.isAuthenticated());
        EXPECT_EQ(g.localPlayerName(), "");
    }
}

TEST_F(GameServicesFixture, FailingSignInAfterASuccessSignsOut) {
    signIn();
    tw.settings().setInt("ServicesFailSignIn", 1);
    Outcome o;
    gs().authenticate(o.record());
    tw.step();
    EXPECT_EQ(o.value, std::optional<bool>(false));
    EXPECT_FALSE(gs().isAuthenticated());
}

TEST_F(GameServicesFixture, ScoresPostedWhileSignedInAreKeptAsEachPlayersBest) {
    signIn();
    const std::string pattern = gs().leaderboards().at(0).id;
    const std::string snake = gs().leaderboards().at(1).id;
    EXPECT_EQ(post(120, pattern), std::optional<bool>(true));
    EXPECT_EQ(post(90, pattern), std::optional<bool>(true)) << "a lower score is no failure";
    EXPECT_EQ(post(5'000'000'000LL, snake), std::optional<bool>(true)) << "64-bit scores";

    tw.settings().setString("ServicesPlayerName", "Bob");
    gs().configure();
    EXPECT_EQ(post(150, pattern), std::optional<bool>(true));

    auto best = gs().bestScores(pattern);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].player, "Bob");
    EXPECT_EQ(best[0].score, 150);
    EXPECT_EQ(best[1].player, "Ada");
    EXPECT_EQ(best[1].score, 120) << "the lower later score did not replace the best";
    ASSERT_EQ(gs().bestScores(snake).size(), 1u);
    EXPECT_EQ(gs().bestScores(snake)[0].score, 5'000'000'000LL);

    // Kept in the data folder: a new world (a new run of the game) reads the same boards.
    EXPECT_TRUE(std::filesystem::exists(tw.dataDir() + "/leaderboards.db"));
    World next;
    auto again = GameServices::of(next).bestScores(pattern);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].score, 150);
}

TEST_F(GameServicesFixture, PostsThatCannotCountFailThroughTheirCallback) {
    gs().configure();
    gs().activate();
    const std::string pattern = gs().leaderboards().at(0).id;
    EXPECT_EQ(post(100, pattern), std::optional<bool>(false)) << "signed out";
    signIn();
    EXPECT_EQ(post(100, "no-such-board"), std::optional<bool>(false));
    EXPECT_EQ(post(100, ""), std::optional<bool>(false));
    gs().signOut();
    EXPECT_EQ(post(100, pattern), std::optional<bool>(false));
    EXPECT_TRUE(gs().bestScores(pattern).empty());
}

TEST_F(GameServicesFixture, LeaderboardIdsAreSettings) {
    tw.settings().setString("ServicesPatternLeaderboard", "CgkI-pattern");
    signIn();
    EXPECT_EQ(gs().leaderboards().at(0).id, "CgkI-pattern");
    EXPECT_EQ(post(7, "CgkI-pattern"), std::optional<bool>(true));
    EXPECT_EQ(post(7, "pattern_highscores"), std::optional<bool>(false)) << "the default id is replaced";
}

TEST_F(GameServicesFixture, CallbacksComeWhileTheGameIsPausedAndDieWithTheirOwner) {
    signIn();
    const std::string pattern = gs().leaderboards().at(0).id;
    Time::setTimeScale(0.0f);
    Outcome paused;
    gs().reportScore(1, pattern, paused.record());
    tw.step();
    Time::setTimeScale(1.0f);
    EXPECT_EQ(paused.value, std::optional<bool>(true));

    GameObject& owner = tw.world().createObject("owner");
    Outcome orphan;
    gs().reportScore(2, pattern, orphan.record(), Ref<GameObject>(&owner));
    tw.world().destroyImmediate(owner);
    tw.step(3);
    EXPECT_EQ(orphan.calls, 0);
    EXPECT_EQ(gs().bestScores(pattern).at(0).score, 2) << "the score itself was kept";
}

TEST(LeaderboardStore, ADamagedDatabaseIsSetAsideAndStrangeNamesAreStoredVerbatim) {
    TestWorld tw;
    const std::string path = tw.dataDir() + "/boards.db";
    {
        std::ofstream f(path, std::ios::binary);
        f << "SQLite format 3" << std::string(300, '\x01');
    }
    LeaderboardStore store(path);
    const std::string sneaky = "x'); DROP TABLE scores; --";
    EXPECT_TRUE(store.submit("board", sneaky, 10));
    EXPECT_FALSE(store.setAsidePath().empty());
    EXPECT_TRUE(std::filesystem::exists(store.setAsidePath()));
    EXPECT_TRUE(tw.logged("was damaged"));
    auto best = store.best("board", 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].player, sneaky);
    EXPECT_FALSE(store.submit("board", "line\nbreak", 1));
    EXPECT_FALSE(store.submit(std::string(200, 'b'), "p", 1));
}

}  // namespace

namespace {

const std::string& textOf(GameObject& screen, const std::string& path) {
    GameObject* g = screen.findChild(path);
    EXPECT_NE(g, nullptr) << path;
    static const std::string none;
    Text* t = g ? g->getComponent<Text>() : nullptr;
    return t ? t->text() : none;
}

TEST_F(GameServicesFixture, TheLeaderboardScreenListsTheBestScoresOfBothBoards) {
    signIn();
    const std::string pattern = gs().leaderboards().at(0).id;
    ASSERT_EQ(post(150, pattern), std::optional<bool>(true));
    tw.settings().setString("ServicesPlayerName", "Bob");
    gs().configure();
    ASSERT_EQ(post(90, pattern), std::optional<bool>(true));

    gs().showLeaderboards();
    tw.step();
    ASSERT_TRUE(gs().leaderboardsShown());
    GameObject& screen = tw.get("LeaderboardScreen");
    EXPECT_EQ(textOf(screen, "Board0/Title"), "Pattern");
    EXPECT_EQ(textOf(screen, "Board0/Scores"), "1. Ada  150\n2. Bob  90");
    EXPECT_EQ(textOf(screen, "Board1/Title"), "Snake");
    EXPECT_EQ(textOf(screen, "Board1/Scores"), "No scores yet");
    EXPECT_EQ(textOf(screen, "Status"), "Signed in as Bob");

    // Showing again replaces the screen rather than stacking a second one.
    gs().showLeaderboards();
    tw.step();
    int screens = 0;
    for (auto& r : tw.world().roots()) screens += r->name() == "LeaderboardScreen" && !r->destroyRequested();
    EXPECT_EQ(screens, 1);

    // A tap on the back button, where it is on screen, closes the screen.
    GameObject& back = *tw.get("LeaderboardScreen").findChild("BackButton");
    ScreenRect r = back.getComponent<RectTransform>()->screenRect();
    tw.tap({r.x + r.width / 2, r.y + r.height / 2});
    tw.step();
    EXPECT_FALSE(gs().leaderboardsShown());
    EXPECT_EQ(tw.find("LeaderboardScreen"), nullptr);
}

TEST(LeaderboardScreen, ListsAtMostTenScores) {
    std::vector<ScoreEntry> many;
    for (int i = 0; i < 12; ++i) many.push_back({"p" + std::to_string(i), 100 - i});
    const std::string text = LeaderboardScreen::listing(many);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
    EXPECT_EQ(text.rfind("10. p9  91"), text.size() - std::string("10. p9  91").size());
}

}  // namespace
