#pragma once
// A named node of the scene: tag, layer, active flag, a Transform, ordered components and
// ordered children (child order is stable: game code addresses "child 0").
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class World;

class GameObject : public Entity {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Scene objects belong to a world; templates do not (they never wake or update).
    World* world() const { return world_; }
    bool placedInWorlds() const override { return true; }
    World* placedWorld() const override { return world_; }
    bool inScene() const { return world_ != nullptr; }
    bool destroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    void removeComponent(Component& c);  // destroys it now

    template <class T>
    T* getComponent() const {
        if constexpr (HasKind<T>)
            if (!(kinds_ & kindBit<typename T::ComponentKind>())) return nullptr;
        for (auto& c : components_)
            if (T* t = c->template as<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        forEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    // Calls f(T&) for every component that is a T, in order, without making a list.
    template <class T, class F>
    void forEachComponent(F&& f) const {
        if constexpr (HasKind<T>)
            if (!(kinds_ & kindBit<typename T::ComponentKind>())) return;
        for (auto& c : components_)
            if (T* t = c->template as<T>()) f(*t);
    }
    // The kind bits of every component on the object.
    KindBits componentKinds() const { return kinds_; }
    // Grows whenever any object anywhere changes parent, shows or hides, or gains, loses, enables
    // or disables a component: what was worked out from the tree before may be stale.
    static uint64_t structureVersion() { return structureVersion_; }
    static void structureChanged() { ++structureVersion_; }
    // Self first, then children depth first; hidden objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && inScene()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->active_) continue;
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject& child(int i) const { return *children_.at(static_cast<size_t>(i)); }
    int siblingIndex() const;
    // Keeps the world pose by default; the object goes last among its new siblings.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    // A child by name or by a path "a/b/c" below this object.
    GameObject* findChild(std::string_view path) const;
    GameObject& root();

    // Makes a new child object (in the same world, or in the same template tree).
    GameObject& createChild(std::string name);

private:
    friend class World;
    friend class AssetRegistry;
    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !active_) return;
        forEachComponent<T>([&](T& t) { out.push_back(&t); });
        for (auto& ch : children_) ch->collect<T>(out, includeInactive);
    }
    void refreshKinds();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyRequested_ = false;
    bool swept_ = false;  // destroyed in a batch: still in its parent's list until the batch ends
    Transform transform_{this};
    World* world_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    KindBits kinds_ = 0;
    // activeInHierarchy is asked for every object every frame: its answer is kept until any
    // object anywhere shows, hides or changes parent (new objects start with no answer).
    mutable uint64_t liveStamp_ = 0;
    mutable bool live_ = false;
    static uint64_t structureVersion_;
    static uint64_t activationVersion_;
};

template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}

}  // namespace engine
