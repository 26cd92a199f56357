/*
 * Moves an object by interpolating from the position read in begin() to a fixed end and adding a
 * parabola to y, so begin() has to run before apply().
 */
#include "platform/tween/JumpTween.h"

#include <cmath>

#include "platform/tween/TweenMath.h"

namespace engine {

JumpTween::JumpTween(GameObject& target, Vec3 end, float power, int jumps, float duration, bool local)
    : TweenJob(target, duration),
      end_(end),
      power_(std::isfinite(power) ? power : 0),
      jumps_(jumps < 1 ? 1 : jumps),
      local_(local) {}

float JumpTween::arcHeight(float power, int jumps, float p) {
    if (!(p > 0) || p >= 1) return 0;
    float s = p * static_cast<float>(jumps < 1 ? 1 : jumps);
    // What remains is the place within the current jump: with 2 jumps, p = 0.75 gives 1.5 and then
    // 0.5, the top, where 4 * 0.5 * 0.5 is 1.
    s -= std::floor(s);
    return power * 4.0f * s * (1.0f - s);
}

Vec3 JumpTween::read() const {
    const Transform& t = object()->transform();
    return local_ ? t.localPosition() : t.position();
}

void JumpTween::write(Vec3 p) {
    Transform& t = object()->transform();
    if (local_)
        t.setLocalPosition(p);
    else
        t.setPosition(p);
}

void JumpTween::begin() { start_ = read(); }

void JumpTween::apply(float p) {
    Vec3 v = tweenmath::lerp(start_, end_, p);
    v.y += arcHeight(power_, jumps_, p);
    write(snap ? tweenmath::snap(v) : v);
}

}  // namespace engine
