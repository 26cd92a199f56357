#pragma once
// Builders of the primitive shapes that Mesh::primitive caches. Round shapes also come in coarser
// tessellations: `segments` is the number of sides of their round edge, a multiple of four so
// that every tessellation keeps the shape's size along its axes.
#include "platform/render/Mesh.h"

namespace engine {

class PrimitiveMeshes {
public:
    static constexpr int kFullSegments = 24;
    static constexpr int kFewestSegments = 8;
    // The farthest a drawn round surface may lie inside the true one, and so its outline off
    // the true outline.
    static constexpr float kMaxGapPixels = 2.0f;

    // The shapes as Mesh documents them.
    static Mesh build(PrimitiveType type);
    // A round shape with `segments` sides (8 to 24) and as many steps across; others as above.
    static Mesh build(PrimitiveType type, int segments);
    // Whether the count of segments changes the shape at all.
    static bool isRound(PrimitiveType type);
    // The fewest segments whose faces keep within kMaxGapPixels of a ball of that radius on
    // screen (24 past what 24 hold).
    static int segmentsFor(float radiusPixels);
};

}  // namespace engine
