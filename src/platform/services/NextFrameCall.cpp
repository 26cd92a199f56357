#include "platform/services/NextFrameCall.h"

#include <cstdint>
#include <memory>

#include "platform/core/World.h"

namespace engine {

namespace {
void schedule(World& world, const RefBase& owner, uint64_t requestFrame, std::shared_ptr<std::function<void()>> fn) {
    // Due at the present game time, so a time scale of 0 does not hold the call back.
    world.delayedCalls().scheduleCallback(owner, world.clock().gameTime, [&world, owner, requestFrame, fn] {
        // Asked for during this frame's update: wait one more frame. A call scheduled while the
        // delayed calls run is kept for the next frame by the queue itself.
        if (world.clock().frame == requestFrame) {
            schedule(world, owner, requestFrame, fn);
            return;
        }
        (*fn)();
    });
}
}  // namespace

void NextFrameCall::post(World& world, const RefBase& owner, std::function<void()> fn) {
    if (!fn) return;
    schedule(world, owner, world.clock().frame, std::make_shared<std::function<void()>>(std::move(fn)));
}

}  // namespace engine
