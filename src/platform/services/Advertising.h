#pragma once
// A local advertising provider with two rewarded ads. A request completes after a short delay of
// real time; showing a loaded ad covers the screen with a short "rewarded video" card of our own
// that the player can skip after a minimum time. The ad is used up by showing it.
//
//   auto& ads = Advertising::of(world);
//   ads.initialize();
//   ads.load(AdKind::RewardedVideo);
//   ...
//   if (ads.isLoaded(AdKind::RewardedVideo)) ads.show(AdKind::RewardedVideo, [] { reward(); });
#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/services/AdvertisingConfig.h"

namespace engine {

class GameObject;
class World;

class Advertising : public Subsystem {
public:
    using Reward = std::function<void()>;

    explicit Advertising(World& world);
    // The world's provider, added on first use.
    static Advertising& of(World& world);

    // With no argument, the defaults and the stored overrides. Without an app id the provider
    // stays off.
    void initialize();
    void initialize(AdvertisingConfig config);
    bool initialized() const { return initialized_; }
    const AdvertisingConfig& config() const { return config_; }

    // Starts loading the ad unless it is loaded or loading already. Nothing loads while the
    // provider is switched off ("AdsDisabled" 1), not initialised, or the ad's unit id is empty.
    void load(AdKind kind);
    bool isLoaded(AdKind kind) const { return slot(kind).state == State::Loaded; }
    bool isLoading(AdKind kind) const { return slot(kind).state == State::Loading; }

    // Shows a loaded ad; false (and nothing shown) when it is not loaded or a card shows already.
    // `onReward` comes once the card has run to its end or was skipped, on a later frame; tied to
    // `owner`, it is dropped when the owner is gone by then.
    bool show(AdKind kind, Reward onReward = {}, const RefBase& owner = {});
    bool showing() const { return card_.active; }
    // Seconds of real time the card has shown; 0 while none shows.
    double shownSeconds() const;
    bool canSkip() const { return card_.active && shownSeconds() >= config_.skipAfterSeconds; }
    // The card's skip button: ends the card with its reward once skipping is allowed.
    bool skip();

    void beginFrame() override;
    void sceneUnloaded() override;

private:
    enum class State { Idle, Loading, Loaded };
    struct Slot {
        State state = State::Idle;
        double due = 0;  // real time at which a load completes
    };
    struct Card {
        bool active = false;
        AdKind kind = AdKind::RewardedVideo;
        double shownAt = 0;
        Reward onReward;
        RefBase owner;
    };
    Slot& slot(AdKind kind) { return kind == AdKind::RewardedVideo ? video_ : interstitial_; }
    const Slot& slot(AdKind kind) const { return kind == AdKind::RewardedVideo ? video_ : interstitial_; }
    bool switchedOff() const;
    double now() const;
    void finish();
    void buildCard();
    void refreshCard();

    World& world_;
    AdvertisingConfig config_;
    bool initialized_ = false;
    Slot video_, interstitial_;
    Card card_;
    Ref<GameObject> cardObject_;
};

}  // namespace engine
