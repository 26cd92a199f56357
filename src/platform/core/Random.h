#pragma once
// One seedable source of random numbers for the whole program. Integer draws take an exclusive
// upper bound (range(1, 11) yields 1 to 10); float draws include both ends.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t next() = 0;
};

class Random {
public:
    static int range(int minInclusive, int maxExclusive);
    static float range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
    static void seed(uint64_t s);
    // Tests inject their own source (for example a scripted sequence); nullptr restores the default.
    static void setSource(std::unique_ptr<RandomSource> source);
};

// A source that replays fixed raw values, then wraps around.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::function<uint32_t(uint64_t)> fn) : fn_(std::move(fn)) {}
    uint32_t next() override { return fn_(count_++); }

private:
    std::function<uint32_t(uint64_t)> fn_;
    uint64_t count_ = 0;
};

}  // namespace engine
