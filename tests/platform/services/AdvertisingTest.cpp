/*
 * Checks the life of a rewarded ad: initialise, load, show, then skip or play to the end, with the
 * reward delivered on a later frame. Each test gets the Advertising object of its own TestWorld
 * and moves real time forward by hand, using the delays from the ad configuration and stopping a
 * little before or after each limit. The later tests add the card that is drawn over the game: it
 * must take the game's taps, offer its skip button in time, and come back after a scene load.
 */
#include "platform/services/Advertising.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Gives each test a world with a loaded scene and one finished frame, so ads are requested in a
// running game.
struct AdvertisingFixture : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        tw.loadScene([](World& w) { w.createObject("scene"); });
        tw.step();
    }
    Advertising& ads() { return Advertising::of(tw.world()); }
    // Brings the rewarded video to the loaded state in the order the service needs: initialise,
    // request, wait. The extra 0.05 s takes the clock past the load delay, so the check doesn't
    // depend on rounding at the exact limit.
    void loadVideo() {
        ads().initialize();
        ads().load(AdKind::RewardedVideo);
        tw.advanceReal(ads().config().loadSeconds + 0.05);
        ASSERT_TRUE(ads().isLoaded(AdKind::RewardedVideo));
    }
};

TEST_F(AdvertisingFixture, ALoadCompletesAfterItsDelayOfRealTimeEvenWhilePaused) {
    ads().initialize();
    const double delay = ads().config().loadSeconds;
    // Keeps the first step of delay - 0.1 positive. The two steps add up to delay + 0.05, so one
    // check falls before the limit and one after it.
    ASSERT_GT(delay, 0.1);
    Time::setTimeScale(0.0f);
    ads().load(AdKind::RewardedInterstitial);
    EXPECT_TRUE(ads().isLoading(AdKind::RewardedInterstitial));
    tw.advanceReal(delay - 0.1);
    EXPECT_FALSE(ads().isLoaded(AdKind::RewardedInterstitial));
    tw.advanceReal(0.15);
    // The time scale is set through a static call and not on this test's world, so it is put back
    // to normal here. The checks before this line are EXPECTs, which don't leave the test early
    // and skip it.
    Time::setTimeScale(1.0f);
    EXPECT_TRUE(ads().isLoaded(AdKind::RewardedInterstitial));
    EXPECT_FALSE(ads().isLoaded(AdKind::RewardedVideo)) << "the other ad was never asked for";
}

