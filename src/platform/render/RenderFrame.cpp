#include "platform/render/RenderFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace engine {

void RenderFrame::reset() {
    for (size_t i = 0; i < used_; ++i) batches_[i].instances.clear();
    // Keep batches (and their capacity) but let go of meshes nobody draws any more.
    for (size_t i = used_; i < batches_.size(); ++i) batches_[i].mesh.reset();
    used_ = 0;
    lastHit_ = 0;
    order_.clear();
    overlay.clear();
    hasCamera = false;
    cullOutsideView = false;
    occluders_.clear();
}

// The box's centre and half axes in clip space; the box is outside when, for one of the six
// planes of the view, its centre lies further out than the half axes reach back.
bool RenderFrame::outsideView(Vec3 lo, Vec3 hi, const Mat4& model) const {
    const float local[4][4] = {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f, 1},
                               {(hi.x - lo.x) * 0.5f, 0, 0, 0},
                               {0, (hi.y - lo.y) * 0.5f, 0, 0},
                               {0, 0, (hi.z - lo.z) * 0.5f, 0}};
    const float* mm = model.m;
    const float* vp = viewProjection.m;
    float clip[4][4];
    for (int v = 0; v < 4; ++v) {
        float world[4];
        for (int r = 0; r < 4; ++r)
            world[r] =
                mm[r] * local[v][0] + mm[4 + r] * local[v][1] + mm[8 + r] * local[v][2] + mm[12 + r] * local[v][3];
        for (int r = 0; r < 4; ++r)
            clip[v][r] = vp[r] * world[0] + vp[4 + r] * world[1] + vp[8 + r] * world[2] + vp[12 + r] * world[3];
    }
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // Inside this plane: w + sign * coordinate >= 0.
            auto along = [&](int v) { return clip[v][3] + sign * clip[v][axis]; };
            const float reach = std::fabs(along(1)) + std::fabs(along(2)) + std::fabs(along(3));
            if (along(0) + reach < 0) return true;
        }
    return false;
}

namespace {

Vec3 times(const float* m, Vec3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// The unit box less a margin, so that what touches its faces (a part on the body) stays.
constexpr float kBoxHalf = 0.5f - 1e-3f;

// Whether p + t d for some t in [0, tMax] lies inside the box.
bool crossesBox(Vec3 p, Vec3 d, float tMax) {
    float t0 = 0, t1 = tMax;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(d[a]) < 1e-12f) {
            if (std::fabs(p[a]) >= kBoxHalf) return false;
            continue;
        }
        float ta = (-kBoxHalf - p[a]) / d[a], tb = (kBoxHalf - p[a]) / d[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 >= t1) return false;
    }
    return true;
}

}  // namespace

// A box hides only when it is drawn whole: turned the right way out (not mirrored) and wholly in
// front of the near plane.
void RenderFrame::noteOccluder(const Mat4& box) {
    const float* b = box.m;
    const float volume = b[0] * (b[5] * b[10] - b[6] * b[9]) - b[4] * (b[1] * b[10] - b[2] * b[9]) +
                         b[8] * (b[1] * b[6] - b[2] * b[5]);
    if (!(volume > 0)) return;
    if (occluders_.size() == kMaxOccluders && volume <= occluders_.back().volume) return;
    const Mat4 clip = viewProjection * box;
    for (int c = 0; c < 8; ++c) {
        const float x = c & 1 ? 0.5f : -0.5f, y = c & 2 ? 0.5f : -0.5f, z = c & 4 ? 0.5f : -0.5f;
        const float* m = clip.m;
        const float w = m[3] * x + m[7] * y + m[11] * z + m[15];
        const float depth = m[2] * x + m[6] * y + m[10] * z + m[14];
        if (!(w > 0) || !(depth + w > 1e-4f * w)) return;
    }
    if (occluders_.size() == kMaxOccluders) occluders_.pop_back();
    Occluder o{box.inverse(), volume};
    auto at = std::find_if(occluders_.begin(), occluders_.end(), [&](const Occluder& q) { return q.volume < volume; });
    occluders_.insert(at, o);
}

