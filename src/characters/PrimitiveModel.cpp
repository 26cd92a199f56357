#include "characters/PrimitiveModel.h"

#include <cmath>

PrimitiveModel& PrimitiveModel::add(engine::PrimitiveType shape, engine::Vec3 position, engine::Vec3 size,
                                    engine::Vec3 euler) {
    pieces_.push_back({shape, position, size, engine::Quat::euler(euler)});
    return *this;
}

PrimitiveModel& PrimitiveModel::arc(engine::PrimitiveType shape, engine::Vec3 centre, float radius, float fromDeg,
                                    float toDeg, int count, engine::Vec3 size, engine::Vec3 plane, bool follow,
                                    engine::Vec3 pieceEuler) {
    const engine::Quat turn = engine::Quat::euler(plane);
    const engine::Quat own = engine::Quat::euler(pieceEuler);
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        const float deg = fromDeg + (toDeg - fromDeg) * t;
        const float a = deg * engine::kDeg2Rad;
        const engine::Vec3 offset = turn * engine::Vec3{std::cos(a) * radius, std::sin(a) * radius, 0};
        const engine::Quat rotation = follow ? turn * engine::Quat::euler(0, 0, deg) * own : own;
        pieces_.push_back({shape, centre + offset, size, rotation});
    }
    return *this;
}

PrimitiveModel& PrimitiveModel::taper(engine::PrimitiveType shape, engine::Vec3 centre, float radius, float fromDeg,
                                      float toDeg, int count, float sizeFrom, float sizeTo, engine::Vec3 plane) {
    const engine::Quat turn = engine::Quat::euler(plane);
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        const float a = (fromDeg + (toDeg - fromDeg) * t) * engine::kDeg2Rad;
        const float s = sizeFrom + (sizeTo - sizeFrom) * t;
        const engine::Vec3 offset = turn * engine::Vec3{std::cos(a) * radius, std::sin(a) * radius, 0};
        pieces_.push_back({shape, centre + offset, {s, s, s}, engine::Quat{}});
    }
    return *this;
}

PrimitiveModel& PrimitiveModel::append(const PrimitiveModel& other) {
    pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end());
    return *this;
}

std::shared_ptr<const engine::Mesh> PrimitiveModel::bake(const std::string& name, engine::Quat frame) const {
    size_t vertexCount = 0, indexCount = 0;
    for (const Piece& p : pieces_) {
        const engine::Mesh& unit = *engine::Mesh::primitive(p.shape);
        vertexCount += unit.vertices().size();
        indexCount += unit.indices().size();
    }
    std::vector<engine::MeshVertex> vertices(vertexCount);
    std::vector<uint32_t> indices(indexCount);
    engine::MeshVertex* vOut = vertices.data();
    uint32_t* iOut = indices.data();
    for (const Piece& p : pieces_) {
        const engine::Mesh& unit = *engine::Mesh::primitive(p.shape);
        const auto base = static_cast<uint32_t>(vOut - vertices.data());
        // A piece is one linear map of the unit shape: worked out once, not for every vertex.
        const engine::Quat turn = frame * p.rotation;
        const engine::Vec3 origin = frame * p.position;
        const engine::Vec3 ax = turn * engine::Vec3{p.size.x, 0, 0}, ay = turn * engine::Vec3{0, p.size.y, 0},
                           az = turn * engine::Vec3{0, 0, p.size.z};
        // Normals go with the inverse scale; a flat piece keeps the normals of its faces.
        const engine::Vec3 nx = turn * engine::Vec3{p.size.x != 0 ? 1 / p.size.x : 0, 0, 0},
                           ny = turn * engine::Vec3{0, p.size.y != 0 ? 1 / p.size.y : 0, 0},
                           nz = turn * engine::Vec3{0, 0, p.size.z != 0 ? 1 / p.size.z : 0};
        for (const engine::MeshVertex& v : unit.vertices()) {
            *vOut = v;
            vOut->position = origin + ax * v.position.x + ay * v.position.y + az * v.position.z;
            vOut->normal = (nx * v.normal.x + ny * v.normal.y + nz * v.normal.z).normalized();
            ++vOut;
        }
        for (uint32_t i : unit.indices()) *iOut++ = base + i;
    }
    return std::make_shared<const engine::Mesh>(name, std::move(vertices), std::move(indices));
}
