/*
 * Passes load requests, readiness queries and show calls for the two rewarded kinds to the world's
 * Advertising, which awake initialises before the first request of either kind. No load result is
 * handled here, so a caller that got false has to query again later.
 */
#include "controller/GoogleAdmobScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Advertising.h"

engine::Singleton<GoogleAdmobScript> GoogleAdmobScript::instance;

namespace {
engine::Advertising& ads(const GoogleAdmobScript& self) { return engine::Advertising::of(*self.gameObject().world()); }
}  // namespace

void GoogleAdmobScript::awake() {
    // A second service stays unregistered but still sets the provider up.
    instance.claim(this);
    ads(*this).initialize();
    RequestRewardedInterstitial();
    RequestRewardBasedVideo();
}

void GoogleAdmobScript::Request(RewardedAd& ad) {
    ++ad.requests;
    ads(*this).load(ad.kind);
}

void GoogleAdmobScript::RequestRewardedInterstitial() { Request(rewardedInterstitial); }

void GoogleAdmobScript::RequestRewardBasedVideo() { Request(rewardBasedVideo); }

bool GoogleAdmobScript::IsRewardedAdLoaded() {
    if (ads(*this).isLoaded(rewardBasedVideo.kind)) return true;
    RequestRewardBasedVideo();
    return false;
}

bool GoogleAdmobScript::IsRewardedInterstitialLoaded() {
    if (ads(*this).isLoaded(rewardedInterstitial.kind)) return true;
    RequestRewardedInterstitial();
    return false;
}

void GoogleAdmobScript::ShowRewardedAdVideo() { ads(*this).show(rewardBasedVideo.kind); }

void GoogleAdmobScript::ShowRewardedInterstitialAd() {
    engine::Advertising& a = ads(*this);
    // Asks the provider directly, because IsRewardedInterstitialLoaded would make a new request
    // when the ad is missing.
    if (a.isLoaded(rewardedInterstitial.kind)) a.show(rewardedInterstitial.kind);
}
