/*
 * Maintains the object tree, each object's component list and two global counters that tell cached
 * answers when they are stale. A parent owns its children and a world owns its roots, so
 * reparenting moves a unique_ptr from one list to another. For an object in a world, a changed
 * active flag, an added component or a new parent is reported to that world once the local state
 * is updated.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, so no child ever sees a half-destroyed parent.
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    // The stamp starts at 0 and the version at 1, so a new object works out its answer on first
    // use.
    if (liveStamp_ == activationVersion_) return live_;
    live_ = active_ && (!parent_ || parent_->activeInHierarchy());
    liveStamp_ = activationVersion_;
    return live_;
}

uint64_t GameObject::structureVersion_ = 1;
uint64_t GameObject::activationVersion_ = 1;

void GameObject::refreshKinds() {
    kinds_ = 0;
    // Rebuilt from nothing because a remaining component may share a bit with the one that went.
    for (auto& c : components_) kinds_ |= c->kinds_;
    ++structureVersion_;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    ++structureVersion_;
    ++activationVersion_;
    if (world_) world_->refreshActivation(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // Owner and kind bits are filled in, and the component is in the list, before the world hears
    // of it.
    c->owner_ = this;
    c->kinds_ = c->kinds();
    kinds_ |= c->kinds_;
    ++structureVersion_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (world_) world_->componentAttached(ref);
}

void GameObject::removeComponent(Component& c) {
    if (world_) {
        world_->destroy(c);
        return;
    }
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != components_.end()) components_.erase(it);
    refreshKinds();
}

int GameObject::siblingIndex() const {
    // A root without a world searches its own children, does not find itself and gets 0.
    const auto& list = parent_ ? parent_->children_ : (world_ ? world_->roots() : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

GameObject& GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return *g;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && newParent) {
        // Same parent: still moves to the end, as attaching always does.
    }
    if (newParent && newParent->world_ != world_) {
        Log::error("setParent: '" + name_ + "' and '" + newParent->name_ + "' live in different trees");
        return;
    }
    if (!newParent && !world_) {
        Log::error("setParent: a template part cannot become a root");
        return;
    }
    // The walk begins at newParent itself, so parenting an object to itself is refused too.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::error("setParent: '" + name_ + "' cannot become its own descendant");
            return;
        }
    }
    // The world pose is read while the old parent chain is still in place; after the move it would
    // follow from the new one.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 lossy = transform_.lossyScale();
    ++structureVersion_;

    auto& from = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Ownership leaves the list before the erase; otherwise erasing the entry would destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    // Runs while parent_ still names the old parent; the matching +1 waits until it names the new
    // one.
    transform_.countInParents(-1);
    auto& to = newParent ? newParent->children_ : world_->roots_;
    to.push_back(std::move(self));
    parent_ = newParent;
    ++activationVersion_;
    transform_.countInParents(+1);

    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::one();
        // World scale is divided by the new parent's, axis by axis: 6 under a parent scale of 2
        // becomes a local 3. A parent axis within 1e-12 of zero leaves the world value undivided.
        auto d = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        transform_.setLocalScale({d(lossy.x, ps.x), d(lossy.y, ps.y), d(lossy.z, ps.z)});
    } else {
        transform_.setLocalPosition(transform_.localPosition());  // parent changed: stamp it
    }
    // What the watched transforms below belong to may have changed with the parent.
    transform_.reportAllBelow();
    if (world_) world_->refreshActivation(*this);
}

// Each path part takes the first child of that name, with no return to a same-named sibling if a
// later part fails. For "a/b", a is matched first and b is sought among its children; an empty
// path gives null.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* g = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : g->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        g = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return g == this ? nullptr : const_cast<GameObject*>(g);
}

GameObject& GameObject::createChild(std::string name) {
    // make_unique cannot reach the private constructor, hence the plain new.
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    child->world_ = world_;
    child->parent_ = this;
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

}  // namespace engine
