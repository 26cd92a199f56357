#pragma once
// Base of every behaviour attached to a GameObject. The World calls the lifecycle hooks in the
// frame order of the engine; other engine modules call the contact and pointer hooks.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace engine {

// Engine classes that are looked for on objects every frame (colliders, bodies, graphics,
// controls, drawables) carry a kind bit of their own, given out at first use: an object keeps the
// bits of its components, so finding one is a bit test rather than a cast. A class takes part by
// naming itself as `ComponentKind`; its subclasses inherit the bit and are found through it.
using KindBits = uint64_t;
KindBits newKindBit();
template <class T>
KindBits kindBit() {
    static const KindBits bit = newKindBit();
    return bit;
}
template <class T>
concept LookedUpByKind = requires {
    typename T::ComponentKind;
}
&&std::is_same_v<typename T::ComponentKind, T>;
template <class T>
concept HasKind = requires {
    typename T::ComponentKind;
};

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
    bool placedInWorlds() const override { return true; }
    World* placedWorld() const override;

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
    // The kind bits of this class and its bases (see kindBit); fixed for the component's life.
    virtual KindBits kinds() const { return 0; }
    // Which of update, fixedUpdate and lateUpdate the class has (bits below); the frame loop
    // passes over a started component that has none of the one it runs.
    static constexpr uint8_t kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4;
    virtual uint8_t frameHooks() const { return kUpdateHook | kFixedUpdateHook | kLateUpdateHook; }
    bool hasKinds(KindBits bits) const { return (kinds_ & bits) != 0; }
    // This component as T when it is one, found by its kind bit where T has one.
    template <class T>
    T* as() {
        if constexpr (LookedUpByKind<T>)
            return (kinds_ & kindBit<T>()) ? static_cast<T*>(this) : nullptr;
        else if constexpr (HasKind<T>)
            return (kinds_ & kindBit<typename T::ComponentKind>()) ? dynamic_cast<T*>(this) : nullptr;
        else
            return dynamic_cast<T*>(this);
    }

    template <class T>
    T* getComponent() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wasLive_ = false;        // last activation state reported through onEnable/onDisable
    int32_t registryIndex_ = -1;  // slot in the world's update list
    KindBits kinds_ = 0;          // kinds(), kept when the component joins an object
};

}  // namespace engine
