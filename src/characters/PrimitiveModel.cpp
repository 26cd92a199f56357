#include "characters/PrimitiveModel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PrimitiveMeshes.h"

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

namespace {

using engine::PrimitiveType;
using engine::Vec3;

// The radius of a piece's round edge, in model units.
float roundRadius(PrimitiveType shape, Vec3 size) {
    const float x = std::fabs(size.x), y = std::fabs(size.y), z = std::fabs(size.z);
    switch (shape) {
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule: return 0.5f * std::max({x, y, z});
        default: return 0.5f * std::max(x, z);  // the round edge lies in x-z
    }
}

// A closed convex piece and the room inside its faces, in the unit shape's own measures: a
// point well inside one is hidden from every side by the piece's own faces.
struct Solid {
    PrimitiveType shape;
    engine::Quat toUnit;  // undoes the piece's turn
    Vec3 origin, inverseSize;
    float reach = 0;  // how far inside the faces reach: from the centre, or from the capsule's core
    Vec3 boundsMin, boundsMax;

    bool holds(Vec3 p) const {
        constexpr float kMargin = 1e-3f;  // a point on a face (two pieces touching) is not inside
        for (int a = 0; a < 3; ++a)
            if (p[a] <= boundsMin[a] || p[a] >= boundsMax[a]) return false;
        Vec3 u = toUnit * (p - origin);
        u = {u.x * inverseSize.x, u.y * inverseSize.y, u.z * inverseSize.z};
        switch (shape) {
            case PrimitiveType::Cube:
                return std::max({std::fabs(u.x), std::fabs(u.y), std::fabs(u.z)}) < 0.5f - kMargin;
            case PrimitiveType::Sphere: return u.magnitude() < reach - kMargin;
            case PrimitiveType::Capsule:
                return Vec3{u.x, std::fabs(u.y) > 0.5f ? std::fabs(u.y) - 0.5f : 0, u.z}.magnitude() < reach - kMargin;
            case PrimitiveType::Cylinder:
                return std::fabs(u.y) < 1 - kMargin && std::sqrt(u.x * u.x + u.z * u.z) < reach - kMargin;
            default: return false;
        }
    }
};

// How far the faces of a unit shape keep from its centre (the capsule: from its core, the
// cylinder: from its axis, counting its sides only); the drawn shape lies inside the true one.
float innerReach(PrimitiveType shape, const engine::Mesh& unit) {
    if (shape == PrimitiveType::Cube) return 0.5f;
    const auto& v = unit.vertices();
    const auto& ix = unit.indices();
    float reach = 1e9f;
    for (size_t i = 0; i < ix.size(); i += 3) {
        const Vec3 a = v[ix[i]].position;
        const Vec3 n = cross(v[ix[i + 1]].position - a, v[ix[i + 2]].position - a).normalized();
        if (shape == PrimitiveType::Cylinder && std::fabs(n.y) > 0.5f) continue;  // the ends are flat at +-1
        const float d = dot(n, a);
        if (shape == PrimitiveType::Capsule)
            reach = std::min(reach, d - std::fabs(n.y) * 0.5f);
        else
            reach = std::min(reach, d);
    }
    return reach;
}

bool isSolid(PrimitiveType shape) {
    return shape == PrimitiveType::Cube || shape == PrimitiveType::Sphere || shape == PrimitiveType::Capsule ||
           shape == PrimitiveType::Cylinder;
}

}  // namespace

std::shared_ptr<const engine::Mesh> PrimitiveModel::bake(const std::string& name, engine::Quat frame,
                                                         float pixelsPerUnit) const {
    return bakeTogether({{name, this}}, frame, pixelsPerUnit).front();
}

