#pragma once
// Base of every behaviour attached to a GameObject. The World calls the lifecycle hooks in the
// frame order of the engine; other engine modules call the contact and pointer hooks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;
class Routine;
using RoutineId = uint64_t;

class Component : public Entity {
public:
    Component() = default;
    // Copies carry the field values of a behaviour, never its place in a world.
    Component(const Component& o) : Entity(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool hasOwner() const { return owner_ != nullptr; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // Lifecycle.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

    // Contacts, sent by the physics layer to the components of both objects.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& c) {}
    virtual void onCollisionExit(const Collision& c) {}

    // Pointer events on a control or a collider, sent by the user-interface layer.
    virtual void onPointerDown(const PointerEvent& e) {}
    virtual void onPointerUp(const PointerEvent& e) {}
    virtual void onPointerClick(const PointerEvent& e) {}
    virtual void onDrag(const PointerEvent& e) {}

    // Delayed calls of named methods (see Behaviour::methods()).
    void invoke(std::string_view method, float delaySeconds);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;
    // Runs a named method now; false (and a log line) when the class has no such method.
    bool call(std::string_view method);
    virtual bool callMethod(std::string_view method) { return false; }

    // Step routines owned by this component; they end with it.
    RoutineId startRoutine(Routine&& routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    virtual std::unique_ptr<Component> clone() const = 0;
    virtual std::string typeName() const;

    template <class T> T* getComponent() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wasLive_ = false;       // last activation state reported through onEnable/onDisable
    int32_t registryIndex_ = -1; // slot in the world's update list
};

}  // namespace engine
