#include "platform/render/RenderFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
}

// The box's centre and half axes in clip space; the box is outside when, for one of the six
// planes of the view, its centre lies further out than the half axes reach back.
bool RenderFrame::outsideView(const Mesh& mesh, const Mat4& model) const {
    const Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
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

void RenderFrame::add(const std::shared_ptr<const Mesh>& mesh, bool lit, bool twoSided, const Mat4& model,
                      Color color) {
    if (!mesh || mesh->indices().empty()) return;
    if (cullOutsideView && outsideView(*mesh, model)) return;
    const bool transparent = color.a < 0.999f;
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

void RenderFrame::finish() {
    order_.clear();
    for (size_t i = 0; i < used_; ++i)
        if (!batches_[i].transparent) order_.push_back(i);
    for (size_t i = 0; i < used_; ++i) {
        if (!batches_[i].transparent) continue;
        order_.push_back(i);
        Vec3 eye = cameraPosition, fwd = cameraForward;
        auto depth = [&](const InstanceData& d) { return dot(Vec3{d.model[12], d.model[13], d.model[14]} - eye, fwd); };
        std::stable_sort(batches_[i].instances.begin(), batches_[i].instances.end(),
                         [&](const InstanceData& a, const InstanceData& b) { return depth(a) > depth(b); });
    }
}

size_t RenderFrame::instanceCount() const {
    size_t n = 0;
    for (size_t i = 0; i < used_; ++i) n += batches_[i].instances.size();
    return n;
}

}  // namespace engine
