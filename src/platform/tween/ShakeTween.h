#pragma once
// A shake: an offset that jumps between random points around zero and comes back to zero at the
// end. It adds its offset to a ShakeLayer, never writing the property itself.
//
// The path is made when the shake is made: `vibrato` kicks per second, each one the reverse of
// the one before turned by up to `randomness` degrees; a kick reaches `strength` on each axis
// (an axis of strength 0 never moves), shrinking to nothing over the duration with fade-out.
#include <memory>
#include <vector>

#include "platform/tween/ShakeLayer.h"
#include "platform/tween/TweenJob.h"

namespace engine {

class ShakeTween : public TweenJob {
public:
    ShakeTween(Entity& target, std::shared_ptr<ShakeLayer> layer, float duration, Vec3 strength, int vibrato,
               float randomness, bool fadeOut);

    void apply(float progress) override;
    void ended(TweenEnd why) override;

    // The offset at `progress`; zero at 0 and at 1.
    Vec3 offsetAt(float progress) const;
    const std::vector<Vec3>& keys() const { return keys_; }

private:
    std::shared_ptr<ShakeLayer> layer_;
    std::vector<Vec3> keys_;
    Vec3 last_{};
};

}  // namespace engine
