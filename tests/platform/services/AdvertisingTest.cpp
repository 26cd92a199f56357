#include "platform/services/Advertising.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct AdvertisingFixture : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        tw.loadScene([](World& w) { w.createObject("scene"); });
        tw.step();
    }
    Advertising& ads() { return Advertising::of(tw.world()); }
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
    ASSERT_GT(delay, 0.1);
    Time::setTimeScale(0.0f);
    ads().load(AdKind::RewardedInterstitial);
    EXPECT_TRUE(ads().isLoading(AdKind::RewardedInterstitial));
    tw.advanceReal(delay - 0.1);
    EXPECT_FALSE(ads().isLoaded(AdKind::RewardedInterstitial));
    tw.advanceReal(0.15);
    Time::setTimeScale(1.0f);
    EXPECT_TRUE(ads().isLoaded(AdKind::RewardedInterstitial));
    EXPECT_FALSE(ads().isLoaded(AdKind::RewardedVideo)) << "the other ad was never asked for";
}

TEST(Advertising, AProviderThatIsOffOrUnconfiguredNeverLoads) {
    struct Case {
        const char* name;
        std::function<void(TestWorld&, Advertising&)> arrange;
    };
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
        TestWorld tw;
        tw.loadScene([](World& w) { w.createObject("scene"); });
        Advertising& a = Advertising::of(tw.world());
        c.arrange(tw, a);
        a.load(AdKind::RewardedVideo);
        tw.advanceReal(10);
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

    tw.advanceReal(ads().config().skipAfterSeconds - 0.5);
    EXPECT_FALSE(ads().skip()) << "too early to skip";
    EXPECT_TRUE(ads().showing());
    tw.advanceReal(0.6);
    ASSERT_TRUE(ads().skip());
    EXPECT_FALSE(ads().showing());
    EXPECT_EQ(rewards, 0) << "the reward comes on a later frame";
    tw.step(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads().skip());
}

TEST_F(AdvertisingFixture, ACardNotSkippedEndsByItselfAndOutlastsASceneLoad) {
    loadVideo();
    int rewards = 0;
    ASSERT_TRUE(ads().show(AdKind::RewardedVideo, [&] { ++rewards; }));
    // The continue-by-video button reloads the game scene right after showing the ad.
    tw.world().loadScene(1);
    tw.step();
    EXPECT_TRUE(ads().showing());
    tw.advanceReal(ads().config().videoSeconds - 0.2);
    EXPECT_EQ(rewards, 0);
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
    tw.advanceReal(20);
    EXPECT_EQ(rewards, 0);
}

}  // namespace
