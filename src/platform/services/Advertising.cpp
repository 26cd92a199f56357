/*
 * Moves two ad slots from Idle through Loading to Loaded and plays one card at a time, all timed
 * by the world's real-time clock. A load merely notes when it is due; beginFrame() does the step
 * to Loaded, so nothing becomes ready between frames. Showing empties the slot and fills card_,
 * which is the truth about the running ad, while cardObject_ is just its picture and can be
 * rebuilt. A skip and a card that runs out both end in finish(), which posts the reward.
 */
#include "platform/services/Advertising.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AdCard.h"
#include "platform/services/NextFrameCall.h"
#include "platform/storage/Settings.h"

namespace engine {

namespace {
const char* nameOf(AdKind k) { return k == AdKind::RewardedVideo ? "rewarded video" : "rewarded interstitial"; }
}  // namespace

Advertising::Advertising(World& world) : world_(world) {}

Advertising& Advertising::of(World& world) {
    if (auto* a = world.subsystem<Advertising>()) return *a;
    return world.addSubsystem<Advertising>(world);
}

void Advertising::initialize() { initialize(AdvertisingConfig::fromSettings(Settings::store())); }

// A repeated call leaves the slots and a running card alone, but that card follows the new
// durations from its next frame.
void Advertising::initialize(AdvertisingConfig config) {
    config_ = std::move(config);
    initialized_ = !config_.appId.empty();
    if (!initialized_) Log::warning("advertising: no app id set; no ads will load");
}

double Advertising::now() const { return world_.clock().realTime; }

// The stored key is read on each call, so changing it counts at the next load(). An ad loaded
// before that can still be shown.
bool Advertising::switchedOff() const {
    return config_.disabled || Settings::store().getInt(AdvertisingConfig::kDisabledKey) == 1;
}

void Advertising::load(AdKind kind) {
    Slot& s = slot(kind);
    if (s.state != State::Idle) return;
    if (switchedOff()) {
        Log::once("ads-off", "advertising: switched off; no ads are loaded");
        return;
    }
    if (!initialized_) {
        Log::once("ads-uninitialised", "advertising: an ad was requested before the provider was initialised");
        return;
    }
    const std::string& unit = config_.unitFor(kind);
    if (unit.empty()) {
        Log::once(std::string("ads-no-unit-") + nameOf(kind),
                  std::string("advertising: no unit id set for the ") + nameOf(kind));
        return;
    }
    s.state = State::Loading;
    // With the default 1.5 seconds, a load asked for at 10.0 is ready in the first frame at 11.5
    // or later.
    s.due = now() + config_.loadSeconds;
}

bool Advertising::show(AdKind kind, Reward onReward, const RefBase& owner) {
    Slot& s = slot(kind);
    if (s.state != State::Loaded) {
        Log::info(std::string("advertising: the ") + nameOf(kind) + " is not loaded; nothing shown");
        return false;
    }
    if (card_.active) {
        Log::info("advertising: an ad shows already");
        return false;
    }
    // The slot is free from here on, so the next ad of this kind can load while this one plays.
    s.state = State::Idle;
    card_ = Card{true, kind, now(), std::move(onReward), owner};
    buildCard();
    return true;
}

double Advertising::shownSeconds() const { return card_.active ? now() - card_.shownAt : 0.0; }

bool Advertising::skip() {
    if (!canSkip()) return false;
    finish();
    return true;
}

void Advertising::finish() {
    // The state is taken out and cleared first, so showing() is already false below and a second
    // skip cannot post the reward twice.
    Card done = std::move(card_);
    card_ = Card{};
    if (GameObject* g = cardObject_.get()) world_.destroy(*g);
    cardObject_.reset();
    if (done.onReward) NextFrameCall::post(world_, done.owner, std::move(done.onReward));
}

void Advertising::beginFrame() {
    const double t = now();
    for (Slot* s : {&video_, &interstitial_})
        if (s->state == State::Loading && t >= s->due) s->state = State::Loaded;
    if (!card_.active) return;
    // Tested before the rebuild below, so a card whose time ran out during a scene load is not
    // built again.
    if (shownSeconds() >= config_.videoSeconds) {
        finish();
        return;
    }
    // A scene load took the card with it: the ad keeps playing over the new scene.
    if (!cardObject_) buildCard();
    refreshCard();
}

// card_ stays active, so the ad's time runs on.
void Advertising::sceneUnloaded() { cardObject_.reset(); }

void Advertising::buildCard() {
    // The button calls skip(), which checks the time itself, so an early tap does nothing.
    AdCard& card = AdCard::build(world_, card_.kind == AdKind::RewardedVideo ? "Rewarded video" : "Rewarded ad",
                                 [this] { skip(); });
    cardObject_ = Ref<GameObject>(&card.gameObject());
    refreshCard();
}

void Advertising::refreshCard() {
    GameObject* g = cardObject_.get();
    if (AdCard* card = g ? g->getComponent<AdCard>() : nullptr)
        card->refresh(shownSeconds(), config_.videoSeconds, config_.skipAfterSeconds);
}

}  // namespace engine
