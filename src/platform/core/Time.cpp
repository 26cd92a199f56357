/*
 * Forwards queries and the time scale to the current world's clock, so a current world must exist.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace engine {

static Clock& clock() { return World::current().clock(); }

float Time::deltaTime() {
    const Clock& c = clock();
    return c.inFixedStep ? kFixedStep : c.deltaTime;
}
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
double Time::time() { return clock().gameTime; }
double Time::unscaledTime() { return clock().realTime; }
float Time::timeScale() { return clock().timeScale; }
void Time::setTimeScale(float s) {
    // NaN, infinities and negatives become 0, which freezes game time; 250 is cut to 100.
    if (!std::isfinite(s) || s < 0) s = 0;
    clock().timeScale = std::min(s, 100.0f);
}
uint64_t Time::frameCount() { return clock().frame; }

}  // namespace engine
