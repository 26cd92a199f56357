#pragma once
// Gathers the colliders without a body below its object into one compound shape of the physics
// world (one for the solid ones, one for the triggers), which moves as one with the object: a
// board of a hundred cells moving along costs the broadphase one entry, and a move of the whole
// board costs nothing per cell. The colliders stay what they were: static colliders, each with its
// own contacts, reported exactly as without the group. A collider that moves within the group
// (a row rising, a cube sinking) is moved inside the compound.
#include "platform/core/Behaviour.h"

namespace engine {

class ColliderGroup : public Behaviour<ColliderGroup> {
public:
    using ComponentKind = ColliderGroup;  // found on objects by its kind bit

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
