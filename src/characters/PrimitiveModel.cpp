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
    std::vector<engine::MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const Piece& p : pieces_) {
        const engine::Mesh& unit = *engine::Mesh::primitive(p.shape);
        const auto base = static_cast<uint32_t>(vertices.size());
        const engine::Quat turn = frame * p.rotation;
        for (engine::MeshVertex v : unit.vertices()) {
            v.position = frame * (p.position + p.rotation * engine::scale(v.position, p.size));
            // Normals go with the inverse scale; a flat piece keeps the normals of its faces.
            const engine::Vec3 inv{p.size.x != 0 ? 1 / p.size.x : 0, p.size.y != 0 ? 1 / p.size.y : 0,
                                   p.size.z != 0 ? 1 / p.size.z : 0};
            v.normal = (turn * engine::scale(v.normal, inv)).normalized();
            vertices.push_back(v);
        }
        for (uint32_t i : unit.indices()) indices.push_back(base + i);
    }
    return std::make_shared<const engine::Mesh>(name, std::move(vertices), std::move(indices));
}