// The region behind a convex box is convex, so a box whose eight corners lie in it lies in it.
bool RenderFrame::hiddenBehind(const Occluder& o, const Mesh& mesh, const float* model) const {
    Mat4 m;
    std::memcpy(m.m, model, sizeof m.m);
    const Mat4 toBox = o.toBox * m;
    // An orthographic view looks along one direction; a perspective one from the camera's place.
    const bool parallel = projection.m[11] == 0;
    const Vec3 eye = o.toBox.transformPoint(cameraPosition);
    const Vec3 towardEye = o.toBox.transformDirection(-cameraForward);
    const Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    for (int c = 0; c < 8; ++c) {
        const Vec3 p = times(toBox.m, {c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z});
        const bool hidden = parallel ? crossesBox(p, towardEye, 1e30f) : crossesBox(p, eye - p, 1);
        if (!hidden) return false;
    }
    return true;
}

void RenderFrame::cullHidden() {
    for (size_t i = 0; i < used_; ++i) {
        MeshBatch& b = batches_[i];
        auto hidden = [&](const InstanceData& d) {
            for (const Occluder& o : occluders_)
                if (hiddenBehind(o, *b.mesh, d.model)) return true;
            return false;
        };
        b.instances.erase(std::remove_if(b.instances.begin(), b.instances.end(), hidden), b.instances.end());
    }
}

float RenderFrame::pixelsPerUnit(const Mesh& mesh, const Mat4& model) const {
    const Vec3 lo = mesh.cutBoundsMin(), hi = mesh.cutBoundsMax();
    const float* mm = model.m;
    const Vec3 centre = times(mm, (lo + hi) * 0.5f);
    // The longest of the model's axes, and the bounds' ball in the world.
    const float scale = std::sqrt(std::max({mm[0] * mm[0] + mm[1] * mm[1] + mm[2] * mm[2],
                                            mm[4] * mm[4] + mm[5] * mm[5] + mm[6] * mm[6],
                                            mm[8] * mm[8] + mm[9] * mm[9] + mm[10] * mm[10]}));
    const float radius = scale * (hi - lo).magnitude() * 0.5f;
    const float* vp = viewProjection.m;
    const float w = vp[3] * centre.x + vp[7] * centre.y + vp[11] * centre.z + vp[15];
    // How far clip w changes a world unit: 1 with perspective, 0 looking straight without.
    const float wRate = std::sqrt(vp[3] * vp[3] + vp[7] * vp[7] + vp[11] * vp[11]);
    const float nearest = w - radius * wRate;
    if (!(nearest > 1e-3f)) return std::numeric_limits<float>::infinity();
    // Away from the middle of the view a shape is drawn longer towards the edge, by the distance
    // over the depth.
    const float offAxis = wRate > 0 ? std::max(1.0f, (centre - cameraPosition).magnitude() * wRate / w) : 1.0f;
    return scale * projection.m[5] * static_cast<float>(height) * 0.5f / nearest * offAxis;
}

void RenderFrame::add(const std::shared_ptr<const Mesh>& given, bool lit, bool twoSided, const Mat4& model,
                      Color color) {
    if (!given || given->indices().empty()) return;
    std::shared_ptr<const Mesh> coarser;
    if (cullOutsideView && given->cuts()) {
        const float need = pixelsPerUnit(*given, model);
        const std::vector<float>& levels = given->cuts()->levels();
        size_t level = levels.size();
        for (size_t k = 0; k < levels.size(); ++k)
            if (need <= levels[k]) level = k;
        if (level < levels.size()) coarser = given->cuts()->cut(level, given->cutMember());
        if (coarser && coarser->indices().empty()) return;  // all of it hidden in the meshes cut with it
    }
    const std::shared_ptr<const Mesh>& mesh = coarser ? coarser : given;
    if (cullOutsideView && outsideView(*mesh, model)) return;
    const bool transparent = color.a < 0.999f;
    if (cullOutsideView && !transparent && mesh->solidBox()) noteOccluder(model * *mesh->solidBox());
    auto matches = [&](const MeshBatch& b) {
        return b.mesh.get() == mesh.get() && b.lit == lit && b.twoSided == twoSided && b.transparent == transparent;
    };
    size_t slot = used_;
    // Neighbouring renderers mostly share a mesh, so try the last batch first.
    if (lastHit_ < used_ && matches(batches_[lastHit_])) {
        slot = lastHit_;
    } else {
        for (size_t i = 0; i < used_; ++i)
            if (matches(batches_[i])) {
                slot = i;
                break;
            }
    }
    if (slot == used_) {
        if (used_ == batches_.size()) batches_.emplace_back();
        MeshBatch& b = batches_[used_++];
        b.mesh = mesh;
        b.lit = lit;
        b.twoSided = twoSided;
        b.transparent = transparent;
        b.instances.clear();
    }
    lastHit_ = slot;
    InstanceData d;
    std::memcpy(d.model, model.m, sizeof d.model);
    d.color[0] = color.r;
    d.color[1] = color.g;
    d.color[2] = color.b;
    d.color[3] = color.a;
    batches_[slot].instances.push_back(d);
}

