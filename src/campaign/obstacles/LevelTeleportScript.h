#pragma once
// A teleport pad: a "Teleport" landing puts the character at `endPosition` (a world position)
// 0.12 s later, the camera with it.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelTeleportScript : public engine::Behaviour<LevelTeleportScript> {
public:
    static constexpr float kDelay = 0.12f;
    engine::Vec3 endPosition;
};
