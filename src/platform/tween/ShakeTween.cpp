/*
 * Builds a shake's whole path of key offsets in the constructor, then only interpolates along it.
 * Each update hands one offset to the shared layer, which does the writing. The layer is retained
 * from construction until ended() releases it.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Random.h"
#include "platform/tween/TweenMath.h"

namespace engine {

namespace {

constexpr int kMaxKicks = 4096;

Vec3 masked(Vec3 v, Vec3 mask) { return {v.x * mask.x, v.y * mask.y, v.z * mask.z}; }

// Very short vectors are drawn again, as they are poor to normalize; after 16 tries the first axis
// that may move is used.
Vec3 randomDirection(Vec3 mask) {
    for (int tries = 0; tries < 16; ++tries) {
        Vec3 v = masked({Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)}, mask);
        if (v.sqrMagnitude() > 0.01f) return v.normalized();
    }
    return mask.x != 0 ? Vec3{1, 0, 0} : (mask.y != 0 ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
}

// `v` turned by a random angle of up to `maxDeg` about a random axis across it, kept to the
// axes that may move.
Vec3 turn(Vec3 v, float maxDeg, Vec3 mask) {
    if (maxDeg <= 0) return v;
    Vec3 axis = cross(v, randomDirection(mask)).normalized();
    // With one free axis both vectors lie on it and the cross product is zero, so the kick stays a
    // plain reversal.
    if (axis.sqrMagnitude() == 0) return v;
    Vec3 w = masked(Quat::axisAngle(axis, Random::range(-maxDeg, maxDeg)) * v, mask).normalized();
    return w.sqrMagnitude() > 0 ? w : v;
}

}  // namespace

ShakeTween::ShakeTween(Entity& target, std::shared_ptr<ShakeLayer> layer, float duration, Vec3 strength, int vibrato,
                       float randomness, bool fadeOut)
    : TweenJob(target, duration), layer_(std::move(layer)) {
    layer_->retain();
    auto finite = [](float f) { return std::isfinite(f) ? f : 0.0f; };
    // A strength that is not finite becomes 0, which also locks its axis through the mask.
    strength = {finite(strength.x), finite(strength.y), finite(strength.z)};
    randomness = std::clamp(finite(randomness), 0.0f, 180.0f);
    Vec3 mask{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f};

    double wanted = std::max(0, vibrato) * static_cast<double>(this->duration);
    // Clamped as a double, before the cast, so a huge product cannot overflow the int. At 10 per
    // second, 0.5 seconds give 5 kicks; two is the least that leaves a key between the zero ends.
    int kicks = static_cast<int>(std::clamp(std::round(wanted), 2.0, double(kMaxKicks)));
    keys_.assign(static_cast<size_t>(kicks) + 1, Vec3{});
    if (mask == Vec3{}) return;
    Vec3 dir = randomDirection(mask);
    for (int i = 1; i < kicks; ++i) {
        // With 5 kicks and fade-out, the inner keys are scaled by 0.8, 0.6, 0.4 and 0.2.
        float amp = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(kicks) : 1.0f;
        keys_[static_cast<size_t>(i)] = scale(dir, strength) * amp;
        dir = turn(-dir, randomness, mask);
    }
}

Vec3 ShakeTween::offsetAt(float p) const {
    if (!(p > 0) || p >= 1) return {};
    float pos = p * static_cast<float>(keys_.size() - 1);
    // Just below 1 the product can round up to the last index, and keys_[i + 1] would then be past
    // the end.
    size_t i = std::min(static_cast<size_t>(pos), keys_.size() - 2);
    return tweenmath::lerp(keys_[i], keys_[i + 1], pos - static_cast<float>(i));
}

void ShakeTween::apply(float p) {
    Vec3 o = offsetAt(p);
    last_ = snap ? tweenmath::snap(o) : o;
    layer_->add(last_);
}

void ShakeTween::ended(TweenEnd why) {
    if (why == TweenEnd::Killed) layer_->keep(last_);
    layer_->release();
}

}  // namespace engine
