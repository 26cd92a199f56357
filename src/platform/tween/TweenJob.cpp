/*
 * Sets up a tween's target and timing; negative, NaN or infinite durations become 0.
 */
#include "platform/tween/TweenJob.h"

#include <cmath>

namespace engine {

TweenJob::TweenJob(Entity& target, float d)
    : duration(std::isfinite(d) && d > 0 ? d : 0), target_(&target), targetKey_(&target) {}

}  // namespace engine