// The coarser cuts of models baked together, each baked the first time a frame wants it.
class PrimitiveModel::Cuts : public engine::MeshCuts {
public:
    Cuts(const std::vector<std::pair<std::string, const PrimitiveModel*>>& models, engine::Quat frame,
         float pixelsPerUnit, int count)
        : frame_(frame), made_(static_cast<size_t>(count)) {
        for (const auto& [name, model] : models) models_.emplace_back(name, *model);
        // Each good for 1/sqrt(2) of the size of the one before, which takes a round piece's
        // sides down by about a sixth.
        for (int k = 0; k < count; ++k) levels_.push_back(pixelsPerUnit *= 0.70710678f);
    }
    const std::vector<float>& levels() const override { return levels_; }
    std::shared_ptr<const engine::Mesh> cut(size_t level, size_t member) const override {
        if (level >= made_.size() || member >= models_.size()) return nullptr;
        if (made_[level].empty()) {
            std::vector<std::pair<std::string, const PrimitiveModel*>> models;
            for (const auto& [name, model] : models_) models.emplace_back(name, &model);
            for (auto& mesh : bakeOnce(models, frame_, levels_[level])) made_[level].push_back(std::move(mesh));
        }
        return made_[level][member];
    }

private:
    std::vector<std::pair<std::string, PrimitiveModel>> models_;
    engine::Quat frame_;
    std::vector<float> levels_;
    mutable std::vector<std::vector<std::shared_ptr<const engine::Mesh>>> made_;
};

std::vector<std::shared_ptr<const engine::Mesh>> PrimitiveModel::bakeTogether(
    const std::vector<std::pair<std::string, const PrimitiveModel*>>& models, engine::Quat frame, float pixelsPerUnit,
    int coarserCuts) {
    std::vector<std::shared_ptr<engine::Mesh>> finest = bakeOnce(models, frame, pixelsPerUnit);
    if (pixelsPerUnit > 0 && coarserCuts > 0) {
        // Every cut of the models is chosen by the box round all of them, so they change together
        // and a triangle left out as hidden in a piece stays hidden.
        Vec3 lo{1e30f, 1e30f, 1e30f}, hi = -lo;
        for (const auto& m : finest) {
            if (m->vertices().empty()) continue;
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], m->boundsMin()[a]);
                hi[a] = std::max(hi[a], m->boundsMax()[a]);
            }
        }
        if (lo.x <= hi.x) {
            auto cuts = std::make_shared<const Cuts>(models, frame, pixelsPerUnit, coarserCuts);
            for (size_t m = 0; m < finest.size(); ++m) finest[m]->setCuts(cuts, m, lo, hi);
        }
    }
    return {finest.begin(), finest.end()};
}

