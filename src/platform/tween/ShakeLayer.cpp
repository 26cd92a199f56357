/*
 * Sums shake offsets in add(), writes them over the rest pose in commit(), and takes them out in
 * settle(), which must run before the next commit() or that one would read the shaken pose as
 * rest.
 */
#include "platform/tween/ShakeLayer.h"

#include <utility>

namespace engine {

ShakeLayer::ShakeLayer(Entity& owner, uintptr_t channel, std::function<Vec3()> get, std::function<void(Vec3)> set)
    : owner_(&owner), channel_(channel), get_(std::move(get)), set_(std::move(set)) {}

void ShakeLayer::settle() {
    if (!applied_) return;
    applied_ = false;
    if (!owner_.alive()) return;
    Vec3 cur = get_();
    Vec3 out = cur;
    for (int i = 0; i < 3; ++i)
        if (cur[i] == written_[i]) out[i] = rest_[i];
    if (!(out == cur)) set_(out);
}

void ShakeLayer::add(Vec3 offset) {
    sum_ += offset;
    touched_ = true;
}

void ShakeLayer::commit() {
    if (!touched_) return;
    touched_ = false;
    Vec3 sum = sum_;
    sum_ = {};
    if (!owner_.alive() || sum == Vec3{}) return;
    rest_ = get_();
    set_(rest_ + sum);
    // Read back because settle() compares exactly, and the property may return a slightly
    // different value than it was given.
    written_ = get_();
    applied_ = true;
}

void ShakeLayer::keep(Vec3 offset) {
    if (applied_) rest_ += offset;
}

}  // namespace engine
