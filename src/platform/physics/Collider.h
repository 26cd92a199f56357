#pragma once
// Base of the collider kinds. A collider takes part in the physics world while its component is
// enabled and its object is shown; it belongs to the nearest enabled Rigidbody on its object or a
// parent (its attached body), and is a static collider when there is none.
//
// Contacts reach every component of the collider's object and, when the attached body sits on
// another object, every component of that object too.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    using ComponentKind = Collider;  // found on objects by its kind bit
    KindBits kinds() const override { return Component::kinds() | kindBit<Collider>(); }

    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    // A trigger reports overlaps and pushes nothing; switching it at run time is allowed.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);

    // Worked out again only after the tree changed (see GameObject::structureVersion).
    Rigidbody* attachedRigidbody() const;

    // Grows with every change of the shape or of the trigger flag.
    uint32_t revision() const { return revision_; }

    // The shape in the collider's own frame, sized for `scale` (the object's world scale, made
    // positive); none when the collider has nothing to collide with (an empty mesh).
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;
    // Where the shape's middle sits in the object's local frame (before scaling).
    virtual Vec3 shapeCenter() const { return {}; }

    void onEnable() override;
    void onDisable() override;

protected:
    // Every setter that changes the shape calls this.
    void changed();

private:
    bool isTrigger_ = false;
    uint32_t revision_ = 0;
    // The attached body and the tree it was found in; a copy finds its own.
    struct BodyCache {
        BodyCache() = default;
        BodyCache(const BodyCache&) {}
        BodyCache& operator=(const BodyCache&) {
            version = 0;
            return *this;
        }
        uint64_t version = 0;
        Ref<Rigidbody> body;
    };
    mutable BodyCache bodyCache_;
};

}  // namespace engine
