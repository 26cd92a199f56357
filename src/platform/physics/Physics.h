#pragma once
// Queries on the current world's physics.
#include <optional>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

    // The nearest collider (triggers included) that the ray reaches within maxDistance whose
    // object's layer is in layerMask (bit n for layer n; -1 for all). Transforms written since the
    // last physics step are taken into account.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask = -1);
    static std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask = -1);
};

}  // namespace engine
