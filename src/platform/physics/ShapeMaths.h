#pragma once
// Conversions between the engine's maths types and Bullet's, for the physics module's sources.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <cmath>

#include "platform/core/Math.h"

namespace engine {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q.normalized()), toBt(p)); }

inline bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Shapes keep a least size: a flat or zero-scaled object still has something to touch.
constexpr float kMinExtent = 1e-3f;
inline float positiveExtent(float v) { return std::fabs(v) < kMinExtent ? kMinExtent : std::fabs(v); }
inline Vec3 positiveExtent(Vec3 v) { return {positiveExtent(v.x), positiveExtent(v.y), positiveExtent(v.z)}; }
inline Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace engine