TEST(Advertising, AProviderThatIsOffOrUnconfiguredNeverLoads) {
    struct Case {
        const char* name;
        std::function<void(TestWorld&, Advertising&)> arrange;
    };
    // Each case is one reason why loading must not happen. Storing the switch after initialize()
    // shows that it isn't read only once at the start.
    const Case cases[] = {
        {"switched off by the stored key",
         [](TestWorld& tw, Advertising& a) {
             tw.settings().setInt("AdsDisabled", 1);
             a.initialize();
         }},
        {"switched off after initialising",
         [](TestWorld& tw, Advertising& a) {
             a.initialize();
             tw.settings().setInt("AdsDisabled", 1);
         }},
        {"empty unit id",
         [](TestWorld& tw, Advertising& a) {
             tw.settings().setString("AdsRewardedVideoUnit", "");
             a.initialize();
         }},
        {"no app id",
         [](TestWorld& tw, Advertising& a) {
             tw.settings().setString("AdsAppId", "");
             a.initialize();
         }},
        {"never initialised", [](TestWorld&, Advertising&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the settings stored by one from reaching the next.
        TestWorld tw;
        tw.loadScene([](World& w) { w.createObject("scene"); });
        Advertising& a = Advertising::of(tw.world());
        c.arrange(tw, a);
        a.load(AdKind::RewardedVideo);
        tw.advanceReal(10);
        // Asking a second time, after ample time, shows that the refusal lasts and that the first
        // request left nothing pending.
        a.load(AdKind::RewardedVideo);
        tw.advanceReal(10);
        EXPECT_FALSE(a.isLoaded(AdKind::RewardedVideo));
        EXPECT_FALSE(a.isLoading(AdKind::RewardedVideo));
        EXPECT_FALSE(a.show(AdKind::RewardedVideo));
        EXPECT_FALSE(a.showing());
    }
}

TEST_F(AdvertisingFixture, ShowingUsesTheAdAndRewardsOnceSkippingIsAllowed) {
    loadVideo();
    int rewards = 0;
    ASSERT_TRUE(ads().show(AdKind::RewardedVideo, [&] { ++rewards; }));
    EXPECT_TRUE(ads().showing());
    EXPECT_FALSE(ads().isLoaded(AdKind::RewardedVideo)) << "a shown ad is used up";
    EXPECT_FALSE(ads().show(AdKind::RewardedVideo)) << "one card at a time";

    // Stops half a second short of the limit; the 0.6 s that follow end 0.1 s past it. A refused
    // skip must leave the ad playing.
    tw.advanceReal(ads().config().skipAfterSeconds - 0.5);
    EXPECT_FALSE(ads().skip()) << "too early to skip";
    EXPECT_TRUE(ads().showing());
    tw.advanceReal(0.6);
    ASSERT_TRUE(ads().skip());
    EXPECT_FALSE(ads().showing());
    EXPECT_EQ(rewards, 0) << "the reward comes on a later frame";
    // skip() only ends the ad, and the callback runs from a later frame. Stepping 3 frames also
    // shows that it isn't called again on the next ones.
    tw.step(3);
    EXPECT_EQ(rewards, 1);
    // With nothing showing any more, there is nothing to skip.
    EXPECT_FALSE(ads().skip());
}

TEST_F(AdvertisingFixture, ACardNotSkippedEndsByItselfAndOutlastsASceneLoad) {
    loadVideo();
    int rewards = 0;
    ASSERT_TRUE(ads().show(AdKind::RewardedVideo, [&] { ++rewards; }));
    // The continue-by-video button reloads the game scene right after showing the ad.
    tw.world().loadScene(1);
    // The scene change takes effect over this frame. Both the running ad and its reward callback
    // must outlive the old scene.
    tw.step();
    EXPECT_TRUE(ads().showing());
    tw.advanceReal(ads().config().videoSeconds - 0.2);
    EXPECT_EQ(rewards, 0);
    // 0.2 s short plus 0.3 s ends the video 0.1 s past its length, with no call to skip().
    tw.advanceReal(0.3);
    EXPECT_FALSE(ads().showing());
    tw.step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisingFixture, ShowingAnAdThatIsNotLoadedDoesNothing) {
    ads().initialize();
    ads().load(AdKind::RewardedInterstitial);
    int rewards = 0;
    EXPECT_FALSE(ads().show(AdKind::RewardedInterstitial, [&] { ++rewards; })) << "still loading";
    EXPECT_TRUE(ads().isLoading(AdKind::RewardedInterstitial)) << "showing neither requests nor cancels";
    // Long enough for the pending load to finish: the refused show() must not be remembered and
    // played then, nor its callback run.
    tw.advanceReal(20);
    EXPECT_EQ(rewards, 0);
}

}  // namespace

namespace {

// Gives the middle of an object in screen points, the form tap() takes. The object must have a
// RectTransform.
Vec2 centreOf(GameObject& g) {
    ScreenRect r = g.getComponent<RectTransform>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST_F(AdvertisingFixture, TheCardCoversTheGameAndItsSkipButtonWorksAfterTheMinimumTime) {
    // A button of the game in the middle of the screen.
    int gameTaps = 0;
    GameObject& ui = tw.world().createObject("GameCanvas");
    ui.addComponent<Canvas>();
    GameObject& play = ui.createChild("Play");
    // Play fills the whole 1080 x 1920 screen, so a tap that gets past the card anywhere would
    // raise gameTaps.
    play.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    play.addComponent<Image>();
    play.addComponent<Button>().onClick().addListener([&] { ++gameTaps; });
    tw.step();
    tw.tap({540, 960});
    // Proves that the button reacts without a card; otherwise the unchanged count below would
    // prove nothing.
    ASSERT_EQ(gameTaps, 1);

    loadVideo();
    int rewards = 0;
    ASSERT_TRUE(ads().show(AdKind::RewardedVideo, [&] { ++rewards; }));
    tw.step();
    GameObject& card = tw.get("RewardedAdCard");
    tw.tap({540, 960});
    EXPECT_EQ(gameTaps, 1) << "the card takes the taps meant for the game";

    // This reference is good only while the card exists. Once the skip has worked the card is
    // removed, so nothing below that point uses it.
    GameObject& skip = *card.findChild("SkipButton");
    tw.tap(centreOf(skip));
    EXPECT_TRUE(ads().showing()) << "too early to skip";
    EXPECT_EQ(skip.findChild("Label")->getComponent<Text>()->text().rfind("Skip in ", 0), 0u);

    // A full minimum time is added to what the earlier frames already used, so the limit is surely
    // passed and the countdown gives way to the plain label.
    tw.advanceReal(ads().config().skipAfterSeconds);
    EXPECT_EQ(skip.findChild("Label")->getComponent<Text>()->text(), "Skip");
    tw.tap(centreOf(skip));
    EXPECT_FALSE(ads().showing());
    // Leaves frames for the reward to be delivered and for the card to be gone before both are
    // checked.
    tw.step(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(tw.find("RewardedAdCard"), nullptr);
    tw.tap({540, 960});
    EXPECT_EQ(gameTaps, 2) << "the game takes taps again";
}

TEST_F(AdvertisingFixture, TheCardIsShownAgainInTheSceneLoadedWhileItPlays) {
    loadVideo();
    ASSERT_TRUE(ads().show(AdKind::RewardedVideo));
    tw.step();
    ASSERT_NE(tw.find("RewardedAdCard"), nullptr);
    tw.world().loadScene(1);
    // The card is looked up by name again after the load, as an earlier reference might belong to
    // the scene that was replaced.
    tw.step(2);
    EXPECT_NE(tw.find("RewardedAdCard"), nullptr);
    EXPECT_NE(tw.find("scene"), nullptr) << "the new scene is there under the card";
    // Together with the frames already stepped this exceeds the video's length, so the card must
    // have closed by itself.
    tw.advanceReal(ads().config().videoSeconds);
    EXPECT_EQ(tw.find("RewardedAdCard"), nullptr);
}

}  // namespace