// The face planes of a closed convex mesh (every edge joins two triangles, every vertex lies on
// the inner side of every face): a point is inside the solid when it is inside every plane. Any
// other mesh has none, and hides nothing.
const std::vector<RenderFrame::Plane>& RenderFrame::hullOf(const Mesh& mesh) {
    auto known = hulls_.find(mesh.id());
    if (known != hulls_.end()) return known->second;
    if (hulls_.size() > 4096) hulls_.clear();
    std::vector<Plane> planes;
    const auto& vs = mesh.vertices();
    const auto& idx = mesh.indices();
    const Vec3 size = mesh.boundsMax() - mesh.boundsMin();
    const float tolerance = 1e-4f * size.magnitude();
    // Large meshes are left out: finding their faces would cost more than what they could hide.
    bool closed = size.x > 0 && size.y > 0 && size.z > 0 && idx.size() % 3 == 0 && mesh.triangleCount() <= 2048;
    // Edges by the positions of their ends: a closed surface uses each one once each way.
    std::map<std::array<float, 6>, int> edges;
    for (size_t t = 0; closed && t < idx.size(); t += 3) {
        if (idx[t] >= vs.size() || idx[t + 1] >= vs.size() || idx[t + 2] >= vs.size()) {
            closed = false;
            break;
        }
        const Vec3 p[3] = {vs[idx[t]].position, vs[idx[t + 1]].position, vs[idx[t + 2]].position};
        for (int e = 0; e < 3; ++e) {
            const Vec3 a = p[e], b = p[(e + 1) % 3];
            std::array<float, 6> key{a.x, a.y, a.z, b.x, b.y, b.z}, back{b.x, b.y, b.z, a.x, a.y, a.z};
            if (key == back) continue;
            const bool forward = key < back;
            edges[forward ? key : back] += forward ? 1 : -1;
        }
        const Vec3 n = cross(p[1] - p[0], p[2] - p[0]);
        const float length = n.magnitude();
        if (!(length > 1e-12f)) continue;
        const Vec3 unit = n * (1.0f / length);
        const float d = dot(unit, p[0]);
        bool seen = false;
        for (const Plane& q : planes) seen = seen || (dot(q.normal, unit) > 1 - 1e-6f && std::fabs(q.d - d) <= tolerance);
        if (!seen) planes.push_back({unit, d});
    }
    for (const auto& [edge, balance] : edges) closed = closed && balance == 0;
    for (const Plane& q : planes)
        for (const MeshVertex& v : vs) closed = closed && dot(q.normal, v.position) <= q.d + tolerance;
    if (!closed || planes.size() < 4) planes.clear();
    return hulls_.emplace(mesh.id(), std::move(planes)).first->second;
}

