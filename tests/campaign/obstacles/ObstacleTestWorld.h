#pragma once
// Helpers for the obstacle tests: a headless world with one scene whose objects the test builds,
// and the yaw of an object read back as an angle from 0 to 360.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace obstacle_test {

inline float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The world yaw of an object, 0 to 360.
inline float YawOf(const engine::GameObject& g) { return Wrap360(g.transform().eulerAngles().y); }

// True when two angles name the same direction, within `eps` degrees.
inline bool SameAngle(float a, float b, float eps = 0.05f) {
    const float d = std::fabs(Wrap360(a) - Wrap360(b));
    return d < eps || d > 360.0f - eps;
}

// Builds the objects of a test inside a scene of its own, so they wake and start as a level's do.
inline void Build(testing_support::TestWorld& tw, const std::function<void(engine::World&)>& build) {
    tw.loadScene([&build](engine::World& w) { build(w); });
}

}  // namespace obstacle_test
