#include "platform/EngineModules.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/services/Advertising.h"
#include "platform/services/CameraService.h"
#include "platform/services/GameServices.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void installEngineModules(World& world) {
    // Pointer dispatch first in the frame; physics in the fixed steps; tweens after routines;
    // sound and drawing last.
    UiSystem& ui = UiSystem::of(world);
    PhysicsWorld::of(world);
    TweenSystem::of(world);
    CameraService::of(world);
    GameServices::of(world);
    Advertising::of(world);
    AudioSystem::of(world);
    Renderer::of(world).addPainter(ui);
}

}  // namespace engine
