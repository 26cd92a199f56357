/*
 * Builds clips through chainable calls: each finds or creates the track for its path, then inserts
 * a key in time order. sample() depends on that order for its binary search.
 */
#include "platform/render/KeyframeClip.h"

#include <algorithm>

namespace engine {

KeyframeClip::Track& KeyframeClip::track(const std::string& path) {
    for (Track& t : tracks_)
        if (t.path == path) return t;
    tracks_.push_back(Track{path, {}, {}, {}});
    return tracks_.back();
}

void KeyframeClip::insert(std::vector<Vec3Key>& keys, float t, Vec3 v) {
    if (t < 0) t = 0;
    // A key goes after those of equal time, so between the ends the latest added wins from that
    // time on.
    auto at = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Vec3Key& k) { return x < k.time; });
    keys.insert(at, Vec3Key{t, v});
    length_ = std::max(length_, t);
}

KeyframeClip& KeyframeClip::position(float t, Vec3 v, const std::string& path) {
    insert(track(path).position, t, v);
    return *this;
}
KeyframeClip& KeyframeClip::rotation(float t, Vec3 eulerDeg, const std::string& path) {
    insert(track(path).rotation, t, eulerDeg);
    return *this;
}
KeyframeClip& KeyframeClip::scale(float t, Vec3 v, const std::string& path) {
    insert(track(path).scale, t, v);
    return *this;
}

Vec3 KeyframeClip::sample(const std::vector<Vec3Key>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Vec3Key& k) { return x < k.time; });
    // The early returns leave t strictly inside the keys, so hi has a predecessor. With keys at 1
    // and 3, t = 1.5 gives u = 0.25.
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float u = span > 1e-6f ? (t - lo->time) / span : 1.0f;
    return lerp(lo->value, hi->value, u);
}

}  // namespace engine
