#pragma once
// The floor of the world under a campaign level or challenge stage: a character that gets below
// it has left the level for good, whatever carries it (a moving ground it slid off, a slab that
// sank), and its run ends as a fall. The level loader puts one on every level it instances; it
// lies `kDepth` under the lowest solid collider of the level as it was loaded (or the start, if
// that is lower).
#include "platform/core/Behaviour.h"

class WorldFloorScript : public engine::Behaviour<WorldFloorScript> {
public:
    static constexpr float kDepth = 3.0f;

    // World height of the floor; measured when the level is instanced.
    float floorY = 0.0f;

    // Measures the floor from the owner's tree and `startY`, the character's start height.
    void Measure(float startY);

    void update() override;
};
