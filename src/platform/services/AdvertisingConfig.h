#pragma once
// The account settings of the local advertising provider. The identifiers only name what is
// requested (and show in the log); an empty one leaves its ad unavailable.
#include <string>

namespace engine {

class Settings;

enum class AdKind { RewardedVideo, RewardedInterstitial };

struct AdvertisingConfig {
    // Stored keys that override the defaults below.
    static constexpr const char* kAppIdKey = "AdsAppId";
    static constexpr const char* kRewardedVideoUnitKey = "AdsRewardedVideoUnit";
    static constexpr const char* kRewardedInterstitialUnitKey = "AdsRewardedInterstitialUnit";
    static constexpr const char* kDisabledKey = "AdsDisabled";  // 1: the provider never loads an ad

    std::string appId = "local-app";
    std::string rewardedVideoUnit = "local-rewarded-video";
    std::string rewardedInterstitialUnit = "local-rewarded-interstitial";
    bool disabled = false;
    // Real seconds, whatever the game's time scale: an ad plays over a paused game too.
    double loadSeconds = 1.5;
    double videoSeconds = 6.0;      // a card not skipped ends by itself after this
    double skipAfterSeconds = 2.5;  // the skip button works from then on

    static AdvertisingConfig fromSettings(const Settings& settings);
    const std::string& unitFor(AdKind kind) const;
};

}  // namespace engine
