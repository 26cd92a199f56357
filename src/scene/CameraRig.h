#pragma once
// The game scene's camera object with its rig, and the directional light.
namespace engine {
class World;
}

namespace scene {

// The camera object is named and tagged "MainCamera" and starts looking straight down from the Pattern
// top-down pose, which the plain and paint follows keep (they never turn the camera).
void buildCameraRig(engine::World& world);

}  // namespace scene
