/*
 * Turns raw vertex and index lists into checked meshes and caches the primitive shapes. The
 * textured constructor delegates to the coloured one, which delegates to the plain one, so indices
 * are already filtered and bounds known when the optional data is looked at. Optional data of the
 * wrong size is logged and left out, and the mesh stays usable.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/render/PrimitiveMeshes.h"

namespace engine {

namespace {
// Atomic, so meshes constructed on different threads still draw different ids.
std::atomic<uint64_t> gNextMeshId{1};
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)), id_(gNextMeshId++) {
    // Drop a trailing partial triangle and any triangle that points past the vertices.
    indices_.resize(indices_.size() - indices_.size() % 3);
    const size_t n = vertices_.size();
    // Compacts in place: out never passes i, so no triangle is overwritten before it is read.
    // Seven indices are first cut to six; if the first triangle is bad, the second moves to the
    // front and out ends at 3.
    size_t out = 0;
    for (size_t i = 0; i < indices_.size(); i += 3) {
        if (indices_[i] >= n || indices_[i + 1] >= n || indices_[i + 2] >= n) continue;
        for (size_t k = 0; k < 3; ++k) indices_[out + k] = indices_[i + k];
        out += 3;
    }
    if (out != indices_.size()) Log::warning("mesh '" + name_ + "': triangles with bad indices dropped");
    indices_.resize(out);
    auto same = [](const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    // Must follow the filtering, since it looks vertices up without a range check. Normals are
    // compared exactly, and the first mismatch ends the loop.
    for (size_t i = 0; i < indices_.size() && flatFaces_; i += 3) {
        const Vec3& n = vertices_[indices_[i]].normal;
        flatFaces_ = same(n, vertices_[indices_[i + 1]].normal) && same(n, vertices_[indices_[i + 2]].normal);
    }
    if (!vertices_.empty()) {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        min_ = max_ = vertices_.front().position;
        for (const MeshVertex& v : vertices_)
            for (int a = 0; a < 3; ++a) {
                min_[a] = std::min(min_[a], v.position[a]);
                max_[a] = std::max(max_[a], v.position[a]);
            }
    }
}

std::shared_ptr<const Mesh> Mesh::primitive(PrimitiveType type) {
    static std::mutex lock;
    static std::shared_ptr<const Mesh> cache[std::size(kAllPrimitives)];
    // Held during the build too, so threads asking at once for the same shape share one mesh.
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = std::make_shared<const Mesh>(PrimitiveMeshes::build(type));
    return slot;
}

std::shared_ptr<const Mesh> Mesh::primitive(PrimitiveType type, int segments) {
    if (!PrimitiveMeshes::isRound(type)) return primitive(type);
    constexpr int kSteps = PrimitiveMeshes::kFullSegments / 4;
    static std::mutex lock;
    static std::shared_ptr<const Mesh> cache[std::size(kAllPrimitives)][kSteps];
    // Rounds up before clamping: 10 becomes (10 + 3) / 4 * 4 = 12, while 3 becomes 4 and is raised
    // to 8.
    const int sides = std::clamp((segments + 3) / 4 * 4, PrimitiveMeshes::kFewestSegments, PrimitiveMeshes::kFullSegments);
    std::lock_guard<std::mutex> guard(lock);
    // Sides are multiples of four, so 12 uses slot 2 and 24 the last one, slot 5. This cache is
    // separate from the other overload's, so a full-detail sphere from here is not the same object
    // as primitive(Sphere).
    auto& slot = cache[static_cast<size_t>(type)][sides / 4 - 1];
    if (!slot) slot = std::make_shared<const Mesh>(PrimitiveMeshes::build(type, sides));
    return slot;
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Vec2> uvs,
           std::shared_ptr<const PixelImage> texture, std::vector<Color> colors)
    : Mesh(std::move(name), std::move(vertices), std::move(indices), std::move(colors)) {
    // The size_t cast widens the product before it is compared with the four bytes needed per
    // pixel.
    const bool pixels = texture && texture->width > 0 && texture->height > 0 &&
                        texture->rgba.size() >= static_cast<size_t>(texture->width) * texture->height * 4;
    if (uvs.size() != vertices_.size() || !pixels) {
        Log::warning("mesh '" + name_ + "': no texture coordinate for every vertex, or no pixels: drawn untextured");
        // Vertex colours accepted by the delegated constructor stay in place.
        return;
    }
    uvs_ = std::move(uvs);
    texture_ = std::move(texture);
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Color> colors)
    : Mesh(std::move(name), std::move(vertices), std::move(indices)) {
    if (colors.empty()) return;
    if (colors.size() != vertices_.size()) {
        Log::warning("mesh '" + name_ + "': not one colour for every vertex: drawn without them");
        return;
    }
    colors_ = std::move(colors);
    // Only narrows the result from the normals: a mesh already found uneven skips the loop, and
    // differing corner colours clear the flag.
    for (size_t i = 0; i < indices_.size() && flatFaces_; i += 3) {
        const Color& c = colors_[indices_[i]];
        flatFaces_ = c == colors_[indices_[i + 1]] && c == colors_[indices_[i + 2]];
    }
}

const char* Mesh::primitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Cone: return "Cone";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
        case PrimitiveType::IcoSphere: return "IcoSphere";
        case PrimitiveType::Torus: return "Torus";
        case PrimitiveType::TriangularPrism: return "TriangularPrism";
        case PrimitiveType::Ring: return "Ring";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace engine
