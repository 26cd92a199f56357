/*
 * Builds the advertising settings from the defaults and the stored overrides, and picks the unit
 * id for an ad kind.
 */
#include "platform/services/AdvertisingConfig.h"

#include "platform/storage/Settings.h"

namespace engine {

AdvertisingConfig AdvertisingConfig::fromSettings(const Settings& s) {
    AdvertisingConfig c;
    // A key stored with an empty value still replaces the default, which is how an ad is made
    // unavailable.
    if (s.hasKey(kAppIdKey)) c.appId = s.getString(kAppIdKey);
    if (s.hasKey(kRewardedVideoUnitKey)) c.rewardedVideoUnit = s.getString(kRewardedVideoUnitKey);
    if (s.hasKey(kRewardedInterstitialUnitKey)) c.rewardedInterstitialUnit = s.getString(kRewardedInterstitialUnitKey);
    c.disabled = s.getInt(kDisabledKey) == 1;
    return c;
}

const std::string& AdvertisingConfig::unitFor(AdKind kind) const {
    return kind == AdKind::RewardedVideo ? rewardedVideoUnit : rewardedInterstitialUnit;
}

}  // namespace engine
