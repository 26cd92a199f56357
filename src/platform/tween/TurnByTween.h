#pragma once
// A relative rotation: turns an object by Euler angles or about an axis over the duration. Each
// update applies only the increment since the last one, so several relative rotations on one
// object add up, and a kill leaves the turn made so far. World rotations turn about the world
// axes; local ones turn the local rotation about the parent's axes.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenJob.h"

namespace engine {

class TurnByTween : public TweenJob {
public:
    // By Euler angles in degrees (z, then x, then y), scaled by the progress.
    static std::shared_ptr<TurnByTween> byEuler(GameObject& target, Vec3 deltaDeg, float duration, bool local);
    // About an axis by an angle in degrees.
    static std::shared_ptr<TurnByTween> aboutAxis(GameObject& target, Vec3 axis, float degrees, float duration,
                                                  bool local);

    void begin() override { done_ = Quat::identity(); }
    void apply(float progress) override;

private:
    TurnByTween(GameObject& target, float duration, bool local) : TweenJob(target, duration), local_(local) {}
    Quat partial(float progress) const;

    bool byAxis_ = false;
    Vec3 euler_{};
    Vec3 axis_{0, 1, 0};
    float degrees_ = 0;
    bool local_;
    Quat done_{};  // the turn applied so far
};

}  // namespace engine
