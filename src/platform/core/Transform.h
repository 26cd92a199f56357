#pragma once
// Position, rotation and scale of a GameObject, local to its parent. The hierarchy itself lives on
// GameObject; Transform offers the parent/child view of it and the world-space maths.
#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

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

private:
    void touch();
    GameObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t stamp_ = 0;
};

}  // namespace engine