std::vector<std::shared_ptr<engine::Mesh>> PrimitiveModel::bakeOnce(
    const std::vector<std::pair<std::string, const PrimitiveModel*>>& models, engine::Quat frame,
    float pixelsPerUnit) {
    // Every piece of every model, in order, with the model it belongs to.
    std::vector<const Piece*> pieces;
    std::vector<size_t> owner;
    for (size_t m = 0; m < models.size(); ++m)
        for (const Piece& p : models[m].second->pieces_) {
            pieces.push_back(&p);
            owner.push_back(m);
        }
    // Each piece's tessellation, as fine as its largest size on screen needs.
    std::vector<std::shared_ptr<const engine::Mesh>> units;
    units.reserve(pieces.size());
    size_t vertexCount = 0;
    for (const Piece* p : pieces) {
        const int segments = pixelsPerUnit > 0 && engine::PrimitiveMeshes::isRound(p->shape)
                                 ? engine::PrimitiveMeshes::segmentsFor(roundRadius(p->shape, p->size) * pixelsPerUnit)
                                 : 0;
        units.push_back(segments > 0 ? engine::Mesh::primitive(p->shape, segments) : engine::Mesh::primitive(p->shape));
        vertexCount += units.back()->vertices().size();
    }
    std::vector<engine::MeshVertex> vertices(vertexCount);
    std::vector<Solid> solids(pieces.size());
    std::vector<uint32_t> firstVertex(pieces.size());
    engine::MeshVertex* vOut = vertices.data();
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Piece& p = *pieces[k];
        const engine::Mesh& unit = *units[k];
        firstVertex[k] = static_cast<uint32_t>(vOut - vertices.data());
        // A piece is one linear map of the unit shape: worked out once, not for every vertex.
        const engine::Quat turn = frame * p.rotation;
        const Vec3 origin = frame * p.position;
        const Vec3 ax = turn * Vec3{p.size.x, 0, 0}, ay = turn * Vec3{0, p.size.y, 0}, az = turn * Vec3{0, 0, p.size.z};
        // Normals go with the inverse scale; a flat piece keeps the normals of its faces.
        const Vec3 nx = turn * Vec3{p.size.x != 0 ? 1 / p.size.x : 0, 0, 0},
                   ny = turn * Vec3{0, p.size.y != 0 ? 1 / p.size.y : 0, 0},
                   nz = turn * Vec3{0, 0, p.size.z != 0 ? 1 / p.size.z : 0};
        Solid& solid = solids[k];
        solid.shape = p.shape;
        solid.boundsMin = solid.boundsMax = origin;
        for (const engine::MeshVertex& v : unit.vertices()) {
            *vOut = v;
            vOut->position = origin + ax * v.position.x + ay * v.position.y + az * v.position.z;
            vOut->normal = (nx * v.normal.x + ny * v.normal.y + nz * v.normal.z).normalized();
            for (int a = 0; a < 3; ++a) {
                solid.boundsMin[a] = std::min(solid.boundsMin[a], vOut->position[a]);
                solid.boundsMax[a] = std::max(solid.boundsMax[a], vOut->position[a]);
            }
            ++vOut;
        }
        // A flat piece holds nothing.
        if (isSolid(p.shape) && p.size.x != 0 && p.size.y != 0 && p.size.z != 0) {
            solid.toUnit = turn.inverse();
            solid.origin = origin;
            solid.inverseSize = {1 / p.size.x, 1 / p.size.y, 1 / p.size.z};
            solid.reach = innerReach(p.shape, unit);
        } else {
            solid.shape = PrimitiveType::Plane;
        }
    }

    // Triangles inside another piece are never seen: their corners inside a convex piece put all
    // of them inside it, behind its faces. Pieces overlap a good deal (chains of balls, pupils
    // sunk into eyes), so this leaves out much of a model.
    std::vector<std::vector<uint32_t>> kept(models.size());
    for (size_t k = 0; k < pieces.size(); ++k) {
        const auto& ix = units[k]->indices();
        for (size_t i = 0; i < ix.size(); i += 3) {
            const uint32_t a = firstVertex[k] + ix[i], b = firstVertex[k] + ix[i + 1], c = firstVertex[k] + ix[i + 2];
            bool hidden = false;
            for (size_t q = 0; q < solids.size() && !hidden; ++q)
                hidden = q != k && solids[q].holds(vertices[a].position) && solids[q].holds(vertices[b].position) &&
                         solids[q].holds(vertices[c].position);
            if (!hidden) kept[owner[k]].insert(kept[owner[k]].end(), {a, b, c});
        }
    }
    // Each model's largest box that one of its solid pieces holds: the renderer leaves out what
    // lies behind it.
    std::vector<float> boxVolume(models.size(), 0);
    std::vector<engine::Mat4> box(models.size());
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Solid& solid = solids[k];
        Vec3 inner;  // the box's size in the unit shape's measures
        constexpr float kSqrt2 = 1.41421356f, kSqrt3 = 1.73205081f;
        switch (solid.shape) {
            case PrimitiveType::Cube: inner = {1, 1, 1}; break;
            case PrimitiveType::Sphere: inner = Vec3{1, 1, 1} * (2 * solid.reach / kSqrt3); break;
            case PrimitiveType::Cylinder: inner = {kSqrt2 * solid.reach, 2, kSqrt2 * solid.reach}; break;
            case PrimitiveType::Capsule: inner = {kSqrt2 * solid.reach, 1, kSqrt2 * solid.reach}; break;
            default: continue;
        }
        const Piece& p = *pieces[k];
        const Vec3 size{p.size.x * inner.x, p.size.y * inner.y, p.size.z * inner.z};
        const float volume = std::fabs(size.x * size.y * size.z);
        if (!(volume > boxVolume[owner[k]])) continue;
        boxVolume[owner[k]] = volume;
        box[owner[k]] = engine::Mat4::trs(solid.origin, frame * p.rotation, size);
    }
    // Each model keeps the vertices its triangles use, in their order.
    std::vector<std::shared_ptr<engine::Mesh>> out;
    std::vector<uint32_t> renumber(vertices.size(), UINT32_MAX);
    for (size_t m = 0; m < models.size(); ++m) {
        std::vector<engine::MeshVertex> used;
        for (uint32_t& i : kept[m]) {
            if (renumber[i] == UINT32_MAX) {
                renumber[i] = static_cast<uint32_t>(used.size());
                used.push_back(vertices[i]);
            }
            i = renumber[i];
        }
        auto mesh = std::make_shared<engine::Mesh>(models[m].first, std::move(used), std::move(kept[m]));
        if (boxVolume[m] > 0) mesh->setSolidBox(box[m]);
        out.push_back(std::move(mesh));
    }
    return out;
}
