#pragma once
// Game time of the current world: real time times a global time scale. Inside a fixed update
// deltaTime() is the fixed step.
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();  // game seconds since the world started
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float s);  // survives scene reloads
    static float fixedDeltaTime() { return kFixedStep; }
    static uint64_t frameCount();
};

// The world's clock; World advances it, Time reads it.
struct Clock {
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
    uint64_t frame = 0;
};

}  // namespace engine
