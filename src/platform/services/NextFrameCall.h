#pragma once
// Service results reach the game on the main thread, on a frame after the request, never inside
// the requesting call: the game can rely on its own code after the call having run first.
#include <functional>

#include "platform/core/Ref.h"

namespace engine {

class World;

class NextFrameCall {
public:
    // Runs `fn` among the delayed calls of the next frame of `world`. A call tied to `owner` is
    // dropped when the owner is gone by then; a scene load drops it with the scene's other calls.
    static void post(World& world, const RefBase& owner, std::function<void()> fn);
};

}  // namespace engine
