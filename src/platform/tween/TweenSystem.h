#pragma once
// Runs every tween of a world on game time, once per frame after the step routines.
//
// Order: tweens write in the order they started (the end of their delay), so of two tweens on
// one property the one that started later writes last; a tween whose delay ends in an update
// reads its start value after the tweens already running have written. Tweens on different
// properties or axes each write only their own, so they compose. Shakes are offsets kept in
// ShakeLayers and written after all other tweens.
//
// A tween made during a frame writes nothing before the next tween update; one made during a
// tween update (in a completion action) waits for the next frame's. A tween whose target is
// destroyed ends silently; a scene unload ends them all.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"
#include "platform/tween/ShakeLayer.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenJob.h"

namespace engine {

class Entity;
class World;

class TweenSystem : public Subsystem {
public:
    static TweenSystem& of(World& world);

    TweenSystem() = default;
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    TweenHandle add(std::shared_ptr<TweenJob> job);
    // Stops the tweens of `target` where they stand, without their completion actions.
    int kill(const Entity& target);
    void kill(TweenJob& job);
    bool isTweening(const Entity& target) const;
    size_t activeCount() const;

    // The shake layer of one property of `owner`; made on first use.
    std::shared_ptr<ShakeLayer> shakeLayer(Entity& owner, uintptr_t channel, std::function<Vec3()> get,
                                           std::function<void(Vec3)> set);

    void beginFrame() override;
    void tweenStep(float dt) override;
    void componentDestroyed(Component& c) override;
    void objectDestroyed(GameObject& g) override;
    void sceneUnloaded() override;

private:
    void advance(const std::shared_ptr<TweenJob>& job, double dt);
    void end(TweenJob& job, TweenEnd why);
    // Ends the tweens of `target` that are still on; returns how many.
    int endAll(const Entity& target, TweenEnd why);
    void sweep();

    // Ended tweens stay in these lists (skipped) until the next sweep, so ending the tweens of
    // every object of a scene costs no more than the scene has tweens.
    std::vector<std::shared_ptr<TweenJob>> running_;  // in start order
    std::vector<std::shared_ptr<TweenJob>> waiting_;  // in the order they were made
    std::vector<std::shared_ptr<ShakeLayer>> layers_;
    // The tweens that are still on, by their target's address.
    std::unordered_map<const Entity*, std::vector<TweenJob*>> byTarget_;
    bool stepping_ = false;
};

}  // namespace engine
