/*
 * Keeps a local pose per object and derives world poses and matrices from the parent chain on
 * demand. A write goes through touch, which stamps the transform, marks the cached world values
 * here and below as stale, and tells the world's watcher about affected slots. World setters
 * convert into the parent's space and then use the local setters, so they share that path. Counts
 * of watched transforms, kept up the parent chain, let a write skip subtrees nobody watches.
 */
#include "platform/core/Transform.h"

#include <cstring>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// Shared by all transforms, so stamps from different objects compare by write order.
uint64_t gStampCounter = 0;
}

void Transform::staleBelow() {
    if (worldStale_ && poseStale_) return;
    worldStale_ = true;
    poseStale_ = true;
    for (int i = 0; i < owner_->childCount(); ++i) owner_->child(i).transform().staleBelow();
}

void Transform::touch() {
    stamp_ = ++gStampCounter;
    staleBelow();
    if (watchedBelow_ == 0) return;
    if (World* w = owner_->world())
        if (TransformWatcher* watcher = w->transformWatcher()) report(*watcher, false, false);
}

void Transform::reportAllBelow() {
    if (watchedBelow_ == 0) return;
    if (World* w = owner_->world())
        if (TransformWatcher* watcher = w->transformWatcher()) report(*watcher, false, true);
}

void Transform::report(TransformWatcher& w, bool belowGroup, bool all) {
    // A grouped slot is skipped when the move came from its group or above, but reported when the
    // move began below the group, as its place in the group then changed.
    if (watchSlot_ >= 0 && (all || !belowGroup || !watchInGroup_)) w.transformMoved(watchSlot_);
    const bool group = belowGroup || watchIsGroup_;
    for (int i = 0; i < owner_->childCount(); ++i) {
        Transform& t = owner_->child(i).transform();
        if (all || !group ? t.watchedBelow_ : t.ungroupedBelow_) t.report(w, group, all);
    }
}

void Transform::setWatch(int32_t slot, bool inGroup, bool isGroup) {
    const int watchedBefore = watchSlot_ >= 0, ungroupedBefore = watchSlot_ >= 0 && !watchInGroup_;
    watchSlot_ = slot < 0 ? -1 : slot;
    watchInGroup_ = slot >= 0 && inGroup;
    watchIsGroup_ = slot >= 0 && isGroup;
    const int watched = watchSlot_ >= 0, ungrouped = watchSlot_ >= 0 && !watchInGroup_;
    // Moving from slot 3 to slot 5 changes neither count and ends here; turning an ungrouped slot
    // into a grouped one gives dw 0 and du -1.
    const int dw = watched - watchedBefore, du = ungrouped - ungroupedBefore;
    if (dw == 0 && du == 0) return;
    for (Transform* t = this; t; t = t->parent()) {
        t->watchedBelow_ = static_cast<uint32_t>(static_cast<int>(t->watchedBelow_) + dw);
        t->ungroupedBelow_ = static_cast<uint32_t>(static_cast<int>(t->ungroupedBelow_) + du);
    }
}

void Transform::countInParents(int sign) const {
    if (watchedBelow_ == 0) return;
    const int dw = sign * static_cast<int>(watchedBelow_), du = sign * static_cast<int>(ungroupedBelow_);
    // Starts above this transform, whose own counts stay right as its subtree moves.
    for (Transform* t = parent(); t; t = t->parent()) {
        t->watchedBelow_ = static_cast<uint32_t>(static_cast<int>(t->watchedBelow_) + dw);
        t->ungroupedBelow_ = static_cast<uint32_t>(static_cast<int>(t->ungroupedBelow_) + du);
    }
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

const Transform::WorldPose& Transform::worldPose() const {
    if (!poseStale_) return pose_;
    if (const Transform* p = parent()) {
        // Recursion brings the parent up to date first. A parent at (10, 0, 0) with scale 2 and no
        // rotation puts local (1, 0, 0) at (12, 0, 0).
        const WorldPose& up = p->worldPose();
        pose_ = {up.position + up.rotation * scale(up.scale, localPosition_), (up.rotation * localRotation_).normalized(),
                 scale(up.scale, localScale_)};
    } else {
        pose_ = {localPosition_, localRotation_, localScale_};
    }
    poseStale_ = false;
    return pose_;
}

Vec3 Transform::position() const { return parent() ? worldPose().position : localPosition_; }

Quat Transform::rotation() const { return parent() ? worldPose().rotation : localRotation_; }

Vec3 Transform::lossyScale() const { return parent() ? worldPose().scale : localScale_; }

static Vec3 safeDivide(Vec3 a, Vec3 b) {
    // A scale near zero cannot be undone; that axis yields 0 instead of infinity or NaN.
    auto d = [](float x, float y) { return std::fabs(y) < 1e-12f ? 0.0f : x / y; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

void Transform::setPosition(Vec3 p) {
    const Transform* par = parent();
    if (!par) {
        setLocalPosition(p);
        return;
    }
    // Undoes the parent's offset, then rotation, then scale, the reverse of worldPose.
    setLocalPosition(safeDivide(par->rotation().inverse() * (p - par->position()), par->lossyScale()));
}

void Transform::setRotation(Quat q) {
    const Transform* par = parent();
    setLocalRotation(par ? par->rotation().inverse() * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::rotate(Vec3 deg, bool worldSpace) {
    Quat d = Quat::euler(deg);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (worldSpace)
        setRotation(d * rotation());
    else
        setLocalRotation(localRotation_ * d);
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float deg) {
    Quat q = Quat::axisAngle(axis, deg);
    Vec3 p = position();
    // Half a turn about the y axis through the origin takes (1, 0, 0) to (-1, 0, 0); the object
    // turns by the same amount.
    setPosition(point + q * (p - point));
    setRotation(q * rotation());
}

Vec3 Transform::transformPoint(Vec3 local) const { return position() + rotation() * scale(lossyScale(), local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return safeDivide(rotation().inverse() * (world - position()), lossyScale());
}

Mat4 Transform::localToWorld() const {
    if (!worldStale_) return *world_;
    if (!world_) world_ = std::make_unique<Mat4>();
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    *world_ = p ? p->localToWorld() * local : local;
    // Cleared after the parent's matrix was brought up to date, which staleBelow relies on when it
    // stops early.
    worldStale_ = false;
    return *world_;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    owner_->setParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return owner_->childCount(); }
Transform& Transform::child(int i) const { return owner_->child(i).transform(); }
int Transform::siblingIndex() const { return owner_->siblingIndex(); }

Transform* Transform::find(const char* path) const {
    GameObject* g = owner_->findChild(path);
    return g ? &g->transform() : nullptr;
}

uint64_t Transform::worldStamp() const {
    uint64_t s = stamp_;
    // The newest write on the path to the root wins: own stamp 5 under a parent stamped 9 gives 9.
    for (const Transform* p = parent(); p; p = p->parent())
        if (p->stamp_ > s) s = p->stamp_;
    return s;
}

void Transform::copyPoseFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
    touch();
}

}  // namespace engine
