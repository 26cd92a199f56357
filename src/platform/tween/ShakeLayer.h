#pragma once
// The shake offsets on one property of one owner (a local position, a local scale, a UI
// rectangle). Shakes never own the property: at the end of each tween update the layer writes
// rest + the sum of this update's offsets, and at the start of the next frame it takes that sum
// out again. So the frame's code, physics and other tweens always see and move the rest pose,
// and once the last shake is over the property is back at rest exactly, however many shakes
// overlapped. An axis that someone else wrote after the layer is left as they wrote it.
#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class ShakeLayer {
public:
    ShakeLayer(Entity& owner, uintptr_t channel, std::function<Vec3()> get, std::function<void(Vec3)> set);

    bool matches(const Entity& owner, uintptr_t channel) const { return owner_.get() == &owner && channel_ == channel; }
    bool ownedBy(const Entity& e) const { return owner_.get() == &e; }
    bool ownerAlive() const { return owner_.alive(); }

    // Takes the offsets of the last write out again.
    void settle();
    // One shake's offset for the update under way.
    void add(Vec3 offset);
    // Writes rest + this update's offsets.
    void commit();
    // A shake stopped where it stands: its last offset becomes part of the rest pose.
    void keep(Vec3 offset);

    void retain() { ++users_; }
    void release() { --users_; }
    int users() const { return users_; }

private:
    Ref<Entity> owner_;
    uintptr_t channel_;
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 rest_{};
    Vec3 written_{};
    Vec3 sum_{};
    bool applied_ = false;  // the property holds rest_ + offsets, as written_
    bool touched_ = false;  // some shake added an offset in this update
    int users_ = 0;
};

}  // namespace engine
