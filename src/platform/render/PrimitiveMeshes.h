#pragma once
// Builders of the primitive shapes that Mesh::primitive caches.
#include "platform/render/Mesh.h"

namespace engine {

class PrimitiveMeshes {
public:
    static Mesh build(PrimitiveType type);
};

}  // namespace engine