// An instance whose box lies wholly inside an opaque closed convex instance cannot be seen, as
// long as the view's near plane cuts nothing off the enclosing one: its near faces then cover it
// in every pixel. A small margin keeps faces that meet the enclosing faces (which the depth test
// might let through) in the frame.
void RenderFrame::dropEnclosed() {
    struct Enclosure {
        const InstanceData* self;
        Mat4 toLocal;
        const std::vector<Plane>* planes;  // in its own coordinates
        float margin;
        Vec3 worldLo, worldHi;  // the world box round it
        float volume;           // of its mesh's box in the world
    };
    std::vector<Enclosure> boxes;
    const float a22 = projection.at(2, 2), a23 = projection.at(2, 3);
    const bool perspective = projection.at(3, 2) != 0;
    const float zNear = perspective ? a23 / (a22 - 1) : (a23 + 1) / a22;
    if (!(zNear >= 0)) return;
    auto corner = [](Vec3 lo, Vec3 hi, int k) {
        return Vec3{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
    };
    auto worldOf = [](const InstanceData& d, Vec3 p) {
        const float* m = d.model;
        return Vec3{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                    m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    };
    for (size_t b = 0; b < used_; ++b) {
        const MeshBatch& batch = batches_[b];
        if (batch.transparent) continue;
        const std::vector<Plane>& planes = hullOf(*batch.mesh);
        if (planes.empty()) continue;
        const Vec3 lo = batch.mesh->boundsMin(), hi = batch.mesh->boundsMax();
        for (const InstanceData& d : batch.instances) {
            Enclosure e;
            e.self = &d;
            e.worldLo = {1e30f, 1e30f, 1e30f};
            e.worldHi = {-1e30f, -1e30f, -1e30f};
            bool beyondNear = true;
            for (int k = 0; k < 8 && beyondNear; ++k) {
                const Vec3 w = worldOf(d, corner(lo, hi, k));
                beyondNear = -view.transformPoint(w).z > zNear;
                e.worldLo = {std::fmin(e.worldLo.x, w.x), std::fmin(e.worldLo.y, w.y), std::fmin(e.worldLo.z, w.z)};
                e.worldHi = {std::fmax(e.worldHi.x, w.x), std::fmax(e.worldHi.y, w.y), std::fmax(e.worldHi.z, w.z)};
            }
            if (!beyondNear) continue;
            // A mirrored instance is drawn inside out (its far faces show), so it hides nothing.
            const float* m = d.model;
            const float volume = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
                                 m[8] * (m[1] * m[6] - m[2] * m[5]);
            if (!(volume > 0)) continue;
            Mat4 model;
            std::memcpy(model.m, d.model, sizeof model.m);
            e.toLocal = model.inverse();
            e.planes = &planes;
            e.margin = 1e-3f * (hi - lo).magnitude();
            e.volume = volume * (hi.x - lo.x) * (hi.y - lo.y) * (hi.z - lo.z);
            boxes.push_back(e);
        }
    }
    if (boxes.empty()) return;
    // Each instance is tested against every enclosure, so a board of many cubes would cost its
    // square: only the largest, which hold by far the most, are kept.
    if (boxes.size() > kMaxEnclosures) {
        std::nth_element(boxes.begin(), boxes.begin() + kMaxEnclosures, boxes.end(),
                         [](const Enclosure& a, const Enclosure& b) { return a.volume > b.volume; });
        boxes.resize(kMaxEnclosures);
    }
    for (size_t b = 0; b < used_; ++b) {
        MeshBatch& batch = batches_[b];
        const Vec3 lo = batch.mesh->boundsMin(), hi = batch.mesh->boundsMax();
        auto enclosed = [&](const InstanceData& d) {
            Vec3 corners[8];
            Vec3 wlo{1e30f, 1e30f, 1e30f}, whi{-1e30f, -1e30f, -1e30f};
            for (int k = 0; k < 8; ++k) {
                corners[k] = worldOf(d, corner(lo, hi, k));
                wlo = {std::fmin(wlo.x, corners[k].x), std::fmin(wlo.y, corners[k].y), std::fmin(wlo.z, corners[k].z)};
                whi = {std::fmax(whi.x, corners[k].x), std::fmax(whi.y, corners[k].y), std::fmax(whi.z, corners[k].z)};
            }
            for (const Enclosure& e : boxes) {
                if (e.self == &d || wlo.x < e.worldLo.x || wlo.y < e.worldLo.y || wlo.z < e.worldLo.z ||
                    whi.x > e.worldHi.x || whi.y > e.worldHi.y || whi.z > e.worldHi.z)
                    continue;
                bool inside = true;
                for (int k = 0; k < 8 && inside; ++k) {
                    const Vec3 p = e.toLocal.transformPoint(corners[k]);
                    for (const Plane& q : *e.planes) inside = inside && dot(q.normal, p) < q.d - e.margin;
                }
                if (inside) return true;
            }
            return false;
        };
        // A batch's own instances are all tested before any leaves it (they may enclose each other).
        hidden_.assign(batch.instances.size(), 0);
        for (size_t i = 0; i < batch.instances.size(); ++i) hidden_[i] = enclosed(batch.instances[i]) ? 1 : 0;
        size_t kept = 0;
        for (size_t i = 0; i < batch.instances.size(); ++i)
            if (!hidden_[i]) batch.instances[kept++] = batch.instances[i];
        batch.instances.resize(kept);
    }
}

void RenderFrame::finish() {
    if (!occluders_.empty()) cullHidden();
    if (cullOutsideView && hasCamera) dropEnclosed();
    order_.clear();
    for (size_t i = 0; i < used_; ++i)
        if (!batches_[i].transparent && !batches_[i].instances.empty()) order_.push_back(i);
    for (size_t i = 0; i < used_; ++i) {
        if (!batches_[i].transparent || batches_[i].instances.empty()) continue;
        order_.push_back(i);
        Vec3 eye = cameraPosition, fwd = cameraForward;
        auto depth = [&](const InstanceData& d) { return dot(Vec3{d.model[12], d.model[13], d.model[14]} - eye, fwd); };
        std::stable_sort(batches_[i].instances.begin(), batches_[i].instances.end(),
                         [&](const InstanceData& a, const InstanceData& b) { return depth(a) > depth(b); });
    }
}

namespace {

// A mesh of two triangles that make up the rectangle of its bounds in a plane across one local
// axis, both facing the same way along it: which axis, and the facing (+1 along it, -1 against).
bool flatRectangle(const Mesh& mesh, int& axis, float& facing) {
    // One colour all over: the instance's (a mesh with colours of its own is not taken).
    if (mesh.triangleCount() != 2 || mesh.texture() || !mesh.colors().empty()) return false;
    const auto& vs = mesh.vertices();
    const auto& idx = mesh.indices();
    const Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax(), size = hi - lo;
    axis = -1;
    for (int a = 0; a < 3; ++a)
        if (size[a] == 0) {
            if (axis >= 0) return false;
            axis = a;
        }
    if (axis < 0) return false;
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const float tol = 1e-5f * std::max(size[u], size[v]);
    facing = 0;
    int corners[2][3];  // bit 0: the far end along u, bit 1: along v
    for (int t = 0; t < 2; ++t) {
        Vec3 p[3];
        for (int k = 0; k < 3; ++k) {
            const uint32_t i = idx[static_cast<size_t>(t * 3 + k)];
            if (i >= vs.size()) return false;
            p[k] = vs[i].position;
            const Vec3 n = vs[i].normal;
            const float side = n[axis] > 0 ? 1.0f : n[axis] < 0 ? -1.0f : 0.0f;
            if (side == 0 || (facing != 0 && side != facing) ||
                std::fabs(n[u]) + std::fabs(n[v]) > 1e-6f * std::fabs(n[axis]))
                return false;
            facing = side;
            const bool uLo = std::fabs(p[k][u] - lo[u]) <= tol, uHi = std::fabs(p[k][u] - hi[u]) <= tol;
            const bool vLo = std::fabs(p[k][v] - lo[v]) <= tol, vHi = std::fabs(p[k][v] - hi[v]) <= tol;
            if (!(uLo || uHi) || !(vLo || vHi)) return false;
            corners[t][k] = (uHi ? 1 : 0) | (vHi ? 2 : 0);
        }
        // Wound the way its normals face.
        if (!(cross(p[1] - p[0], p[2] - p[0])[axis] * facing > 0)) return false;
    }
    // Three corners each, two of them shared, and those two opposite: the halves of the rectangle.
    int shared = 0, sharedBits = 0;
    for (int a : corners[0])
        for (int b : corners[1])
            if (a == b) {
                ++shared;
                sharedBits ^= a;
            }
    return shared == 2 && sharedBits == 3;
}

}  // namespace

bool RenderFrame::coveringFloor(int x0, int y0, int x1, int y1, CoveringFloor& out) const {
    if (!hasCamera || x1 <= x0 || y1 <= y0 || width <= 0 || height <= 0) return false;
    const Mat4 vp = projection * view, toWorld = vp.inverse();
    // The rays through the part's corners, from the near plane to the far one.
    Vec3 nearAt[4], farAt[4];
    for (int c = 0; c < 4; ++c) {
        const float x = 2.0f * static_cast<float>(c & 1 ? x1 : x0) / static_cast<float>(width) - 1;
        const float y = 2.0f * static_cast<float>(c & 2 ? y1 : y0) / static_cast<float>(height) - 1;
        nearAt[c] = toWorld.transformPoint({x, y, -1});
        farAt[c] = toWorld.transformPoint({x, y, 1});
    }
    bool found = false;
    float nearest = 0;
    // Sprites and particles are flat rectangles too: a frame of many tries only the first few.
    size_t tries = 0;
    for (size_t bi = 0; bi < order_.size() && tries < kMaxFloorTries; ++bi) {
        const MeshBatch& b = batches_[order_[bi]];
        int axis = 0;
        float facing = 0;
        if (b.transparent || !flatRectangle(*b.mesh, axis, facing)) continue;
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const Vec3 lo = b.mesh->boundsMin(), hi = b.mesh->boundsMax();
        const float mu = 1e-4f * (hi[u] - lo[u]), mv = 1e-4f * (hi[v] - lo[v]);
        for (size_t ii = 0; ii < b.instances.size() && tries < kMaxFloorTries; ++ii, ++tries) {
            const InstanceData& d = b.instances[ii];
            const float* m = d.model;
            const float det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
                              m[8] * (m[1] * m[6] - m[2] * m[5]);
            // A mirrored one is drawn inside out: its face is culled.
            if (d.color[3] < 1 || !(det > 0)) continue;
            Mat4 model;
            std::memcpy(model.m, m, sizeof model.m);
            const Mat4 toLocal = model.inverse(), toClip = vp * model;
            bool covers = true;
            float reach = 0;
            for (int c = 0; c < 4 && covers; ++c) {
                const Vec3 a = toLocal.transformPoint(nearAt[c]), e = toLocal.transformPoint(farAt[c]);
                const float along = e[axis] - a[axis];
                // Its front face towards the camera.
                if (!(along * facing < 0)) {
                    covers = false;
                    break;
                }
                const float t = (lo[axis] - a[axis]) / along;
                const Vec3 hit = a + (e - a) * t;
                float clip[4];
                for (int r = 0; r < 4; ++r)
                    clip[r] = toClip.m[r] * hit.x + toClip.m[4 + r] * hit.y + toClip.m[8 + r] * hit.z + toClip.m[12 + r];
                // Inside its edges, and within the depth range with room to spare for the depth
                // buffer's steps (a floor on the far plane would fail the depth test).
                covers = t > 0 && t < 1 && hit[u] > lo[u] + mu && hit[u] < hi[u] - mu && hit[v] > lo[v] + mv &&
                         hit[v] < hi[v] - mv && clip[3] > 0 && std::fabs(clip[2]) < (1 - 1e-5f) * clip[3];
                reach += t;
            }
            if (!covers || (found && reach >= nearest)) continue;
            found = true;
            nearest = reach;
            out.batch = bi;
            out.instance = ii;
            // Shaded as the vertex shader does: R S^-1 n is the normal's true direction.
            Color col{d.color[0], d.color[1], d.color[2], 1};
            if (b.lit) {
                const Vec3 n0 = b.mesh->vertices()[b.mesh->indices()[0]].normal;
                const Vec3 c0{m[0], m[1], m[2]}, c1{m[4], m[5], m[6]}, c2{m[8], m[9], m[10]};
                const Vec3 s2{std::max(dot(c0, c0), 1e-12f), std::max(dot(c1, c1), 1e-12f),
                              std::max(dot(c2, c2), 1e-12f)};
                const Vec3 n = c0 * (n0.x / s2.x) + c1 * (n0.y / s2.y) + c2 * (n0.z / s2.z);
                const float lambert = std::max(dot(n, towardLight) / std::sqrt(std::max(dot(n, n), 1e-24f)), 0.0f);
                col.r *= ambient + (1 - ambient) * lambert * lightColor.r;
                col.g *= ambient + (1 - ambient) * lambert * lightColor.g;
                col.b *= ambient + (1 - ambient) * lambert * lightColor.b;
            }
            out.color = col;
            // Its plane in the world, positive on the side it faces.
            float p[4];
            for (int k = 0; k < 4; ++k) p[k] = facing * toLocal.at(axis, k);
            p[3] -= facing * lo[axis];
            const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            for (int k = 0; k < 4; ++k) out.plane[k] = p[k] / len;
        }
    }
    return found;
}

size_t RenderFrame::instanceCount() const {
    size_t n = 0;
    for (size_t i = 0; i < used_; ++i) n += batches_[i].instances.size();
    return n;
}

}  // namespace engine
