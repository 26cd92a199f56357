#pragma once
// The game scene's advertising service: it keeps a rewarded video and a rewarded interstitial
// ready for the continue offer of a lost Pattern or Snake run. Callers learn whether an ad is
// ready only by asking; a query that finds its ad missing asks for a new one. No banner and no
// interstitial exist. The account's identifiers are stored settings (see AdvertisingConfig).
#include "platform/core/Behaviour.h"
#include "platform/core/Singleton.h"
#include "platform/services/AdvertisingConfig.h"

class GoogleAdmobScript : public engine::Behaviour<GoogleAdmobScript> {
public:
    static engine::Singleton<GoogleAdmobScript> instance;

    // The provider keeps one ad of each kind; these stand for the ad objects the service works
    // with, and count the requests made for them by this service.
    struct RewardedAd {
        engine::AdKind kind;
        int requests = 0;
    };
    RewardedAd rewardedInterstitial{engine::AdKind::RewardedInterstitial};
    RewardedAd rewardBasedVideo{engine::AdKind::RewardedVideo};

    void awake() override;

    void RequestRewardedInterstitial();
    void RequestRewardBasedVideo();
    // True when the ad is ready; otherwise a new request is made and the answer is false.
    bool IsRewardedAdLoaded();
    bool IsRewardedInterstitialLoaded();
    // Shows the rewarded video without asking first (callers ask IsRewardedAdLoaded).
    void ShowRewardedAdVideo();
    // Shows the rewarded interstitial when it is ready; otherwise nothing, not even a request.
    void ShowRewardedInterstitialAd();
    void ShowBannerAd() {}
    void HideBannerAd() {}
    bool IsInterstitialLoaded() const { return false; }
    void ShowInterstitialAd() {}

private:
    void Request(RewardedAd& ad);
};
