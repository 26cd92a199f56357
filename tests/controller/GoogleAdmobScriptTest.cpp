/*
 * Checks how the ad service requests, reports and shows its two kinds of rewarded ad, against the
 * engine's advertising provider. Waking the service makes one request of each kind; from then on
 * the request counters tell which calls asked for more. Asking whether an ad is ready is not a
 * pure read, since a negative answer also sends a request, so the order of the queries changes the
 * counts.
 */
#include <gtest/gtest.h>

#include "controller/GoogleAdmobScript.h"
#include "platform/services/Advertising.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

using engine::AdKind;

class AdService : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GoogleAdmobScript* ads = nullptr;

    // Not in SetUp, so that a test can store settings first: the ids are read while the scene
    // wakes. No frame is stepped, as the instance is already registered once the scene has loaded.
    void load() {
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kGameScene);
        ads = GoogleAdmobScript::instance.get();
        ASSERT_NE(ads, nullptr);
    }
    engine::Advertising& provider() { return engine::Advertising::of(tw.world()); }
    // Goes just past the provider's own loading time, in real time, so requests made before the
    // call have been answered.
    void loaded() { tw.advanceReal(provider().config().loadSeconds + 0.1); }
};

TEST_F(AdService, WakingSetsTheProviderUpFromTheStoredIdsAndRequestsBothAds) {
    tw.settings().setString(engine::AdvertisingConfig::kAppIdKey, "app-under-test");
    tw.settings().setString(engine::AdvertisingConfig::kRewardedVideoUnitKey, "video-under-test");
    load();
    EXPECT_TRUE(provider().initialized());
    EXPECT_EQ(provider().config().appId, "app-under-test");
    EXPECT_EQ(provider().config().rewardedVideoUnit, "video-under-test");
    EXPECT_EQ(ads->rewardBasedVideo.requests, 1);
    EXPECT_EQ(ads->rewardedInterstitial.requests, 1);
    EXPECT_TRUE(provider().isLoading(AdKind::RewardedVideo));
    EXPECT_TRUE(provider().isLoading(AdKind::RewardedInterstitial));

    // A second service sets the provider up as well but stays unregistered.
    GoogleAdmobScript& second = tw.world().createObject("second").addComponent<GoogleAdmobScript>();
    EXPECT_EQ(GoogleAdmobScript::instance.get(), ads);
    EXPECT_EQ(second.rewardBasedVideo.requests, 1);
}

TEST_F(AdService, AQueryThatFindsNoAdRequestsOneAndAReadyAdRequestsNothing) {
    load();
    // Each of these two queries raises its counter from 1 to 2, even though the request made on
    // waking is still pending.
    EXPECT_FALSE(ads->IsRewardedAdLoaded()) << "still loading";
    EXPECT_FALSE(ads->IsRewardedInterstitialLoaded());
    EXPECT_EQ(ads->rewardBasedVideo.requests, 2);
    EXPECT_EQ(ads->rewardedInterstitial.requests, 2);

    loaded();
    EXPECT_TRUE(ads->IsRewardedAdLoaded());
    EXPECT_TRUE(ads->IsRewardedInterstitialLoaded());
    // Still 2: the queries just above found ads ready, so they added nothing.
    EXPECT_EQ(ads->rewardBasedVideo.requests, 2);
    EXPECT_EQ(ads->rewardedInterstitial.requests, 2);

    ads->ShowRewardedAdVideo();
    EXPECT_TRUE(provider().showing());
    EXPECT_FALSE(ads->IsRewardedAdLoaded()) << "the shown video is used up";
    EXPECT_TRUE(provider().isLoading(AdKind::RewardedVideo)) << "and a new one is on its way";
}

TEST_F(AdService, TheInterstitialIsShownOnlyWhenReadyAndItsShowRequestsNothing) {
    load();
    ads->ShowRewardedInterstitialAd();
    EXPECT_FALSE(provider().showing());
    // Still the one request from waking; a show that finds nothing ready does not ask for an ad.
    EXPECT_EQ(ads->rewardedInterstitial.requests, 1);

    loaded();
    ads->ShowRewardedInterstitialAd();
    EXPECT_TRUE(provider().showing());
    // Asks the provider rather than the service, because the service's own query would send a
    // request when it finds nothing.
    EXPECT_FALSE(provider().isLoaded(AdKind::RewardedInterstitial));
}

}  // namespace
