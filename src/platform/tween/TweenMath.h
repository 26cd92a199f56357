#pragma once
// Interpolation and rounding of the value types tweens drive. The interpolations return the end
// value itself at t = 1 (a + (b - a) * 1 can differ from b in the last bit), so a finished tween
// sits exactly on its target.
#include <cmath>

#include "platform/core/Math.h"

namespace engine::tweenmath {

inline float lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return t >= 1 ? b : Vec2{lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return t >= 1 ? b : Vec3{lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline Color lerp(Color a, Color b, float t) { return t >= 1 ? b : engine::lerp(a, b, t); }
// The shorter way round.
inline Quat lerp(Quat a, Quat b, float t) { return t >= 1 ? b : slerp(a, b, t); }

// Snapping rounds to whole units; colours and rotations have no whole units and stay as they are.
inline float snap(float v) { return std::round(v); }
inline Vec2 snap(Vec2 v) { return {snap(v.x), snap(v.y)}; }
inline Vec3 snap(Vec3 v) { return {snap(v.x), snap(v.y), snap(v.z)}; }
inline Color snap(Color c) { return c; }
inline Quat snap(Quat q) { return q; }

}  // namespace engine::tweenmath
