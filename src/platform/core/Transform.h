#pragma once
// Position, rotation and scale of a GameObject, local to its parent. The hierarchy itself lives on
// GameObject; Transform offers the parent/child view of it and the world-space maths.
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

// Hears of the moves of the transforms it watches (the physics world, one per world): a write to a
// watched transform, or to any of its parents, reports the transform's slot. Some slots are kept
// relative to a group transform above them: a move of the group or of anything above it leaves
// their place in the group as it was, so it is not reported to them.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    virtual void transformMoved(int32_t slot) = 0;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    // Turns by Euler angles, in local space (the default) or about the world axes.
    void rotate(Vec3 deg, bool worldSpace = false);
    void rotateAround(Vec3 point, Vec3 axis, float deg);

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }
    Mat4 localToWorld() const;

    // Hierarchy view.
    Transform* parent() const;
    // Keeps the world pose by default; the child goes last among its new siblings.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& child(int i) const;
    int siblingIndex() const;
    Transform* find(const char* path) const;

    // A stamp that grows whenever this transform or any parent was written; the physics layer uses
    // it to tell code-driven moves from its own write-backs.
    uint64_t worldStamp() const;
    uint64_t ownStamp() const { return stamp_; }

    void copyPoseFrom(const Transform& o);

    // Watching, for the world's TransformWatcher: the slot it is told (-1: not watched), whether the
    // slot keeps to the group above it, and whether this transform is a group.
    void setWatch(int32_t slot, bool inGroup, bool isGroup);
    int32_t watchSlot() const { return watchSlot_; }
    // Reports every watched slot here and below, groups or not (the tree above them changed).
    void reportAllBelow();

private:
    friend class GameObject;
    void touch();
    void report(TransformWatcher& w, bool belowGroup, bool all);
    // Adds the watch counts of this subtree to every parent, or takes them away.
    void countInParents(int sign) const;
    GameObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t stamp_ = 0;
    // Marks the kept world matrices here and below as out of date; stops where one already is,
    // as a kept matrix is only ever up to date under a parent whose matrix is.
    void staleBelow();
    // localToWorld as last worked out, made for the transforms that are drawn and their parents
    // only; stale once this transform or a parent is written.
    mutable std::unique_ptr<Mat4> world_;
    mutable bool worldStale_ = true;
    // The world position, rotation and scale as last worked out (each from the parent's, as
    // position() and the others do), stale with the matrix.
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const WorldPose& worldPose() const;
    mutable WorldPose pose_{};
    mutable bool poseStale_ = true;
    int32_t watchSlot_ = -1;
    bool watchInGroup_ = false;
    bool watchIsGroup_ = false;
    uint32_t watchedBelow_ = 0;    // watched slots here and below
    uint32_t ungroupedBelow_ = 0;  // of those, the ones that do not keep to a group
};

}  // namespace engine
