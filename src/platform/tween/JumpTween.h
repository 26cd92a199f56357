#pragma once
// Carries an object to an end point along one or more arcs. The straight line from the start to
// the end is covered at the eased progress; each arc is a parabola on top of that line whose
// highest point is `power` above it. World or local (parent-space) positions.
#include "platform/core/GameObject.h"
#include "platform/tween/TweenJob.h"

namespace engine {

class JumpTween : public TweenJob {
public:
    JumpTween(GameObject& target, Vec3 end, float power, int jumps, float duration, bool local);

    void begin() override;
    void apply(float progress) override;

    // Height above the straight path at `progress` (0 at the start, at every landing and at 1).
    static float arcHeight(float power, int jumps, float progress);

private:
    Vec3 read() const;
    void write(Vec3 p);

    GameObject* object() const { return static_cast<GameObject*>(target()); }
    Vec3 start_{};
    Vec3 end_;
    float power_;
    int jumps_;
    bool local_;
};

}  // namespace engine
